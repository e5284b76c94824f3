#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/render/DigitLabel.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "util/GameData.h"
#include "util/Text.h"

// What screens are built from, so that a widget takes one statement:
//
//     constexpr Pictures kShop{"images/Scene/ShopScene/"};
//     panel->add(kShop.localised().sprite("title.png")).centered(0, 200);
//     panel->add(outlinedLabel(dictText("shop_fish_unlock", level), 19)).at(80, 20);
//     addButton(panel, kShop.button("close.png", "close_down.png", calls<&ShopLayer::close>(this))).at(900, 600);
namespace tide7 {

// A folder of pictures. One that is absent is reported and shows as the error picture.
struct Pictures {
    std::string_view folder;
    bool isLocalised = false;

    // The same folder in the player's language.
    constexpr Pictures localised(bool on = true) const { return {folder, on}; }

    std::string path(std::string_view file) const;
    Sprite* sprite(std::string_view file) const;
    DigitLabel* digits(std::string_view text, std::string_view strip, Size glyph, char first = '0') const;
    // `calls<&Screen::callback>(this)` gives the button the callback's name.
    MenuItem* button(std::string_view file, MenuCallback callback) const;
    MenuItem* button(std::string_view normal, std::string_view selected, MenuCallback callback) const;
    MenuItem* button(std::string_view normal, std::string_view selected, std::string_view disabled,
                     MenuCallback callback) const;
    // Pressed, it shows the same picture scaled about its middle.
    MenuItem* scalingButton(std::string_view file, float pressedScale, MenuCallback callback) const;
};

// The dictionary's text of a key, with the values put in for its printf conversions.
template <class... Values>
std::string dictText(std::string_view key, const Values&... values) {
    if constexpr (sizeof...(Values) == 0) {
        return GameData::getDictStr(key);
    } else {
        return formatText(GameData::getDictStr(key), values...);
    }
}

// The text, size or place for the player's language.
template <class Chinese, class English>
std::common_type_t<Chinese, English> byLanguage(Chinese chinese, English english) {
    return isChinese() ? chinese : english;
}

// Above 0, `fitWidth` sets a wider text smaller.
Label* plainLabel(std::string_view text, float size, Color color = kWhite, float fitWidth = 0);
// With a dark edge, to be read over water and pictures.
Label* outlinedLabel(std::string_view text, float size, Color color = kWhite, float fitWidth = 0);
// Wraps at the box's width. A height above 0 sets a taller text smaller.
Label* wrappedLabel(std::string_view text, float size, Size box, Align align = Align::Left, Color color = kWhite);

// The window, in points.
Size winSize();

}  // namespace tide7
