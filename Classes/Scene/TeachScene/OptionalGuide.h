#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace tide7 {

class Label;

// Where a bubble's tail is: the side, then the end of that side.
enum DialogType_ : int {
    DialogType_LeftTop = 1,
    DialogType_LeftBottom = 2,
    DialogType_TopLeft = 3,
    DialogType_TopRight = 4,
    DialogType_BottomLeft = 5,
    DialogType_BottomRight = 6,
    DialogType_RightTop = 7,
    DialogType_RightBottom = 8,
};

// A speech bubble with a short text, anchored at the tip of its tail.
class OptionalGuide : public Sprite {
public:
    static constexpr Color kTextColor{255, 251, 172};
    static constexpr int kDefaultVariant = -1;
    // Only `DialogType_BottomLeft` has it.
    static constexpr int kBlueVariant = 1;

    static OptionalGuide* create() { return make<OptionalGuide>(); }

    void setDialogType(DialogType_ type, int variant = kDefaultVariant);
    // After `setDialogType`.
    void setString(std::string_view text);
    void setFontSize(float size);
    DialogType_ getDialogType() const { return dialogType; }

private:
    DialogType_ dialogType{};
    WeakPtr<Label> label;
};

}  // namespace tide7
