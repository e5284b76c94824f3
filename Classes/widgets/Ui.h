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
//     constexpr Pictures kArt{"images/Scene/ShopScene/"};
//     panel->add(kArt.localised().sprite("title.png")).centered(0, 200);
//     panel->add(outlinedLabel(dictText("shop_fish_unlock", level), 19)).at(80, 20);
//     addButton(panel, kArt.button("close.png", "close_down.png", calls<&ShopLayer::close>(this))).at(900, 600);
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

// The folders that several screens draw on.
namespace art {
inline constexpr Pictures kAchievements{"images/Scene/AchievementScene/"};
inline constexpr Pictures kBattle{"images/Scene/GameScene/"};
inline constexpr Pictures kBullets{"images/Bullets/"};
inline constexpr Pictures kCommon{"ui/res/common/"};
inline constexpr Pictures kMarks{"images/Scene/SelectScene/"};
inline constexpr Pictures kNumbers{"images/Number/"};
inline constexpr Pictures kScenery{"images/FishBg/"};
inline constexpr Pictures kSelection{"images/Scene/TipSelectScene/"};
inline constexpr Pictures kService{"images/Scene/ServiceScene/"};
inline constexpr Pictures kShop{"images/Scene/ShopScene/"};
inline constexpr Pictures kShopLayout{"ui/res/ShopScene/"};
inline constexpr Pictures kTasks{"images/Scene/TaskScene/"};
inline constexpr Pictures kWords{"images/Word/", true};
}  // namespace art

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

Sprite* diamondIcon();
// The large digits of an amount of goods.
inline constexpr Size kAmountGlyph{22, 28};
DigitLabel* coinDigits(int amount);
DigitLabel* diamondDigits(int amount);
// The chosen tab lies in front and takes no taps. `word` replaces the one that it bore.
void dressTab(MenuItem* tab, bool chosen, Sprite* word);

// The window, in points.
Size winSize();

}  // namespace tide7
