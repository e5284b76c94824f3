#pragma once

#include "objects/PropWeapon.h"

namespace tide7 {

// The charge on the lightning launcher, and the bolts that it and the special lightning cannon fire.
class PropLightning : public PropWeapon<PropLightning, BulletType_Lightning> {
public:
    void equipProp(Node* cannon, Point point) override;
    // The prop's one bolt.
    void useProp(Node* node, Point from, Point to) override;
    // A bolt of the special cannon.
    void fireLighning(Node* node, Point from, Point to) override;
    // A bolt that leaps from one fish to another. Without a first fish, forgets all flying bolts.
    void genLightning(Node* node, fish* first, fish* second) override;

    // Ends the prop.
    static void remove();
    static void back();

private:
    static void fireBolt(BulletType kind, Node* node, Point from, Point to);
};

}  // namespace tide7
