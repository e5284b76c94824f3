#pragma once

#include "objects/PropWeapon.h"

namespace tide7 {

// The laser's beam. It hangs on the cannon, and for a second or two catches every fish that it touches.
class PropLaser : public PropWeapon<PropLaser, BulletType_Laser> {
public:
    void equipProp(Node* cannon, Point point) override;
    void useProp(Node* node, Point from, Point to) override;

    // Takes the beam away, armed or firing, without asking for another weapon.
    static void disarm();

    // The charge is over: the beam stretches out.
    void actionSet();
    void handleMsg(float dt);
    static void sendMsg();
    static void cleanLaser();
    static void remove();
    static void back();

private:
    // Seconds of firing.
    float total = 0;
};

}  // namespace tide7
