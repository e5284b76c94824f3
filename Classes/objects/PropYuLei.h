#pragma once

#include "objects/PropWeapon.h"

namespace tide7 {

// The torpedo. It runs to the touched point and catches every fish in its blast.
class PropYuLei : public PropWeapon<PropYuLei, BulletType_Torpedo> {
public:
    void equipProp(Node* node, Point point) override;
    // `node` is the torpedo's parent; the points are in the game node's space.
    void useProp(Node* node, Point from, Point to) override;
};

}  // namespace tide7
