/*
 * Composes the pictures and button faces of the selection dialog. Each call makes new nodes, so
 * one face can be built for every state of a button without sharing a child.
 */
#include "Scene/TipSelectScene/SelectionParts.h"

#include "widgets/GraySprite.h"

namespace tide7::selection {

Node* stacked(Node* below, Node* face) {
    below->add(face).centered();
    return below;
}

// Falls back to an empty sprite, so callers such as buttonFace can add children to the result
// without a test for null.
Sprite* gray(const Pictures& folder, std::string_view file) {
    Sprite* picture = GraySprite::create(folder.path(file));
    return picture ? picture : Sprite::create();
}

Sprite* shadow() {
    return art::kShop.sprite("shadow.png");
}

Sprite* diamond(bool inGray) {
    return inGray ? gray(art::kShopLayout, "diamond.png") : diamondIcon();
}

Sprite* buttonFace(Look look) {
    if (look == Look::Gray) return gray(art::kCommon, "lButton_up.png");
    return art::kCommon.sprite(look == Look::Up ? "lButton_up.png" : "lButton_down.png");
}

Node* wordFace(Look look, std::string_view word) {
    return stacked(buttonFace(look), kWords.sprite(word));
}

Node* priceFace(Look look, int diamonds) {
    Sprite* face = buttonFace(look);
    // Set 10 right of the middle, because the diamond takes the left end of the face.
    face->add(plainLabel(toString(diamonds), 23, kBlack)).centered(10, 0);
    Sprite* icon = diamond();
    face->add(icon).at(icon->width() - 5, icon->height() / 2 + 3);
    return face;
}

}  // namespace tide7::selection
