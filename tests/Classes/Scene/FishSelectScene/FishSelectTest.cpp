/*
 * Plays the fish picker in a launched game and checks the manager behind it: what it draws, skips,
 * unlocks and saves. The saved rows are handed over as launch arguments, and the manager is then
 * asked directly or the screen is played with taps. The manager is one shared instance, so its
 * state carries from step to step within a test. Saved rows count the kinds from 0, while the
 * manager and the nodes count them from 1.
 */
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "engine/render/DigitLabel.h"
#include "tests/driver/GameTest.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/LayoutBuilderUtil.h"

namespace tide7 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class FishSelectTest : public GameTest {
protected:
    static FishSelectManager& fishes() { return *FishSelectManager::instance(); }

    void load(const std::string& arguments = "") { launchToMenu("--row 1100=1 " + arguments); }

    void openPicker(const std::string& arguments = "") {
        load(arguments);
        LayoutBuilderUtil::replaceScene(LAYOUT_ID_FISH_SELECT);
        ASSERT_TRUE(play("until FishSelectLayer"));
    }
};

TEST_F(FishSelectTest, EachGroundDrawsTwelveOpenKinds) {
    load();
    // The loop counts in the game's own current ground, because init draws for that ground.
    for (global().curMap = 0; global().curMap < kGrounds; ++global().curMap) {
        fishes().init();
        const std::vector<FishType> kinds = fishes().getSelectedFishList();
        EXPECT_THAT(kinds, testing::AllOf(testing::SizeIs(12), Contains(1)));
        for (const int shut : {2, 5, 7, 10, 11, 14, 16, 18, 21, 24, 26, 28, 30, 31, 32})
            EXPECT_THAT(kinds, Not(Contains(shut)));
    }
    // After the loop the ground would be kGrounds, one past the last, so it is set back.
    global().curMap = 0;
}

TEST_F(FishSelectTest, DamagedEntriesOfTheSavedRowsAreSkipped) {
    // The last number of row 521 is the ground. Of the rest, 0 and 8 stand for kinds 1 and 9,
    // while 31 would be kind 32, which is shut.
    load(
        "--row 521=[0,-1,31,4000,8,2] --row "
        "'600=[[null,9,6,1],[null,-1,6,1],[null,2,31,0],[null,2,-5,1],7,[null,2,13,1]]'");
    EXPECT_THAT(fishes().getSelectedFishList(), ElementsAre(1, 9));
    fishes().init();
    EXPECT_EQ(fishes().targetCount(), 12);
    EXPECT_EQ(fishes().stateOf(7), FishState_ForSale);
    // The 13 in the last entry of row 600 is kind 14; it counts although a bare 7 comes before it.
    EXPECT_EQ(fishes().stateOf(14), FishState_Available);

    // A ground that does not exist, an object, a broken array and an empty one each leave the
    // choice read before in place.
    for (const char* text : {"[3,4,99]", "{\"a\":1}", "[3,", "[]"}) {
        fishes().lastStateVec = text;
        fishes().readLastFishVec();
        EXPECT_THAT(fishes().getSelectedFishList(), ElementsAre(1, 9)) << text;
    }
}

TEST_F(FishSelectTest, AnUnlockDisplacesTheNearestWeakerKindAndOnlyPurchasesLast) {
    load("--row 521=[5,26,2]");
    fishes().init();
    player().level = 19;
    fishes().checkAndUnlockFishByLevel();
    EXPECT_EQ(fishes().stateOf(11), FishState_Active);
    // At level 19 kind 28 is still shut, and its state is the plain number 20.
    EXPECT_EQ(fishes().stateOf(28), 20);

    fishes().unlockFish(28, -1);
    EXPECT_EQ(fishes().stateOf(27), FishState_Available);
    EXPECT_FALSE(fishes().isBuy(26));
    fishes().unlockFish(26, -1);
    EXPECT_TRUE(fishes().isBuy(26));

    fishes().clearVec();
    // In the row 25 is kind 26, which was bought; 27 would be kind 28, which was only unlocked.
    EXPECT_THAT(driver->row(DB_ID_SELECTED_FISH),
                testing::Optional(testing::AllOf(testing::HasSubstr(" 25,"), Not(testing::HasSubstr(" 27,")))));
}

TEST_F(FishSelectTest, ThePickerTopsUpAndSavesOnlyOnEntering) {
    openPicker("--row 521=[3,5,2]");
    EXPECT_EQ(fishes().activeCount(), 12);

    // Kind 2 is locked and kind 1 always active, so only the tap on kind 4 counts: 12 becomes 11.
    ASSERT_TRUE(play("tap fish2\ntap fish1\ntap fish4"));
    EXPECT_EQ(fishes().activeCount(), 11) << "locked and always active kinds stay as they are";
    const Point six = centerOf(findNode("fish6"));
    ASSERT_TRUE(play(formatText("down %d %d\nmove %d %d\nup", int(six.x), int(six.y), int(six.x) - 60, int(six.y))));
    EXPECT_EQ(fishes().stateOf(6), FishState_Active) << "a drag is no tap";
    // The row still holds the old choice; it is the Enter button that saves the new one.
    EXPECT_EQ(driver->row(DB_ID_LAST_FISH_LIST), "[3,5,2]");

    ASSERT_TRUE(play("tap btn_Enter\nuntil TopLayer"));
    EXPECT_THAT(fishes().getSelectedFishList(), testing::AllOf(testing::SizeIs(11), Not(Contains(4))));
}

TEST_F(FishSelectTest, TheCounterKeepsItsPlaceBesideTheSlash) {
    openPicker();
    // Nine is one digit where twelve was two. Kind 1 ignores its tap, and the loop simply goes on
    // to the next kind.
    for (int kind = 1; fishes().activeCount() > 9; ++kind) {
        if (fishes().stateOf(kind) == FishState_Active) {
            ASSERT_TRUE(play(formatText("tap fish%d", kind)));
        }
    }
    const Node* slash = findNode("slash");
    std::vector<Rect> figures;
    for (const Node* child : slash->parent()->children()) {
        if (dynamic_cast<const DigitLabel*>(child)) figures.push_back(child->boundingBox());
    }
    ASSERT_EQ(figures.size(), 2U);
    const Rect line = slash->boundingBox();
    // The left figure must end 5 before the slash, however few digits it has.
    EXPECT_FLOAT_EQ(figures[0].right(), line.x - 5) << "9 active";
    EXPECT_FLOAT_EQ(figures[1].x, line.right() + 5);
}

TEST_F(FishSelectTest, AKindForSaleLeadsToTheShopAndBack) {
    openPicker();
    // The row of fish is first dragged 300 to the left, and the finger rests before it lifts.
    EXPECT_TRUE(play("down 800 250\nmove 500 250\nwait 0.5\nup\nwait 1\ntap fish7\nuntil ShopLayer 1\nwait 1"));
    EXPECT_TRUE(play("back\nuntil FishSelectLayer 2\nback\nuntil MapLayer 1"));
}

}  // namespace
}  // namespace tide7
