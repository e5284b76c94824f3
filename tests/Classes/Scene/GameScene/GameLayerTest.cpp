/*
 * Plays battles through the test driver and checks shots, nets, waves, spawners, fish sizes, prop
 * arrows and teardown. The fixture enters the sea before each test, and the tests then place fish
 * and shells themselves, send touches as a script or let the spawners work. They set up the state,
 * advance time by a step, a wait or a script, and read the outcome afterwards. Much of that state
 * is static or global, such as the fish and bullet lists, the player and the wave and prop flags.
 * Timers are written directly to bring a wave near without minutes of waiting.
 */
#include "Scene/GameScene/TopLayer.h"
#include "objects/Cannon.h"
#include "objects/ParseXML.h"
#include "tests/Classes/SeaTest.h"

namespace tide7 {
namespace {

class Battle : public SeaTest {
protected:
    void SetUp() override { enter(); }

    // No chance is then below certainty.
    static void catchEverything() { global().catchFactor = 100; }
};

TEST_F(Battle, ATouchBecomesAShotANetAndCoins) {
    catchEverything();
    const fish* target = putFish(15, kMiddle, 700);
    const fish* bystander = putFish(15, {150, 500});
    // Cannon levels count from one and the array from zero. The shot is paid for even when it
    // catches something, so the balance ends at the start less this cost plus the fish's 700.
    const int cost = Global::cannonScoreSet[player().cannonLevel - 1];

    ASSERT_TRUE(play("down 480 360\nwait 0.05\nup"));
    ASSERT_TRUE(within(2, [&] { return target->getIsCatched(); }));
    EXPECT_TRUE(play("until Coin 1\nwait 6"));
    EXPECT_EQ(player().goldCount, kCoins - cost + 700);
    EXPECT_EQ(driver->row(304), std::to_string(kCoins - cost + 700));
    EXPECT_THAT(GameLayer::s_fishList, testing::ElementsAre(bystander));
    EXPECT_TRUE(GameLayer::s_bulletList.empty());
}

// A quick click or a touchpad's tap may bring the press and its release within one step.
TEST_F(Battle, EveryTouchFiresOnceHoweverShortItIs) {
    const int cost = Global::cannonScoreSet[player().cannonLevel - 1];
    for (const char* touch : {"click 480 360", "tap 480 360", "down 480 360\nup"}) {
        SCOPED_TRACE(touch);
        const long coins = player().goldCount;
        for (int shot = 0; shot < 5; ++shot) ASSERT_TRUE(play(std::string(touch) + "\nwait 0.6"));
        // Exactly five costs: a touch that was lost would leave four, and one that fired twice
        // would make six.
        EXPECT_EQ(coins - player().goldCount, 5 * cost);
    }
}

TEST_F(Battle, SceneryShieldsOnlyTheFishBehindIt) {
    const Point rock = Global::cullingArray[global().curMap].points[2];
    // The fish and the shell lie one unit apart at a scenery point, so depth alone decides whether
    // they meet.
    fish* target = putFish(15, rock + Point(0, 1));
    const Bullet* shell = putShell(BulletType_Level10, rock);
    target->setZ(5);
    driver->step();
    EXPECT_FALSE(shell->getIsHit());
    // The shell hit nothing at depth 5 and is still in play, so the same one can now strike the
    // fish in front of the rock.
    target->setZ(35);
    driver->step();
    EXPECT_TRUE(shell->getIsHit());
}

TEST_F(Battle, APunctureShotNetsAFishOnceForEachPass) {
    player().level = 20;
    global().catchFactor = 0;
    putFish(28);
    Bullet* shell = putShell(BulletType_SpePuncture);
    // Over the fish, away from it and over it again, five steps at each place. Ten steps of
    // contact must count as two misses, one for each pass, and the factor of zero keeps the fish
    // from being caught.
    for (const Point place : {kMiddle, Point(100, 550), kMiddle}) {
        shell->setPosition(place);
        driver->step(5);
    }
    EXPECT_EQ(global().notHitCount[1], 2);
}

TEST_F(Battle, ANetSurvivesScatteringSchoolsAndArrivingCompanions) {
    catchEverything();
    int fled = 0;
    int escorts = 0;
    // Chance decides what the net does, so one round proves little. Thirty rounds give both the
    // flight of a school and the arrival of escorts room to occur, which the last two checks
    // demand.
    for (int round = 0; round < 30; ++round) {
        sendFish(FishType_Mermaid);
        // The last in the list, of a school that claims many more.
        fish* member = sendFish(3);
        member->setIsFlockFish(true);
        member->setFishCount(9);
        putShell(BulletType_Level04);
        driver->step();
        // Exactly one of the two must hold: a fish that fled is not caught as well, and none is
        // left undecided.
        EXPECT_NE(member->getisFleefish(), member->getIsCatched());
        fled += member->getisFleefish();
        // Two fish were sent in, so whatever the list holds beyond them came as company.
        escorts += static_cast<int>(GameLayer::s_fishList.size()) - 2;
        while (!GameLayer::s_fishList.empty()) GameLayer::s_fishList.front()->destroy();
    }
    EXPECT_GT(fled, 0);
    EXPECT_GT(escorts, 0);
}

TEST_F(Battle, AWaveComesToAnEmptySeaAndTheSpawnersReturnAfterIt) {
    // Two seconds carry the timer past 300, where a wave falls due, but the running clock holds it
    // back until the flag is cleared.
    battle()->waveTimer = 299;
    global().clockRunning = true;
    driver->wait(2);
    EXPECT_FALSE(global().waveRunning);
    global().clockRunning = false;

    ASSERT_TRUE(play("until waveBanner 1"));
    EXPECT_TRUE(global().waveRunning);
    EXPECT_FALSE(spawnersRun());
    EXPECT_GT(GameLayer::s_fishList.size(), 20u);
    for (const fish* swimmer : GameLayer::s_fishList) EXPECT_TRUE(swimmer->getIsInWaves());

    EXPECT_TRUE(within(45, [] { return !global().waveRunning; }));
    EXPECT_TRUE(spawnersRun());
}

TEST_F(Battle, ABeginnersNewLevelDoesNotBringTheSpawnersIntoAWave) {
    global().isTide7B = true;
    player().level = 3;
    battle()->addAllFish();
    battle()->waveTimer = 300;
    driver->step();
    ASSERT_TRUE(global().waveRunning);
    // The message waits in the queue until the next step, when the wave is already running and
    // must keep the spawners stopped.
    queues::hud->post(msgType_LevelUp);
    driver->step();
    EXPECT_FALSE(spawnersRun());
}

TEST_F(Battle, EverySpawnedFishHasAPlaceASizeAndAScore) {
    player().level = 30;
    battle()->scheduleSpawners(0.1f);
    for (int second = 0; second < 40; ++second) {
        driver->wait(1);
        for (const fish* swimmer : GameLayer::s_fishList) {
            // One infinite or undefined term spoils the whole sum, so a single check covers all
            // three values.
            ASSERT_TRUE(std::isfinite(swimmer->x() + swimmer->y() + swimmer->rotation()));
            // Scales run from 0.8 to 1.2, and the slightly wider bounds allow for rounding.
            ASSERT_TRUE(swimmer->scale() > 0.79f && swimmer->scale() < 1.21f) << swimmer->getFishType();
            ASSERT_GT(swimmer->getScore(), 0);
        }
    }
}

TEST_F(Battle, OnlyAKindWithARangeOfValuesIsSizedByItsScore) {
    const auto record = [](int kind) {
        return pathSetInfo{std::to_string(kind), "1", "1", "0", "0", "0.2", "0", "360", "960", "360", "480", "360"};
    };
    // A tutorial group, whose fish are sized as single fish are. Kind 24 is worth nothing, whatever it is.
    ParseXML::s_teachPathInfoList[99] = {record(2), record(24), record(15)};
    battle()->addFishTeach(99);
    ParseXML::s_teachPathInfoList.erase(99);

    ASSERT_EQ(GameLayer::s_fishList.size(), 3u);
    const auto sizeOf = [](int kind) {
        // The result of the search is used without a check for the end, so the kind asked for must
        // be in the list.
        return (*std::ranges::find(GameLayer::s_fishList, FishType{kind}, &fish::getFishType))->scale();
    };
    EXPECT_FLOAT_EQ(sizeOf(2), 0.9f);
    EXPECT_FLOAT_EQ(sizeOf(24), 0.9f);
    EXPECT_GE(sizeOf(15), 0.8f);
    EXPECT_LE(sizeOf(15), 1.2f);
}

TEST_F(Battle, TheArrowsOfTheBEditionPointAtThePropForTheSea) {
    global().isTide7B = true;
    const auto shownAfter = [this](double seconds) {
        // Set anew for every look, so that the idle time is long enough whatever the previous look
        // left behind.
        global().propIdleSeconds = 181;
        driver->wait(seconds);
        std::vector<int> shown;
        for (int tag = 301; tag <= 305; ++tag) {
            if (TopLayer::propNode->childByTag(tag)->isVisible()) shown.push_back(tag);
        }
        return shown;
    };
    EXPECT_THAT(shownAfter(5.1), testing::ElementsAre(305));
    for (int fish = 0; fish < 20; ++fish) putFish(1);
    EXPECT_THAT(shownAfter(5.1), testing::ElementsAre(302));
    for (int fish = 0; fish < 36; ++fish) putFish(1);
    EXPECT_THAT(shownAfter(5.1), testing::ElementsAre(303));

    ParseXML::s_teachPathInfoList[99] = {{"27", "1", "1", "0", "0", "0.2", "0", "360", "960", "360", "480", "360"}};
    // The group is added before the lambda runs, so the idle time has to be set here as well.
    global().propIdleSeconds = 181;
    battle()->addFishTeach(99);
    EXPECT_THAT(shownAfter(0), testing::ElementsAre(301));
    battle()->waveTimer = 300;
    EXPECT_THAT(shownAfter(1), testing::ElementsAre(304));
}

TEST_F(Battle, ARefusedLaserShotLeavesTheCannonFree) {
    Cannon::s_cannon->handoffLaser(global().topLayer->bottomNode);
    ASSERT_TRUE(within(5, [] { return global().currentProp == msgType_Laser; }));
    // Too low for the cannon.
    GameLayer::addBulletByMsg(msgType_Laser, {900, 0});
    driver->step();
    EXPECT_FALSE(global().laserFiring);
}

TEST_F(Battle, NothingOutlivesIt) {
    // Weak pointers do not keep their objects alive, so they turn false once the old battle has
    // let go of them.
    const WeakPtr<fish> swimmer = putFish(3);
    const WeakPtr<Bullet> shell = putShell(BulletType_Level03, {100, 500});
    Global& state = global();
    state.laserFiring = state.lightningFired = state.waveRunning = Cannon::s_isEquipProp = true;
    state.currentProp = msgType_Laser;
    startBattle();
    EXPECT_FALSE(swimmer || shell);
    EXPECT_FALSE(state.laserFiring || state.lightningFired || state.waveRunning || Cannon::s_isEquipProp);
    EXPECT_EQ(state.currentProp, msgType_NormalCannon);
}

}  // namespace
}  // namespace tide7
