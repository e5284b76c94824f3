#pragma once

#include <algorithm>

#include "Scene/GameScene/GameLayer.h"
#include "Scene/GameScene/TopLayer.h"
#include "objects/Bullet.h"
#include "objects/Cannon.h"
#include "objects/FishFactory.h"
#include "tests/driver/GameTest.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {

// A real battle after the tutorial, in a sea that has only the fish that the test puts there.
class ShootingRange : public GameTest {
protected:
    static constexpr std::int64_t kPurse = 20000;

    void open(int cannonLevel = 3, mapType_ ground = mapType_Hokkaido) {
        launch("--row 1301=1");
        ASSERT_TRUE(play("until MainMenuLayer 30"));
        player().cannonLevel = cannonLevel;
        player().goldCount = kPurse;
        global().curMap = ground;
        global().startGame(false);
        driver->step(2);
        battle()->unscheduleSpawners();
        for (const RefPtr<fish>& swimmer : GameLayer::FishList(GameLayer::s_fishList)) swimmer->destroy();
        driver->wait(1);
    }

    static GameLayer* battle() { return GameTools::getGameLayer(); }
    static Cannon* cannon() { return Cannon::s_cannon; }
    // The cannon's place, moved by an offset.
    static Point fromCannon(float dx, float dy) {
        return cannon()->parent()->toWorld(cannon()->position()) + Point(dx, dy);
    }
    static std::int64_t spent() { return player().bombCoinTotal; }
    static Bullet* newestShell() { return GameLayer::s_bulletList.back(); }

    // It stays where it is, in front of all scenery.
    static fish* target(int kind, Point where) {
        constexpr int kFrontZ = 90;
        fish* still = battle()->gameNode->add(FishFactory::getFish(static_cast<FishType>(kind)), kFrontZ).at(where);
        GameLayer::s_fishList.emplace_back(still);
        return still;
    }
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
