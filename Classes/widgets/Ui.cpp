/*
 * Turns picture names into sprites, digits and buttons, and gives labels and tabs their common
 * look. Every picture named here passes through Pictures::path, which is where the folder and the
 * language flag take effect. The labels need no picture and go straight to Label::create with
 * their options filled in.
 */
#include "widgets/Ui.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "util/ResourceUtil.h"

namespace tide7 {

std::string Pictures::path(std::string_view file) const {
    return ResourceUtil::getImagePath(folder, file, isLocalised);
}

Sprite* Pictures::sprite(std::string_view file) const {
    return Sprite::create(path(file));
}

DigitLabel* Pictures::digits(std::string_view text, std::string_view strip, Size glyph, char first) const {
    return DigitLabel::create(text, path(strip), glyph, first);
}

MenuItem* Pictures::button(std::string_view file, MenuCallback callback) const {
    return MenuItem::create(path(file), std::move(callback));
}

MenuItem* Pictures::button(std::string_view normal, std::string_view selected, MenuCallback callback) const {
    return MenuItem::create(path(normal), path(selected), std::move(callback));
}

MenuItem* Pictures::button(std::string_view normal, std::string_view selected, std::string_view disabled,
                           MenuCallback callback) const {
    return MenuItem::create(path(normal), path(selected), path(disabled), std::move(callback));
}

MenuItem* Pictures::scalingButton(std::string_view file, float pressedScale, MenuCallback callback) const {
    Sprite* normal = sprite(file);
    // The pressed face is an empty node of the normal face's size, and only the sprite inside it
    // is scaled, so both faces keep the same bounds. At a scale of 0.9, a picture 100 wide shows
    // 90 wide with 5 free on either side.
    Node* pressed = Node::create(normal->size());
    pressed->add(sprite(file)).centered().scale(pressedScale);
    return MenuItem::create(normal, pressed, std::move(callback));
}

Label* plainLabel(std::string_view text, float size, Color color, float fitWidth) {
    return Label::create(text, {.size = size, .color = color, .fitWidth = fitWidth});
}

Label* outlinedLabel(std::string_view text, float size, Color color, float fitWidth) {
    constexpr Color kDeepBlue{6, 32, 66};
    // The edge grows with the text but is never thinner than 1.5: size 36 gets 3, and sizes up to
    // 18 get 1.5.
    const float edge = std::max(1.5f, size / 12);
    return Label::create(
        text, {.size = size, .color = color, .strokeWidth = edge, .strokeColor = kDeepBlue, .fitWidth = fitWidth});
}

Label* wrappedLabel(std::string_view text, float size, Size box, Align align, Color color) {
    return Label::create(text,
                         {.size = size, .color = color, .width = box.width, .height = box.height, .align = align});
}

Sprite* diamondIcon() {
    return art::kShopLayout.sprite("diamond.png");
}

// Differs from diamondDigits only in its strip. Both strips are cut by kAmountGlyph, so a change
// of glyph size must suit the two pictures.
DigitLabel* coinDigits(int amount) {
    return art::kNumbers.digits(toString(amount), "shop_coin_num.png", kAmountGlyph);
}

DigitLabel* diamondDigits(int amount) {
    return art::kNumbers.digits(toString(amount), "shop_diamond_num.png", kAmountGlyph);
}

void dressTab(MenuItem* tab, bool chosen, Sprite* word) {
    constexpr int kTagWord = 1;
    tab->setZ(chosen ? 2 : 1);
    tab->setEnabled(!chosen);
    // The tag is how a later call finds the word. Removal comes before the add, or the old word
    // would stay under the new one.
    tab->removeChildByTag(kTagWord);
    tab->add(word).centered().tag(kTagWord);
}

Size winSize() {
    // Nothing is kept here, so each call gives the director's present size.
    return Director::instance()->windowSize();
}

}  // namespace tide7
