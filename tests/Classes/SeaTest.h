#pragma once

#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/GameScene/GameLayer.h"
#include "objects/Bullet.h"
#include "objects/BulletFactory.h"
#include "objects/FishFactory.h"
#include "objects/pathSetInfo.h"
#include "tests/driver/GameTest.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {

// A battle of a player who has finished the tutorial, in a sea that stays empty until the test fills it.
class SeaTest : public GameTest {
protected:
    static constexpr Point kMiddle{480, 360};
    static constexpr int kCoins = 15000;

    void enter(const std::string& arguments = "") {
        launchToMenu("--row 1100=1 --row 304=15000 " + arguments);
        // Every kind swims as its route record says.
        FishSelectManager::instance()->lastFishVec.clear();
        startBattle();
    }

    void startBattle() {
        global().startGame(false);
        driver->step(2);
        battle()->unscheduleSpawners();
    }

    static GameLayer* battle() { return GameTools::getGameLayer(); }
    static bool spawnersRun() { return battle()->spawnersRun(); }

    // A fish that treads water.
    static fish* putFish(int kind, Point where = kMiddle, int score = 100) {
        fish* swimmer = FishFactory::getFish(static_cast<FishType>(kind));
        swimmer->setPosition(where);
        swimmer->setScore(score);
        battle()->addToSea(swimmer);
        return swimmer;
    }

    // A fish that swims from the middle of the sea to a side, at 50 points a second.
    static fish* sendFish(int kind, int facing = 1) {
        const auto across = [facing](int distance) { return std::to_string(480 - facing * distance); };
        const pathSetInfo record{
            std::to_string(kind), "1",  std::to_string(facing), "0", "0", "0.2", across(0), "360", across(800), "360",
            across(400),          "360"};
        fish* swimmer = fish::createFishFromData(record, SpawnKind_Wave);
        battle()->addToSea(swimmer);
        return swimmer;
    }

    // A shell that hangs in the water.
    static Bullet* putShell(BulletType kind, Point where = kMiddle) {
        Bullet* shell = battle()->gameNode->add(BulletFactory::getBullet(kind)).at(where);
        GameLayer::s_bulletList.emplace_back(shell);
        return shell;
    }

    // Advances until the condition holds. False if it has not after that many seconds.
    template <class Condition>
    bool within(double seconds, Condition holds) {
        for (int step = 0; step < seconds * 60 && !holds(); ++step) driver->step();
        return holds();
    }
};

}  // namespace tide7
