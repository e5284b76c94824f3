#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"

namespace tide7 {

class TextField;

// Where a host hands in typed text. At most one text field has the keyboard.
class Keyboard : public Singleton<Keyboard> {
public:
    // Finished UTF-8 text, from keys or an input method. "\n" is the return key.
    void insertText(std::string_view text);
    void deleteBackward();
    // Hears true when a field wants the device's keyboard, and false when none does any more.
    void setVisibilityHook(std::function<void(bool)> hook) { visibilityHook_ = std::move(hook); }

    TextField* field() const { return field_; }
    void setField(TextField* field);

private:
    WeakPtr<TextField> field_;
    std::function<void(bool)> visibilityHook_;
};

}  // namespace tide7
