#pragma once

#include <string>
#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace tide7 {

// A picture that fills the node's size by stretching its middle; the corners keep theirs while there is room.
// It starts at the picture's size, anchored at its centre.
class NineSlice : public Node {
public:
    // `middle` is in points from the picture's top left; an empty one is the middle third. Never null.
    static NineSlice* create(std::string_view path, Rect middle = {});
    static NineSlice* createWithFrame(SpriteFrame* frame, Rect middle = {});

    explicit NineSlice(SpriteFrame* frame = nullptr, Rect middle = {});

    // A node that has a size keeps it.
    void setFrame(SpriteFrame* frame);

    std::string shownPicture() const override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<SpriteFrame> frame_;
    Rect middle_;
};

}  // namespace tide7
