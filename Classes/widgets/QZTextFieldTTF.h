#pragma once

#include "engine/ui/TextField.h"

namespace tide7 {

// What a field takes. A rule looks at each insertion by itself, and only at some of its bytes.
enum inputConfine : int {
    inputConfine_None = -1,
    // Starts with a digit or a letter, and holds only digits and full stops before its last byte.
    inputConfine_Number = 0,
    // Starts with a digit or a letter.
    inputConfine_Alnum = 1,
    inputConfine_Alnum2 = 2,
};

// The game's text input: a text field with a longest length, an input rule and a blinking cursor.
class QZTextFieldTTF : public TextField {
public:
    static constexpr int kNoLimit = -1;

    static QZTextFieldTTF* textFieldWithPlaceHolder(std::string_view placeholder, float fontSize);

    using TextField::TextField;

    void initField(inputConfine rule) { rule_ = rule; }
    int getMaxCharCount() const { return maxCharCount_; }
    void setMaxCharCount(int count) { maxCharCount_ = count; }
    // A longer text is shown smaller, so that it stays in its box.
    void setMaxWidth(float points) { maxWidth_ = points; }
    bool isTextValid(std::string_view text) const;
    static bool checkNumberOnly(std::string_view text);

    void showCursor();
    void hideCursor();

    void insertText(std::string_view text) override;
    void deleteBackward() override;

private:
    void moveCursorToEnd();
    void shrinkToFit();

    int maxCharCount_ = kNoLimit;
    float maxWidth_ = 0;
    inputConfine rule_ = inputConfine_None;
    WeakPtr<Node> cursor_;
};

}  // namespace tide7
