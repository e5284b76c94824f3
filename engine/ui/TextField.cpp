/*
 * Keeps the typed bytes apart from the label that shows them, so the placeholder never counts as
 * text. Changes to the text, placeholder or colour end in refresh(), which picks what the label
 * shows and takes over its size. The shared Keyboard points at one field, so a field that leaves
 * the scene has to let go of it.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/ui/Keyboard.h"

namespace tide7 {
namespace {

constexpr Color kPlaceholderColor{127, 127, 127};

bool startsCharacter(char byte) {
    // UTF-8 continuation bytes look like 10xxxxxx. Any other byte begins a character, so "é" (C3
    // A9) counts once.
    return (byte & 0xC0) != 0x80;
}

}  // namespace

TextField* TextField::create(std::string_view placeholder, float fontSize) {
    return make<TextField>(placeholder, fontSize);
}

TextField::TextField(std::string_view placeholder, float fontSize) : label_(Label::create("", fontSize)) {
    setAnchor({0.5f, 0.5f});
    add(label_.get()).anchor(0, 0);
    setPlaceholder(placeholder);
}

void TextField::setText(std::string_view text) {
    text_ = text;
    refresh();
}

void TextField::setPlaceholder(std::string_view placeholder) {
    placeholder_ = placeholder;
    refresh();
}

int TextField::charCount() const {
    return static_cast<int>(std::ranges::count_if(text_, startsCharacter));
}

void TextField::attachKeyboard() {
    Keyboard::instance()->setField(this);
}

void TextField::detachKeyboard() {
    // Another field may have taken the keyboard since, and must keep it.
    if (hasKeyboard()) Keyboard::instance()->setField(nullptr);
}

bool TextField::hasKeyboard() const {
    return Keyboard::instance()->field() == this;
}

void TextField::insertText(std::string_view text) {
    const std::size_t lineEnd = text.find('\n');
    text_ += text.substr(0, lineEnd);
    refresh();
    if (lineEnd != text.npos) detachKeyboard();
}

// Drops the continuation bytes first and then the byte that began the character, so a whole
// character goes.
void TextField::deleteBackward() {
    while (!text_.empty() && !startsCharacter(text_.back())) text_.pop_back();
    if (!text_.empty()) text_.pop_back();
    refresh();
}

void TextField::setColor(Color color) {
    Node::setColor(color);
    refresh();
}

void TextField::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    label_->setOpacity(opacity);
}

void TextField::onExit() {
    detachKeyboard();
    Node::onExit();
}

void TextField::refresh() {
    label_->setText(text_.empty() ? placeholder_ : text_);
    label_->setColor(text_.empty() ? kPlaceholderColor : color());
    setSize(label_->size());
}

}  // namespace tide7
