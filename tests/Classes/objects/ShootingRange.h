#pragma once

#include <algorithm>

#include "Scene/GameScene/TopLayer.h"
#include "objects/Cannon.h"
#include "tests/Classes/SeaTest.h"

namespace tide7 {

// The empty sea, with ways to take up each weapon and fire it.
class ShootingRange : public SeaTest {
protected:
    void open(int cannonLevel = 3) {
        enter("--row 302=" + std::to_string(cannonLevel));
        driver->wait(1);
    }

    static Cannon* cannon() { return Cannon::s_cannon; }
    // The cannon's place, moved by an offset.
    static Point fromCannon(float dx, float dy) {
        return cannon()->parent()->toWorld(cannon()->position()) + Point(dx, dy);
    }
    static std::int64_t spent() { return player().bombCoinTotal; }
    static Bullet* newestShell() { return GameLayer::s_bulletList.back(); }

    // In front of all scenery.
    static fish* target(int kind, Point where) { return place(putFish(kind, where)).z(Bullet::kZ - 1); }
    static auto caughtFish() {
        return std::ranges::count_if(GameLayer::s_fishList, [](const fish* one) { return one->getIsCatched(); });
    }

    // One attempt of the cannon in hand, without a touch.
    static void fireAt(Point aim) { Cannon::launchBullet(battle()->gameNode, aim, player().cannonLevel); }
    void takeSpecial(CannonType_ kind) {
        global().speCannonSeconds.fill(600);
        queues::hud->post(msgType_SpecialCannon).setX(static_cast<float>(kind)).setCount(1);
        driver->wait(1);
    }
    // Waits until it is armed.
    void takeProp(msgType_ prop) {
        if (prop == msgType_Laser) {
            queues::hud->post(msgType_LaserFull);
        } else {
            queues::hudPickUps->post(prop);
        }
        driver->wait(2.2);
        ASSERT_EQ(global().currentProp, prop);
    }
};

}  // namespace tide7
