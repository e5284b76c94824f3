/*
 * Passes typed text and deletions to the field that holds the keyboard, and drops them when there
 * is none.
 */
#include "engine/ui/Keyboard.h"

#include "engine/ui/TextField.h"

namespace tide7 {

void Keyboard::insertText(std::string_view text) {
    // The strong reference keeps the field alive during the call.
    if (const RefPtr<TextField> field = field_.get(); field && !text.empty()) field->insertText(text);
}

void Keyboard::deleteBackward() {
    if (const RefPtr<TextField> field = field_.get()) field->deleteBackward();
}

void Keyboard::setField(TextField* field) {
    field_ = field;
    if (visibilityHook_) visibilityHook_(field != nullptr);
}

}  // namespace tide7
