/*
 * Drives the cannon by direct aims and by scripted touches, and checks when a shot leaves, what it
 * costs and how the level changes. Results are read from the bullet list, the player's coins and
 * the rows the driver reports. Coins are taken later than the shell appears, so the waits between
 * a shot and a check on the balance are part of what is tested.
 */
#include <functional>

#include "objects/CannonManager.h"
#include "tests/Classes/objects/ShootingRange.h"

namespace tide7 {
namespace {

using CannonTest = ShootingRange;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(CannonTest, ChargesAShotAtTheEndOfItsRecoilAndKeepsItsInterval) {
    open(3);
    fireAt({600, 400});
    driver->wait(0.15);
    fireAt({600, 400});
    EXPECT_THAT(GameLayer::s_bulletList, SizeIs(1));
    // The shell is already out but not yet paid for. Half the 0.3 second wait has passed, so the
    // second aim was refused.
    EXPECT_EQ(player().goldCount, kCoins);
    driver->wait(0.15);
    EXPECT_EQ(player().goldCount, kCoins - 150 * global().coinMultiple);
    fireAt({600, 400});
    EXPECT_THAT(GameLayer::s_bulletList, SizeIs(2));
}

// A change of level or of cannon under held fire, as when the coins fall short, a prop weapon has been used or a mode
// lends a special cannon, leaves the cannon firing once an interval, not once for each wait begun before the change.
TEST_F(CannonTest, HeldFireKeepsItsIntervalThroughAChange) {
    const struct {
        const char* what;
        std::function<void()> make;
        int cost;
        int shotsInTwoSeconds;  // one an interval, counted in whole steps
    } changes[] = {
        {"a level", [] { cannon()->changeToLevel(1); }, 50, 24},
        {"a special cannon", [this] { takeSpecial(CannonType_SpeBouncy); }, 500, 4},
    };
    open();
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        // The touch stays down across the change, so firing goes on without a new aim until the
        // "up" below.
        ASSERT_TRUE(play("down 480 400\nwait 0.3"));
        change.make();
        ASSERT_TRUE(play("wait 1"));
        const std::int64_t coins = player().goldCount;
        ASSERT_TRUE(play("wait 2"));
        // Coins spent stand for shots fired: 24 shots of 50 use 1200 times the coin multiple.
        // Waits left over from before the change would push the number well beyond the one shot of
        // tolerance.
        EXPECT_NEAR((coins - player().goldCount) / (change.cost * global().coinMultiple), change.shotsInTwoSeconds, 1);
        ASSERT_TRUE(play("up\nwait 1"));
    }
}

TEST_F(CannonTest, RefusesALowAimAndAnAimAtItselfUnlessShotsAreFree) {
    open();
    // The aims are about 13 degrees above level, slightly below level, and a point with no
    // direction at all.
    for (const Point offset : {Point(300, 70), Point(-300, -10), Point(0, 0)}) {
        fireAt(fromCannon(offset.x, offset.y));
        driver->wait(0.5);
    }
    EXPECT_THAT(GameLayer::s_bulletList, IsEmpty());
    global().freeShots = true;
    fireAt(fromCannon(300, 70));
    driver->wait(0.5);
    EXPECT_THAT(GameLayer::s_bulletList, SizeIs(1));
    EXPECT_EQ(player().goldCount, kCoins);
}

TEST_F(CannonTest, DropsToALevelThatTheCoinsCoverAndThenOffersCoins) {
    open(5);
    // Enough for a shot of 100 at level 2, too little for 150 at level 3, so the drop from 5
    // passes over two levels.
    player().goldCount = 120 * global().coinMultiple;
    fireAt({600, 400});
    driver->wait(1);
    EXPECT_THAT(GameLayer::s_bulletList, IsEmpty());
    EXPECT_EQ(driver->row(302), "2");

    // Level 1 has nothing below it to drop to, which leaves the offer of coins as the way out.
    cannon()->changeToLevel(1);
    driver->wait(0.6);
    player().goldCount = 0;
    fireAt({600, 400});
    driver->wait(0.3);
    const TopLayer* hud = GameTools::getTopLayer();
    EXPECT_TRUE(hud->childByTag(kTagGiftDialog) || hud->childByTag(kTagPrompt));
    EXPECT_FALSE(global().coinShortDialogArmed);
}

TEST_F(CannonTest, LevelsAreARingWithTheSpecialCannonBetweenItsEnds) {
    open(6);
    ASSERT_TRUE(play("tap btn_AddCallBack\nwait 1\nexpect row 302 1\ntap btn_SubCallBack\nwait 1\nexpect row 302 6"));
    takeSpecial(CannonType_SpeBouncy);
    ASSERT_TRUE(play("expect row 511 54\ntap btn_AddCallBack\nwait 1\nexpect row 302 1\nexpect row 511 1"));
    ASSERT_TRUE(play("tap btn_SubCallBack\nwait 1\nexpect row 511 54"));
    EXPECT_EQ(cannon()->getScore(), 500 * global().coinMultiple);
}

TEST_F(CannonTest, UnlocksForCoinsOrThroughTheHost) {
    open();
    CannonManager* manager = CannonManager::instance();
    player().unlockedCannon = 3;
    player().goldCount = 250;
    manager->unlockNextCannon(3);
    driver->wait(3);
    EXPECT_EQ(driver->row(303), "4");
    EXPECT_EQ(player().goldCount, 50) << "the award is only shown";

    player().unlockedCannon = 2;
    // The 50 coins left over from the first unlock are still the balance here, and the row stays
    // at 2.
    manager->unlockNextCannon(2);
    EXPECT_EQ(driver->row(303), "2");

    player().unlockedCannon = 6;
    manager->unlockNextCannon(6);
    EXPECT_TRUE(driver->hostWasCalled("startPay", "26"));
    player().unlockedCannon = 9;
    // At 9 there is no next cannon, and callers get null.
    EXPECT_EQ(manager->getNextCannonDomain(), nullptr);
}

}  // namespace
}  // namespace tide7
