#pragma once

#include <string>
#include <string_view>

#include "engine/render/Label.h"

namespace tide7 {

// One line of text that the player types, with a grey placeholder while it is empty. Like a label, it has the
// size of what it shows and is anchored at its centre.
class TextField : public Node {
public:
    static TextField* create(std::string_view placeholder, float fontSize);

    TextField(std::string_view placeholder, float fontSize);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setPlaceholder(std::string_view placeholder);
    // In characters, not bytes.
    int charCount() const;

    // A field gives the keyboard back when it leaves the scene.
    void attachKeyboard();
    void detachKeyboard();
    bool hasKeyboard() const;

    // From the keyboard. A line feed ends the text and gives the keyboard back.
    virtual void insertText(std::string_view text);
    virtual void deleteBackward();

    void setColor(Color color) override;
    void setOpacity(std::uint8_t opacity) override;
    void onExit() override;

private:
    void refresh();

    RefPtr<Label> label_;
    std::string text_;
    std::string placeholder_;
};

}  // namespace tide7
