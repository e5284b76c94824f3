#pragma once

#include "widgets/Ui.h"

// What the three pages of the selection dialog are made of.
namespace tide7::selection {

inline constexpr Pictures kWords = art::kSelection.localised();
inline constexpr float kShowcaseWidth = 210;
inline constexpr float kShowcasePageHeight = 350;

// `below`, with `face` on its middle.
Node* stacked(Node* below, Node* face);
Sprite* gray(const Pictures& folder, std::string_view file);
Sprite* shadow();
Sprite* diamond(bool inGray = false);

enum class Look { Up, Down, Gray };
// One face of the long button: bare, with a picture of words, or with a price in diamonds.
Sprite* buttonFace(Look look);
Node* wordFace(Look look, std::string_view word);
Node* priceFace(Look look, int diamonds);

}  // namespace tide7::selection
