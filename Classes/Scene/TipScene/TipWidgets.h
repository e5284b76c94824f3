#pragma once

#include <array>

#include "widgets/Ui.h"

// What the dialogs, and the screens that look like them, are built from.
namespace tide7::tip {

inline constexpr Pictures kArt{"images/Scene/TipScene/"};
inline constexpr Pictures kWordArt = kArt.localised();

inline constexpr Color kTextColor{255, 243, 118};

// The dialogs' green button. It turns grey when it is disabled.
MenuItem* longButton(Node* face, MenuCallback callback);
// Grey all over, and disabled, until the award can be taken.
MenuItem* awardButton(bool canBeTaken, MenuCallback callback);
// `faces` are the normal, pressed and disabled pictures, which point left.
MenuItem* arrowButton(Pictures folder, std::array<std::string_view, 3> faces, bool pointsRight, MenuCallback callback);
// A diamond with the price on it, left of the button's middle.
void addDiamondPrice(Node* button, int price);

Sprite* okWord();
Sprite* titleRibbon();
DigitLabel* priceDigits(int price);
DigitLabel* amountDigits(int amount);
// The catalogue's picture of a prop. Null when the catalogue has none.
Sprite* propIcon(int awardKind);
void addShadow(Node* icon);
// The small print of a form, anchored at its top left.
Placed<Label> smallPrint(std::string_view key, float fontSize, float height);
// The hollow behind a screenshot or a notice.
Node* pictureHolder(Size size);
// Scaled to the width. Null when the notice has no picture, or it has not arrived.
Sprite* noticePicture(const NoticeDomain& notice, float width);
// Hands the notice's link to the host, if it leads to the web.
void openNoticeLink(const NoticeDomain& notice);

}  // namespace tide7::tip
