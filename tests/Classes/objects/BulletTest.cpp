/*
 * Fires shells into a running battle and checks their course, how they spread, what stops them and
 * what they catch. A test opens the range at a cannon level, shoots through the cannon or adds a
 * shell straight to the game node, lets game time pass and then reads the newest shell or
 * GameLayer::s_bulletList. That list is shared by successive shots, so a test that counts shells
 * waits for earlier ones to leave it.
 */
#include "objects/BulletFactory.h"
#include "tests/Classes/objects/ShootingRange.h"

namespace tide7 {
namespace {

using BulletTest = ShootingRange;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(BulletTest, FliesTowardTheAimFromAnyStartAndCountsAMiss) {
    open(5);
    // Straight up, and aims on the other side of the screen's middle from their side of the start.
    const std::pair<Point, Point> shots[] = {{{470, 30}, {470, 400}}, {{400, 30}, {450, 400}}, {{560, 30}, {500, 400}}};
    for (const auto& [from, to] : shots) {
        Bullet::addNormal(battle()->gameNode, from, to, 5, 0);
        driver->wait(1.2);
        // The shell does not stop at its aim: the first one is 370 units away, yet after 1.2
        // seconds the shell should be 425 units out, near (470, 455).
        EXPECT_LT(newestShell()->position().distanceTo(from + (to - from).normalized() * 425), 8);
    }
    driver->wait(1.3);
    EXPECT_THAT(GameLayer::s_bulletList, IsEmpty());
    EXPECT_EQ(global().missStreak, 3);
}

TEST_F(BulletTest, LevelTwoFiresAPairAndTheSpreadCannonAFan) {
    open(2);
    fireAt(fromCannon(300, 300));
    ASSERT_THAT(GameLayer::s_bulletList, SizeIs(2));
    EXPECT_NEAR(GameLayer::s_bulletList.front()->position().distanceTo(newestShell()->position()), 28, 0.01);
    EXPECT_EQ(newestShell()->getScore(), 50);
    // The pair has to be gone by now, because ElementsAre below matches the whole list.
    driver->wait(2.1);

    takeSpecial(CannonType_SpeSpread);
    fireAt(fromCannon(0, 300));
    std::vector<float> headings;
    for (const Bullet* shell : GameLayer::s_bulletList) headings.push_back(shell->rotation());
    const auto near = [](float degrees) { return FloatNear(degrees, 0.01f); };
    EXPECT_THAT(headings, ElementsAre(near(-13), near(-7.6f), near(0), near(7.6f), near(13)));
}

TEST_F(BulletTest, ABouncingShellStaysInTheSeaUntilItsFourthFish) {
    open();
    global().curMap = mapType_Newf;
    // Into a corner.
    fireAt({960, 640});
    const RefPtr<Bullet> shell = newestShell();
    for (int second = 0; second < 20; ++second) {
        driver->wait(1);
        ASSERT_TRUE(Rect(-20, -20, 1000, 680).contains(shell->position()));
    }
    for (int hit = 0; hit < 3; ++hit) {
        shell->bouncy();
        EXPECT_FALSE(shell->getIsHit());
        // The sign flips with the side it bounces to, so the slant is compared without it: 30 to
        // 60 degrees passes.
        EXPECT_NEAR(std::fabs(shell->rotation()), 45, 15);
    }
    shell->bouncy();
    EXPECT_TRUE(shell->getIsHit());
    driver->wait(1);
    EXPECT_THAT(GameLayer::s_bulletList, IsEmpty());
}

TEST_F(BulletTest, ANetStopsAShellButNotAPunctureShot) {
    open();
    target(27, fromCannon(0, 250));
    fireAt(fromCannon(0, 300));
    driver->wait(1);
    EXPECT_TRUE(newestShell()->getIsOpenNet());
    EXPECT_LT(newestShell()->y(), fromCannon(0, 250).y);

    takeSpecial(CannonType_SpePuncture);
    fireAt(fromCannon(0, 300));
    driver->wait(1.3);
    EXPECT_TRUE(newestShell()->getIsOpenNet());
    // An open net does not end this shot: it counts as not hit and flies on past the fish at 250.
    EXPECT_FALSE(newestShell()->getIsHit());
    EXPECT_GT(newestShell()->y(), fromCannon(0, 450).y);
}

TEST_F(BulletTest, AThrownBombCatchesWhatIsNear) {
    open(6);
    const fish* near = target(9, {330, 400});
    const fish* far = target(9, {600, 400});
    Bullet* bomb = battle()->gameNode->add(BulletFactory::getBullet(BulletType_Bomb)).at(300, 400);
    // One fish is 30 units from the blast, the other 300.
    bomb->bombExplode();
    driver->step(2);
    EXPECT_TRUE(near->getIsCatched());
    EXPECT_FALSE(far->getIsCatched());
    EXPECT_GT(player().goldCount, kCoins);
}

}  // namespace
}  // namespace tide7
