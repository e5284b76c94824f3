/*
 * Takes each insertion whole or drops it whole, before the base field sees it. Accepted text is
 * rescaled first, and then the cursor moves to its end. The cursor is a child node that showCursor
 * adds and hideCursor removes, so the code that moves it checks for it first.
 */
#include "widgets/QZTextFieldTTF.h"

#include "engine/core/Log.h"
#include "engine/scene/Layer.h"

namespace tide7 {
namespace {

constexpr Size kCursorSize{8, 30};
constexpr int kCursorZ = 100;

bool startsAlphanumeric(std::string_view text) {
    // Empty text becomes '\0', which lies in no range and so is refused, as is a first byte
    // outside ASCII.
    const char c = text.empty() ? '\0' : text.front();
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

QZTextFieldTTF* QZTextFieldTTF::textFieldWithPlaceHolder(std::string_view placeholder, float fontSize) {
    return make<QZTextFieldTTF>(placeholder, fontSize);
}

bool QZTextFieldTTF::isTextValid(std::string_view text) const {
    switch (rule_) {
        case inputConfine_Number: return checkNumberOnly(text) && startsAlphanumeric(text);
        case inputConfine_Alnum:
        case inputConfine_Alnum2: return startsAlphanumeric(text);
        default: return true;
    }
}

bool QZTextFieldTTF::checkNumberOnly(std::string_view text) {
    // The last byte is not looked at: "12-" passes and "1-2" does not. Empty text passes here, and
    // isTextValid refuses it by its first byte.
    return text.substr(0, text.size() - 1).find_first_not_of("0123456789.") == std::string_view::npos;
}

void QZTextFieldTTF::insertText(std::string_view text) {
    const int bytes = static_cast<int>(text.size());
    logDebug("input string : (hidden) --- len : %d", bytes);
    // A lone newline skips both the rule and the limit. For the rest, with a limit of 10 and 8
    // characters present, one character of three bytes makes 11 and is dropped.
    if (text != "\n") {
        if (!isTextValid(text)) return;
        // What is there counts in characters, what comes in bytes.
        if (maxCharCount_ != kNoLimit && charCount() + bytes > maxCharCount_) return logDebug("input return 222");
    }
    TextField::insertText(text);
    shrinkToFit();
    moveCursorToEnd();
}

void QZTextFieldTTF::deleteBackward() {
    TextField::deleteBackward();
    shrinkToFit();
    if (text().empty() || !cursor_) return;
    moveCursorToEnd();
    logDebug("当前游标的坐标为x = %f,y = %f", cursor_->x(), cursor_->y());
}

void QZTextFieldTTF::showCursor() {
    if (cursor_) return cursor_->setVisible(true);
    cursor_ = add(ColorLayer::create(kWhite, kCursorSize), kCursorZ).anchor(0, 0.5f).run(forever(blink(1, 1)));
    cursor_->setPlacedByCorner(false);
    moveCursorToEnd();
}

void QZTextFieldTTF::hideCursor() {
    if (cursor_) cursor_->removeFromParent();
    cursor_ = nullptr;
}

void QZTextFieldTTF::shrinkToFit() {
    // The scale is set afresh each time: a width of 300 with a maximum of 200 gives 2/3, and a
    // text that fits again returns to 1.
    if (maxWidth_ > 0) setScale(width() > maxWidth_ ? maxWidth_ / width() : 1);
}

void QZTextFieldTTF::moveCursorToEnd() {
    if (cursor_) cursor_->setPosition(width(), height() / 2);
}

}  // namespace tide7
