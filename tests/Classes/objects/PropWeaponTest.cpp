/*
 * Arms prop weapons in an otherwise empty sea, fires them and checks which fish are caught, what
 * is charged and how the normal cannon comes back. Scenarios open the sea first, because weapons
 * and offsets are taken from its cannon, and then let the driver run game time between checks. The
 * PathL cases need no game and test plain angles.
 */
#include "objects/Lightning.h"
#include "objects/PathL.h"
#include "objects/PropLaser.h"
#include "objects/PropLightning.h"
#include "objects/PropYuLei.h"
#include "tests/Classes/objects/ShootingRange.h"

namespace tide7 {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class PropWeaponTest : public ShootingRange {
protected:
    // The first stands straight above the cannon.
    static void lineUp(int kind, int count) {
        // Seven fish get the offsets 0, 160, 190 and so on up to 310: a wide gap after the first,
        // then steps of 30.
        for (int i = 0; i < count; ++i) target(kind, fromCannon(i == 0 ? 0 : 130 + 30 * i, 330));
    }
    void expectNormalCannonAgain() {
        driver->wait(3);
        EXPECT_EQ(cannon()->getType(), CannonType_Normal);
        EXPECT_EQ(global().currentProp, msgType_NormalCannon);
        EXPECT_FALSE(Cannon::s_isEquipProp || Bullet::s_isPrepare || global().laserFiring || global().lightningFired);
        // The whole scenario must have been charged for one shot, so refused or extra taps may
        // cost nothing. The gold check below also needs a paid catch before this call, as the
        // balance must end above what the price alone would leave.
        EXPECT_EQ(spent(), 150 * global().coinMultiple);
        EXPECT_GT(player().goldCount, kCoins - spent());
    }
};

TEST_F(PropWeaponTest, TheTorpedoBlastsWhereItWasSent) {
    open();
    takeProp(msgType_Torpedo);
    target(9, fromCannon(60, 450));
    target(9, fromCannon(350, 450));
    driver->tap(fromCannon(0, 450));
    // This tap comes while the torpedo is under way and aims exactly at the second fish. That fish
    // must stay free, so a single catch shows that the first aim was kept.
    driver->tap(fromCannon(350, 450));
    driver->wait(0.9);
    EXPECT_EQ(caughtFish(), 0);
    driver->wait(0.2);
    EXPECT_EQ(caughtFish(), 1);
    expectNormalCannonAgain();
}

TEST_F(PropWeaponTest, TheLightningStrikesEveryFishOfOneKind) {
    open();
    takeProp(msgType_Lightning);
    lineUp(9, 7);
    // A fish of another kind is the control: eight are about and seven may be caught. Six bolts
    // join the seven, one fewer than the fish.
    target(8, fromCannon(-300, 330));
    driver->tap(fromCannon(0, 330));
    driver->wait(0.7);
    EXPECT_EQ(caughtFish(), 7);
    EXPECT_THAT(findNodes("Lightning"), SizeIs(6));
    expectNormalCannonAgain();
    EXPECT_THAT(Lightning::poses, IsEmpty());
}

TEST_F(PropWeaponTest, TheLightningCannonStrikesFiveFishAndItsMissedBoltsLeave) {
    open();
    takeSpecial(CannonType_SpeLightning);
    // Nine fish wait, more than one shot may strike; the four bolts counted at the end join five
    // of them.
    lineUp(9, 9);
    fireAt(fromCannon(-300, 200));
    driver->wait(1.7);
    EXPECT_THAT(GameLayer::bullets, IsEmpty());
    fireAt(fromCannon(0, 330));
    ASSERT_TRUE(driver->until("Lightning", 1));
    driver->wait(0.1);
    EXPECT_THAT(findNodes("Lightning"), SizeIs(4));
}

TEST_F(PropWeaponTest, ALightningBombGivesUpWhenNoSmallFishIsAbout) {
    open();
    fish* carrier = target(9, {300, 400});
    Lightning::genLightning(GameLayer::s_fishList, carrier, battle()->gameNode,
                            BulletFactory::getBullet(BulletType_Lightning), Lightning::kChainBomb);
    EXPECT_TRUE(carrier->getIsCatched());
}

TEST_F(PropWeaponTest, TheLaserStaysArmedThroughRefusalsAndThenCatchesAlongItsBeam) {
    open();
    takeProp(msgType_Laser);
    // The first two fish lie on the diagonal through the final aim of (300, 300); the third is off
    // to the left and must escape.
    target(9, fromCannon(200, 200));
    target(9, fromCannon(400, 400));
    target(9, fromCannon(-200, 300));

    driver->tap(fromCannon(-200, 50));
    driver->step();
    EXPECT_FALSE(global().laserFiring) << "too low";
    player().goldCount = 0;
    driver->tap(fromCannon(300, 300));
    driver->step();
    EXPECT_FALSE(global().laserFiring) << "no coins";
    driver->tap(fromCannon(300, 300));
    driver->step();
    EXPECT_FALSE(global().laserFiring) << "too soon";

    // The refused recoil must not be what is charged.
    cannon()->stopAllActions();
    // The gold goes back to kCoins before the shot that counts, since expectNormalCannonAgain()
    // measures the balance against it.
    player().goldCount = kCoins;
    driver->tap(fromCannon(300, 300));
    driver->wait(0.5);
    EXPECT_EQ(caughtFish(), 2);
    expectNormalCannonAgain();
    EXPECT_THAT(GameLayer::s_propBulletList, IsEmpty());
}

TEST_F(PropWeaponTest, ASwitchPutsAnUnfiredPropBackAmongThePickUps) {
    open();
    takeProp(msgType_Torpedo);
    cannon()->changeToLevel(1);
    driver->step();
    EXPECT_THAT(findNodes("PropYuLei"), IsEmpty());
    driver->wait(2.5);
    EXPECT_THAT(findNodes("PropYuLei"), SizeIs(1));

    // The lightning displaces the torpedo, and the special cannon then displaces the lightning.
    // The torpedo went back first, so it is armed first and the lightning waits behind it.
    cannon()->handoffLighning(cannon()->parent());
    driver->wait(1);
    EXPECT_THAT(findNodes("PropYuLei"), IsEmpty());
    takeSpecial(CannonType_SpeSpread);
    driver->wait(2);
    EXPECT_THAT(findNodes("PropLightning"), IsEmpty());
    EXPECT_EQ(global().currentProp, msgType_Torpedo);
    ASSERT_EQ(queues::hudPickUps->size(), 1);
    EXPECT_EQ(queues::hudPickUps->peek()->getMesType(), msgType_Lightning);

    // The special cannon that comes back after the shot must not hold up the next pick-up.
    driver->tap(fromCannon(0, 200));
    driver->wait(5);
    EXPECT_EQ(global().currentProp, msgType_Lightning);
    EXPECT_EQ(queues::hudPickUps->size(), 0);
}

TEST(PathL, AnswersWholeDegreesWithRightAs360) {
    // The acute angle is cut to whole degrees and then folded into its quadrant: 53.13 becomes 53,
    // which gives 180 - 53 = 127, 180 + 53 = 233 and 360 - 53 = 307. An offset of 0.9 counts as
    // none.
    const std::pair<Point, float> cases[] = {{{10, 0}, 360}, {{0, 10}, 90},    {{-10, 0.9}, 180}, {{0.9, -10}, 270},
                                             {{10, 10}, 45}, {{-30, 40}, 127}, {{-30, -40}, 233}, {{30, -40}, 307}};
    for (const auto& [to, degrees] : cases) EXPECT_EQ(PathL::getRotate(0, 0, to.x, to.y), degrees);
}

// Single precision: in double these are 1, 359, 181, 179, 57 and 237 degrees.
TEST(PathL, WorksInSinglePrecision) {
    // The angle of (315, 11) lies a hair below 2 degrees. Single precision rounds it up to 2,
    // while double keeps it below and the cut then leaves 1.
    const std::pair<Point, float> cases[] = {{{315, 11}, 2},    {{630, -22}, 358}, {{-630, -22}, 182},
                                             {{-315, 11}, 178}, {{598, 957}, 58},  {{-598, -957}, 238}};
    for (const auto& [to, degrees] : cases)
        EXPECT_EQ(PathL::getRotate(0, 0, to.x, to.y), degrees) << to.x << ", " << to.y;
}

}  // namespace
}  // namespace tide7
