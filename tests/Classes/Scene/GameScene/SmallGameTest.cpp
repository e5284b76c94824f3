#include "Scene/GameScene/SmallGame.h"

#include <set>

#include "Scene/GameScene/TopLayer.h"
#include "objects/Cannon.h"
#include "objects/CollistionUtil.h"
#include "objects/FishBubble.h"
#include "objects/FishKinds.h"
#include "tests/Classes/SeaTest.h"

namespace tide7 {
namespace {

class Modes : public SeaTest {
protected:
    // Lets the special-mode timer draw the mode, from a list that holds no other.
    void bringOn(GameMode mode) {
        enter();
        global().specialModesOn = true;
        global().specialModeEnabled = {};
        global().specialModeEnabled[mode] = true;
        startBattle();
        // As in ordinary fishing, which the boss and aim modes clear and the crazy shot hurries.
        battle()->scheduleSpawners();
        battle()->specialTimer = 420;
        driver->step();
        ASSERT_EQ(game.getGameMode(), mode);
    }

    void expectEndAfter(double seconds) {
        driver->wait(seconds - 0.2);
        EXPECT_TRUE(game.isActive());
        driver->wait(0.4);
        expectOrdinaryFishing();
    }

    void expectOrdinaryFishing() {
        EXPECT_FALSE(game.isActive() || global().specialModeDue || global().freeShots || game.getBoss());
        EXPECT_EQ(global().fishSpeedFactor, 1);
        EXPECT_TRUE(spawnersRun());
    }

    void startSiren() {
        queues::hud->post(msgType_SirenGame);
        driver->step(2);
        ASSERT_EQ(player().goldCount, 100000);
    }

    Point reticle() const { return battle()->gameNode->toLocal(centerOf(game.getBossHitNode())); }

    SmallGame& game = *SmallGame::getInstance();
};

TEST_F(Modes, TheBossCrossesThreeTimesAndLeavesUnpaid) {
    bringOn(GameMode_Boss);
    EXPECT_TRUE(play("expect text Boss Mode"));
    for (const double toMiddle : {12.5, 16.0, 16.0}) {
        driver->wait(toMiddle);
        EXPECT_LT(game.getBoss()->position().distanceTo({480, 320}), 5);
        EXPECT_FALSE(spawnersRun());
    }
    expectEndAfter(7.5);
    EXPECT_EQ(player().goldCount, kCoins);
}

// A shell of 500 coins takes 10 blood on ground 1: a netting one once, and a bouncing one once a contact.
TEST_F(Modes, TheBossLosesBloodOnceAShellOrABounceAndPaysWhenItDies) {
    bringOn(GameMode_Boss);
    driver->wait(12);
    Bullet* bouncing = putShell(BulletType_SpeBouncy, reticle());
    bouncing->setBouncyNums(3);
    bouncing->aim(reticle(), reticle() + Point(10, 50), 800);
    driver->step(3);
    EXPECT_EQ(game.getBoss()->getBlood(), 90);
    EXPECT_EQ(bouncing->getBouncyNums(), 2);

    for (int shell = 0; shell < 9; ++shell) putShell(BulletType_Level06, reticle());
    driver->step(2);
    expectOrdinaryFishing();
    EXPECT_EQ(player().goldCount, kCoins + 8000);
}

// A shell that passes through fish (the puncture shot, the pet's shock wave) is not spent on the boss either: it takes
// 10 blood on every step over the reticle, so that one pass takes far more than the boss has.
TEST_F(Modes, APiercingShellLowersTheBloodOnEveryStepOverTheReticle) {
    bringOn(GameMode_Boss);
    driver->wait(12);
    for (const BulletType kind : {BulletType_SpePuncture, BulletType_ShockWave}) {
        constexpr int kBlood = 1000;
        game.getBoss()->setBlood(kBlood);
        // Fired from the cannon's side of the sea, up through the reticle.
        Bullet* piercing = putShell(kind, reticle() - Point(0, 120));
        piercing->aim(piercing->position(), reticle(), 800);
        piercing->launch();
        int stepsOver = 0;
        for (int step = 0; step < 90; ++step) {
            driver->step();
            stepsOver += CollistionUtil::checkCollisionTwoNodes(piercing, game.getBossHitNode());
            ASSERT_EQ(game.getBoss()->getBlood(), kBlood - 10 * stepsOver) << kind << ", step " << step;
        }
        EXPECT_GE(stepsOver, 20) << kind;
        piercing->remove();
    }
}

TEST_F(Modes, TheAimModeSendsOnlySchoolsSomeWithCoinBubbles) {
    bringOn(GameMode_Aim);
    driver->wait(10);
    int bubbles = 0;
    for (const fish* swimmer : GameLayer::s_fishList) {
        EXPECT_TRUE(swimmer->getIsFlockFish());
        bubbles += swimmer->getBubble() && swimmer->getBubble()->getType() == bubbleType_HundredCoins;
    }
    EXPECT_GT(bubbles, 0);
    expectEndAfter(20);
}

TEST_F(Modes, TheClockLeavesTheSeaToTheMode) {
    bringOn(GameMode_Aim);
    GameTools::getTopLayer()->startProp(propType_Clock);
    driver->step();
    EXPECT_FALSE(spawnersRun());
    driver->wait(11);
    ASSERT_EQ(game.getGameMode(), GameMode_Aim);
    EXPECT_FALSE(spawnersRun());
    EXPECT_TRUE(battle()->isScheduled(&GameLayer::addFishStock));
}

// The bait brings single fish and schools into a wave (no mode), the boss mode and the aim mode, and never slows the
// aim mode's schools; at its end the sea is the wave's or the mode's again.
class Bait : public Modes, public testing::WithParamInterface<GameMode> {};

TEST_P(Bait, BringsFishWhateverTheSeaIsDoing) {
    const GameMode mode = GetParam();
    if (mode == GameMode_None) {
        enter();
        battle()->waveTimer = 300;
        ASSERT_TRUE(play("until waveBanner 1"));
    } else {
        bringOn(mode);
        driver->wait(1);
    }
    // Those that the bait brings into the boss mode cross at the speed of the fish that it chased away. A fish that
    // leaves the sea may come back as a new one.
    std::size_t lone = 0;
    std::size_t schools = 0;
    const auto spawned = [&] {
        lone = schools = 0;
        std::set<const fish*> there(GameLayer::s_fishList.begin(), GameLayer::s_fishList.end());
        for (int step = 0; step < 6 * 60; ++step) {
            driver->step();
            std::set<const fish*> now;
            for (const fish* swimmer : GameLayer::s_fishList) {
                now.insert(swimmer);
                if (there.contains(swimmer)) continue;
                lone += !swimmer->getIsInWaves() && !swimmer->getIsFlockFish();
                schools += swimmer->getIsFlockFish() && swimmer->getFishid() == 0;
            }
            there = std::move(now);
        }
    };
    spawned();
    EXPECT_EQ(lone, 0u);

    GameTools::getTopLayer()->startProp(propType_Bait);
    spawned();
    EXPECT_GE(lone, 3u);
    // A school every 1.75 s, or every 0.4 s in the aim mode.
    EXPECT_GE(schools, mode == GameMode_Aim ? 10u : 2u);

    driver->wait(14.5);
    ASSERT_EQ(game.getGameMode(), mode);
    ASSERT_EQ(global().waveRunning, mode == GameMode_None);
    EXPECT_FALSE(spawnersRun());
    EXPECT_EQ(battle()->isScheduled(&GameLayer::addFishStock), mode == GameMode_Aim);
}

INSTANTIATE_TEST_SUITE_P(InAWaveAndTheModesThatClearTheSea, Bait,
                         testing::Values(GameMode_None, GameMode_Boss, GameMode_Aim));

// The bait runs out during a crazy shot: the fish go on coming twice as often until the crazy shot ends.
TEST_F(Modes, ABaitThatEndsInACrazyShotLeavesItsPace) {
    enter();
    battle()->scheduleSpawners();
    GameTools::getTopLayer()->startProp(propType_Bait);
    driver->wait(17);
    game.initWithMode(battle(), GameMode_CrazyShot);
    ASSERT_TRUE(within(4, [] { return !Cannon::s_isEquipBuffProp; }));
    ASSERT_EQ(game.getGameMode(), GameMode_CrazyShot);

    // Steps in which a single fish or a school comes in: one every 1.115 s and one every 1.75 s.
    int arrivals = 0;
    std::set<const fish*> there(GameLayer::s_fishList.begin(), GameLayer::s_fishList.end());
    for (int step = 0; step < 150; ++step) {
        driver->step();
        bool arrived = false;
        for (const fish* swimmer : GameLayer::s_fishList)
            arrived |= !there.contains(swimmer) && (!swimmer->getIsFlockFish() || swimmer->getFishid() == 0);
        arrivals += arrived;
        there = {GameLayer::s_fishList.begin(), GameLayer::s_fishList.end()};
    }
    EXPECT_GE(arrivals, 3);
    ASSERT_TRUE(within(2, [this] { return !game.isActive(); }));
    expectOrdinaryFishing();
}

TEST_F(Modes, TheCrazyShotIsFreeAndStartsAgainWithItsFish) {
    bringOn(GameMode_CrazyShot);
    const std::int64_t spentBefore = player().bombCoinTotal;
    ASSERT_TRUE(play("down 480 500\nwait 3"));
    EXPECT_EQ(global().currentProp, msgType_SpeSpread);
    EXPECT_GE(GameLayer::s_bulletList.size(), 5u);
    EXPECT_EQ(player().bombCoinTotal, spentBefore);

    ASSERT_TRUE(play("up"));
    putFish(24)->catchState(BulletFactory::getBullet(BulletType_Torpedo));
    expectEndAfter(6);
    EXPECT_TRUE(within(2, [] { return global().currentProp == msgType_NormalCannon; }));
}

TEST_F(Modes, ACrazyShotInAWaveLeavesTheSeaToTheWave) {
    enter();
    global().specialModesOn = true;
    battle()->waveTimer = 300;
    driver->step();
    ASSERT_TRUE(global().waveRunning);
    // Its fish swims in waves only.
    putFish(FishType_CrazyShot)->catchState(BulletFactory::getBullet(BulletType_Torpedo));
    ASSERT_EQ(game.getGameMode(), GameMode_CrazyShot);
    EXPECT_FALSE(spawnersRun());
    driver->wait(7);
    EXPECT_FALSE(game.isActive());
    EXPECT_FALSE(spawnersRun());
}

TEST_F(Modes, TheSirenGameWindsUpAnotherModeAndRunsToItsOwnEnd) {
    bringOn(GameMode_Boss);
    startSiren();
    expectOrdinaryFishing();
    game.initWithMode(battle(), GameMode_CrazyShot);
    driver->wait(33);
    EXPECT_EQ(game.getGameMode(), GameMode_Siren);
    EXPECT_EQ(driver->row(304), std::to_string(kCoins));
    driver->wait(1.5);
    EXPECT_EQ(player().goldCount, kCoins);
}

TEST_F(Modes, OneThatFallsDueInTheSirenGameWaitsForItsEndAndForAWave) {
    bringOn(GameMode_Boss);
    startSiren();
    battle()->specialTimer = 660;
    driver->step();
    ASSERT_TRUE(global().specialModeDue);
    battle()->waveTimer = 300;
    ASSERT_TRUE(within(35, [this] { return game.getGameMode() != GameMode_Siren; }));
    driver->step(2);
    ASSERT_TRUE(global().waveRunning);
    EXPECT_EQ(game.getGameMode(), GameMode_None);

    ASSERT_TRUE(within(45, [] { return !global().waveRunning; }));
    driver->step();
    EXPECT_EQ(game.getGameMode(), GameMode_Boss);
}

TEST_F(Modes, AWaveThatTheClockHeldBackWaitsForAModeThatBeganMeanwhile) {
    enter();
    global().specialModesOn = true;
    global().clockRunning = true;
    battle()->waveTimer = 300;
    battle()->specialTimer = 420;
    driver->step();
    ASSERT_TRUE(game.isActive());
    global().clockRunning = false;
    driver->step();
    EXPECT_FALSE(global().waveRunning);
    ASSERT_TRUE(within(60, [this] { return !game.isActive(); }));
    driver->step();
    EXPECT_TRUE(global().waveRunning);
}

TEST_F(Modes, TheRealCoinsComeBackWhenTheBattleIsTornDownDuringTheSirenGame) {
    enter();
    startSiren();
    startBattle();
    EXPECT_EQ(player().goldCount, kCoins);
    EXPECT_FALSE(global().noSave);
    EXPECT_EQ(game.getGameMode(), GameMode_None);
}

TEST_F(Modes, TheThirdThatIsDueSwitchesThemOff) {
    bringOn(GameMode_CrazyShot);
    for (const bool starts : {true, false}) {
        driver->wait(6.5);
        battle()->specialTimer = 660;
        driver->step();
        EXPECT_EQ(game.isActive(), starts);
        EXPECT_EQ(global().specialModesOn, starts);
    }
}

// Every crossing runs between two ends that face each other through the middle of the sea, each time the other way.
TEST(BossRoute, CrossingsJoinFacingEndsAndTakeTurns) {
    const Size sea{960, 640};
    const BossRoute ends = bossRoutePoints({300, 200}, sea);
    EXPECT_EQ(ends[1], Point(-150, 320));
    EXPECT_EQ(ends[3], Point(1110, 740));
    for (int count = 1; count <= 3; ++count) {
        for (int lane = 0; lane < 3; ++lane) {
            const BossCrossing crossing = bossCrossing(count, lane);
            EXPECT_EQ(crossing.rightward, count % 2 == 1);
            EXPECT_EQ(ends[crossing.from] + ends[crossing.to], Point(sea.width, sea.height)) << count << lane;
            EXPECT_EQ(ends[crossing.from].x < ends[crossing.to].x, crossing.rightward);
        }
    }
}

}  // namespace
}  // namespace tide7
