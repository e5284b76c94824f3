/*
 * Follows single fish through their life: swimming, pausing, fleeing, dashing, being caught and
 * being handed out again by the factory. Most tests send a fish from the middle of the sea, change
 * its state, let time pass and read its place, pace or flags. Others build a fish from a route
 * record, or compare a dasher's behaviour under two versions reported by the host.
 */
#include "objects/FishBubble.h"
#include "objects/FishKinds.h"
#include "tests/Classes/SeaTest.h"

namespace tide7 {
namespace {

class Fish : public SeaTest {
protected:
    void SetUp() override { enter(); }
};

// Special acts came with version 1.41 of the application.
class HostVersion : public SeaTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { enter("--answer getVersionNumber=" + GetParam()); }
};

TEST_F(Fish, ARecycledOneComesBackAsNew) {
    // This kind has no frames for being caught.
    fish* old = sendFish(19, -1);
    // Together with the flip from -1, the pause, the tint and the struggle are the traces that
    // must not show in the next fish.
    old->pauseSwim(true);
    old->setColor({150, 150, 150});
    old->struggle();
    driver->wait(3.1);
    EXPECT_TRUE(GameLayer::s_fishList.empty());

    fish* again = sendFish(3);
    // The checks below mean nothing unless it is the same object, so a different one ends the test
    // here.
    ASSERT_EQ(again, old);
    driver->wait(2.2);
    EXPECT_EQ(again->opacity(), 255);
    EXPECT_EQ(again->color(), kWhite);
    EXPECT_FALSE(again->isFlippedY() || again->getIsPause() || again->getIsCatched());
    EXPECT_NEAR(again->rotation(), 0, 0.01);
    EXPECT_NEAR(again->x(), 380, 1);
}

TEST_F(Fish, AFrozenOneStaysPutThroughDashesAndChangesOfPace) {
    fish* dasher = sendFish(23);
    dasher->pauseSwim(true);
    // Both calls alter the pace of a paused fish, and neither may set it moving.
    dasher->resumeSpeed();
    dasher->hurry(4, 2);
    driver->wait(3);
    EXPECT_EQ(dasher->position(), kMiddle);
    dasher->pauseSwim(false);
    driver->wait(1);
    EXPECT_LT(dasher->x(), kMiddle.x - 50);
}

// The dasher draws in, drifts almost to a halt and then swims on at its pace.
TEST_P(HostVersion, DecidesWhetherADasherDrawsIn) {
    fish* dasher = sendFish(FishType_Dasher);
    // One call need not start the act, hence up to 300 tries. Under 1.4 all of them must come to
    // nothing.
    for (int hit = 0; hit < 300 && !dasher->getIsRunSpecialAct(); ++hit) dasher->playSpecialAct();
    ASSERT_EQ(dasher->getIsRunSpecialAct(), GetParam() != "1.4");
    if (!dasher->getIsRunSpecialAct()) return;
    driver->wait(2.1);
    EXPECT_LT(dasher->getRouteSpeed(), 0.5f);
    EXPECT_TRUE(within(6, [dasher] { return dasher->getRouteSpeed() >= 1; }));
}

INSTANTIATE_TEST_SUITE_P(Fish, HostVersion, testing::Values("1.41", "1.4"));

TEST_F(Fish, OnlySmallOnesFleeAndTheyAreSoonGone) {
    fish* small = sendFish(2);
    fish* big = sendFish(5);
    small->flee(nullptr);
    big->flee(nullptr);
    driver->wait(5.5);
    EXPECT_THAT(GameLayer::s_fishList, testing::ElementsAre(big));
}

TEST_F(Fish, ARecordGivesASelectedKindOfItsClassOrNothing) {
    FishSelectManager::instance()->lastFishVec = {3, 5, 6};
    const auto kindFor = [](const char* kind, const char* scoreClass, const char* curve = "1") {
        // The record's fields are strings, in the order kind, curve, two more numbers, score class
        // and a last number. A refused record gives null, reported here as 0.
        const fish* made = fish::createFishFromData({kind, curve, "1", "0", scoreClass, "0.1"}, SpawnKind_Normal);
        return made ? made->getFishType() : 0;
    };
    EXPECT_EQ(kindFor("7", "5"), 7);
    EXPECT_EQ(kindFor("5", "5"), 6);
    EXPECT_EQ(kindFor("8", "10"), 0);
    EXPECT_EQ(kindFor("7", "5", "3"), 0);
    global().waveRunning = true;
    // A running wave accepts the kind 8 that was refused above, but 33 is turned down even then.
    EXPECT_EQ(kindFor("8", "10"), 8);
    EXPECT_EQ(kindFor("33", "10"), 0);
}

TEST_F(Fish, TheBossBubbleGrowsWithEveryMissAndIsPaidWithTheFish) {
    fish* boss = sendFish(FishType_Boss);
    Bullet* shell = BulletFactory::getBullet(BulletType_Level10);
    boss->catchState(shell);
    boss->catchState(shell);
    boss->onlyCatchedFish(shell);
    // Two misses at 270 each make 540.
    EXPECT_EQ(shell->getCatchThisTime(), 2 * 270);

    // With another weapon in hand it carries no bubble, and a miss has nothing to grow.
    global().currentProp = msgType_SpeSpread;
    // The weapon is changed before this boss is sent, because the bubble is already settled when
    // the fish appears.
    fish* bare = sendFish(FishType_Boss);
    ASSERT_EQ(bare->getBubble(), nullptr);
    bare->catchState(shell);
    EXPECT_FALSE(bare->getIsCatched());
}

}  // namespace
}  // namespace tide7
