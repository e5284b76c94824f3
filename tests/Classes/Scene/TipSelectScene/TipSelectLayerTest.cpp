/*
 * Drives the selection screen of a running battle by scripted taps and checks what each of its
 * three pages does to the player's diamonds, saved rows and fish choice. A test enters a battle
 * with chosen database rows, opens the screen at a tab, brings a button into view and taps it,
 * then compares the globals and managers with the saved rows. A purchase leaves a dialog over the
 * screen, which has to be dismissed before the next tap.
 */
#include "Scene/TipSelectScene/TipSelectLayer.h"

#include "Scene/ShopScene/ShopManager.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/SeaTest.h"
#include "util/DBTools.h"

namespace tide7 {
namespace {

using testing::Contains;
using testing::Not;

class TipSelectLayerTest : public SeaTest {
protected:
    // The fatal assertion leaves just this helper, so a failed script is reported but the calling
    // test goes on.
    void open(const std::string& tab) { ASSERT_TRUE(play("tap btn_TipSel\nwait 0.3\ntap " + tab)); }

    static ScrollView* shelves() { return dynamic_cast<ScrollView*>(findNode("selScrollView")); }
    // The node must exist and be a menu item: the result of the search is dereferenced unchecked,
    // and a wrong type throws from the reference cast.
    static bool isEnabled(std::string_view name) { return dynamic_cast<MenuItem&>(*findNode(name)).isEnabled(); }
    static bool isCovered() { return findNode("TipLayer") || findNode("GiftLayer"); }

    // Scrolls to a button first.
    void tap(const std::string& name) {
        const Node* button = findNode(name);
        ASSERT_NE(button, nullptr) << name;
        // Shifts the content by the button's distance from the middle. A button centred at x 800
        // moves the offset by 480 - 800 = -320, which brings it to x 480.
        shelves()->scrollTo(shelves()->contentOffset() + Point(kMiddle.x - centerOf(button).x, 0), 0);
        ASSERT_TRUE(play("wait 0.1\ntap " + name + "\nwait 0.3"));
    }

    void dismissTip() {
        ASSERT_TRUE(isCovered());
        // The dialogs are taken off the tree directly, without pressing their buttons, and one
        // step lets the game run on without them.
        for (const char* dialog : {"TipLayer", "GiftLayer"}) {
            if (Node* tip = findNode(dialog)) tip->removeFromParent();
        }
        driver->step();
    }
};

// Nine grounds and five cannons on shelves of 210, the fish two to a shelf of 201.
TEST_F(TipSelectLayerTest, EachPageIsARowOfShelves) {
    enter();
    // Twenty-seven kinds have figures.
    const std::pair<const char*, Size> pages[] = {
        {"btn_map", {1890, 350}}, {"btn_fish", {201 * 14, 371}}, {"btn_cannon", {1050, 350}}};
    open("btn_map");
    for (const auto& [tab, extent] : pages) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(play(std::string("tap ") + tab + "\nwait 0.2"));
        EXPECT_FALSE(isEnabled(tab)) << "the current page's tab";
        EXPECT_EQ(findNode(tab)->z(), 3);
        EXPECT_EQ(shelves()->container()->size(), extent);
    }
}

TEST_F(TipSelectLayerTest, AGroundIsBoughtOnceAndThenPlayed) {
    enter("--row 306=250");
    open("btn_map");
    for (const char* shut : {"groundButton2", "groundButton1", "groundButton3"}) EXPECT_FALSE(isEnabled(shut)) << shut;

    tap("groundButton6");
    dismissTip();
    // 250 - 200 = 50, read from the saved row, so the purchase has reached the database and not
    // just memory.
    EXPECT_EQ(driver->row(DB_ID_DIAMONDS), "50");
    EXPECT_EQ(player().mapUnlockList[mapType_Goo - mapType_Newf], 1);

    tap("groundButton0");
    dismissTip();
    EXPECT_EQ(player().diamondCount, 50);
    EXPECT_EQ(player().mapUnlock, 0) << "too dear";

    // The same button that bought the ground now starts it, so the diamonds must stay at 50.
    tap("groundButton6");
    EXPECT_EQ(global().curMap, mapType_Goo);
    EXPECT_EQ(FishSelectManager::instance()->lastMapId, mapType_Goo);
    EXPECT_EQ(player().diamondCount, 50);
    EXPECT_EQ(global().tipSelectLayer, nullptr);
}

TEST_F(TipSelectLayerTest, ASwipeNeverBuysNorDoesATapBesideTheView) {
    enter("--row 306=500");
    open("btn_map");
    const auto at = [](Point point) { return formatText("%d %d\n", int(point.x), int(point.y)); };
    // The button travels with the finger, which lifts on it.
    const Point price = centerOf(findNode("groundButton0"));
    // The finger drags 60 points left in two moves. Since the button follows, the release is over
    // it, and only the drag tells this from a tap.
    ASSERT_TRUE(
        play("down " + at(price) + "move " + at(price - Point(30, 0)) + "move " + at(price - Point(60, 0)) + "up"));
    EXPECT_LT(shelves()->contentOffset().x, 0);

    shelves()->setContentOffset({0, 0});
    const Point beside = centerOf(findNode("groundButton4")) - Point(40, 0);
    // Makes sure that the point is outside the view, or the tap would prove nothing.
    ASSERT_FALSE(shelves()->containsWorldPoint(beside));
    ASSERT_TRUE(play("tap " + at(beside)));
    EXPECT_EQ(player().diamondCount, 500);
    EXPECT_FALSE(isCovered());
}

TEST_F(TipSelectLayerTest, TheChoiceStaysWithinTheTargetAndCountsOnceConfirmed) {
    enter();
    FishSelectManager* fishes = FishSelectManager::instance();
    open("btn_fish");
    const auto first = [&](FishState state) {
        // Kinds count from 1 and the vector from 0, so index 0 gives kind 1. With no match the
        // result is one more than the last kind.
        return static_cast<int>(std::ranges::find(fishes->selectedVec, state) - fishes->selectedVec.begin()) + 1;
    };
    const int spare = first(FishState_Available);
    const int chosen = first(FishState_Active);

    // The target is already met, so a further tick is refused until the chosen kind is unticked
    // below.
    tap("fishButton" + toString(spare));
    EXPECT_EQ(fishes->stateOf(spare), FishState_Available);
    EXPECT_EQ(findNode("selectedNumLabel")->actionCount(), 1) << "the full counter protests";
    tap("fishButton" + toString(chosen));
    tap("fishButton1");
    EXPECT_TRUE(showsText("Anchovy: ")) << "the English colon";
    EXPECT_EQ(fishes->activeCount(), 11) << "kind 1 is always active";
    tap("fishButton" + toString(spare));
    // The tick is pending: the list of selected fish changes only after the confirming button
    // below.
    EXPECT_THAT(fishes->getSelectedFishList(), Not(Contains(spare)));

    ASSERT_TRUE(play("tap btn_fishchangeCallBack\nexpect row 528 1"));
    EXPECT_THAT(fishes->getSelectedFishList(), testing::AllOf(Contains(spare), Not(Contains(chosen))));
    EXPECT_EQ(findNode("TipSelectLayer"), nullptr);
}

TEST_F(TipSelectLayerTest, ABoughtFishIsTickedWhereThePageStands) {
    enter("--row 306=1000");
    open("btn_fish");
    // Read from the shop's own table, so the test does not depend on a fixed price.
    const int price = ShopManager::getShopDomainByValue(ShopManager::instance()->fishMap, 26)->diamondPrice;
    tap("fishButton26");
    dismissTip();
    EXPECT_EQ(driver->row(DB_ID_DIAMONDS), toString(1000 - price));
    EXPECT_THAT(driver->row(DB_ID_SELECTED_FISH), testing::Optional(testing::HasSubstr("null, 8, 25, 1")));
    // The offset is still scrolled after the purchase. A page opened anew starts at 0, as the
    // change of tabs below shows.
    EXPECT_LT(shelves()->contentOffset().x, 0);

    tap("fishButton26");
    EXPECT_EQ(FishSelectManager::instance()->stateOf(26), FishState_Available) << "now a check box";
    EXPECT_EQ(player().diamondCount, 1000 - price);

    ASSERT_TRUE(play("tap btn_cannon\ntap btn_fish"));
    EXPECT_EQ(shelves()->contentOffset().x, 0);
}

TEST_F(TipSelectLayerTest, ARentedCannonIsEquippedAndCountsDown) {
    enter("--row 306=109");
    open("btn_cannon");
    tap("cannon10");
    EXPECT_FALSE(isEnabled("btn_hourRent")) << "not offered";

    tap("cannon7");
    EXPECT_EQ(findNode("cannonButton7"), nullptr);
    // The three taps together cost 109 - 29 = 80 diamonds and leave 21600 in the saved times,
    // which is six hours in seconds.
    ASSERT_TRUE(play("tap btn_hourRent\ntap btn_dayRent\ntap btn_hourRent"));
    dismissTip();
    EXPECT_EQ(driver->row(DB_ID_DIAMONDS), "29");
    EXPECT_THAT(driver->row(DB_ID_SPE_CANNON_TIMES), testing::Optional(testing::HasSubstr("0, 21600, 0")));

    tap("cannonButton7");
    EXPECT_EQ(global().currentProp, msgType_SpeSpread);
    ASSERT_TRUE(play("wait 1"));
    open("btn_cannon");
    EXPECT_FALSE(isEnabled("cannonButton7"));
    global().speCannonSeconds[1] = 100;
    // 100 seconds would read 00:01:40. After a second or more of counting the text begins with
    // 00:01:3, so a clock that stands still fails.
    EXPECT_TRUE(play("wait 1.5\nexpect text 00:01:3"));
}

}  // namespace
}  // namespace tide7
