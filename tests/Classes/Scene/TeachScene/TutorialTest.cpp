/*
 * Plays the tutorial from the saved step in row 1300 and checks its fingers, help pages and touch
 * mask, and the hints that come after it. load() launches the game as far as the main menu,
 * enterBattle() begins a game in which the tutorial goes on, and leaveForAnEmptyScene() takes the
 * battle away. The step and the finished mark in row 1301 are saved as the player moves on, so
 * tests read them to see where the tutorial stands.
 */
#include "Scene/GameScene/TopLayer.h"
#include "Scene/TeachScene/OptionalGuideManager.h"
#include "Scene/TeachScene/QZMaskLayer.h"
#include "Scene/TeachScene/TeachFinger.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/driver/GameTest.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "widgets/DialogLayer.h"

namespace tide7 {
namespace {

class TutorialTest : public GameTest {
protected:
    void load(const std::string& options) {
        launch(options);
        ASSERT_TRUE(play("until MainMenuLayer 30"));
    }
    void enterBattle() {
        global().startGame(false);
        driver->step(2);
    }
    void leaveForAnEmptyScene() {
        Director::instance()->replaceScene(Scene::create());
        driver->step(2);
    }
    // Waits for the finger, and answers where its tip rests.
    Point awaitFinger() {
        // The tip lies 30 further in x and 30 less in y than the finger's position: a finger at
        // (200, 300) points at (230, 270). Without a finger the failure is recorded and the origin
        // answered, since ASSERT cannot be used in a function that returns a value.
        const Node* finger = driver->until("TeachFinger");
        EXPECT_TRUE(finger);
        return finger ? finger->position() + Point(30, -30) : Point();
    }

    // Bound before load() launches the game, so the tests rely on both managers staying the same
    // objects through the launch and the changes of scene.
    TeachFlowManager& tutorial = *TeachFlowManager::instance();
    OptionalGuideManager& hints = *OptionalGuideManager::instance();
};

TEST_F(TutorialTest, TheLessonsCanBePlayedByFollowingTheFinger) {
    load("--row 1300=1");
    enterBattle();
    const Point smallFish = awaitFinger();
    driver->tap(smallFish + Point(100, 0));
    EXPECT_FALSE(tutorial.getIsFire()) << "a tap outside the hole was let through";
    driver->tap(smallFish);
    driver->wait(2.5);
    const std::int64_t firstCatch = player().catchCoinTotal;
    EXPECT_GT(firstCatch, 0);

    awaitFinger();
    ASSERT_TRUE(play("tap btn_Add\nwait 0.5\ntap btn_Add\nwait 0.5"));
    EXPECT_EQ(player().cannonLevel, 4);
    driver->tap(awaitFinger());
    driver->wait(2.5);
    EXPECT_GT(player().catchCoinTotal, firstCatch);

    // The press is held until the help page comes, and released only then. The saved step goes
    // from 2 straight to 7.
    ASSERT_TRUE(
        play("until TeachFinger 30\nexpect row 1300 2\ndown 480 320\nuntil GiftLayer 12.1\nup\nexpect row 1300 7"));
    EXPECT_FALSE(findNode<TeachFinger>());
}

TEST_F(TutorialTest, TheHelpPagesFollowOneAnother) {
    load("--row 1300=3");
    enterBattle();
    const int diamonds = player().diamondCount;
    for (const char* step : {"3", "4", "5", "6", "7"}) {
        ASSERT_TRUE(play("until GiftLayer\nwait 1"));
        EXPECT_EQ(driver->row(1300), step);
        ASSERT_TRUE(play("tap btn_closeCallBack"));
    }
    EXPECT_EQ(driver->row(1301), "1");
    // Closed, the shop's page opens no shop, and the novice gift gives nothing.
    EXPECT_FALSE(findNode("ShopLayer"));
    EXPECT_EQ(player().diamondCount, diamonds);
}

// The skip button is drawn behind a help page, so a tap on it belongs to the page.
TEST_F(TutorialTest, AHelpPageOverTheSkipButtonTakesItsTaps) {
    load("--row 1300=3");
    enterBattle();
    ASSERT_TRUE(play("until GiftLayer\nwait 1"));
    const Node* skip = findNode("btn_skipCallBack");
    ASSERT_TRUE(skip);
    // position() is relative to the parent, which therefore converts it. The tap goes to that
    // point of the screen and reaches whatever is in front.
    driver->tap(skip->parent()->toWorld(skip->position()));
    driver->step(2);
    EXPECT_EQ(driver->row(1300), "3");
    EXPECT_TRUE(findNode("GiftLayer"));
}

TEST_F(TutorialTest, LeavingAtAnyStepLocksNothing) {
    load("");
    leaveForAnEmptyScene();
    // A static shared by the dialogs. Read here on an empty scene, it must be the same after each
    // abandoned step.
    const int priority = DialogLayer::touchProperty;
    for (int step = 1; step <= 8; ++step) {
        tutorial.setNextTeachStep(static_cast<TeachFlowManager::kTeachStep>(step));
        enterBattle();
        // The firing steps get longer, so that they are left in the middle of the lesson and not
        // just at its start.
        driver->wait(step <= TeachFlowManager::kTeachStep_ContinueFire ? 7.5 : 0.2);
        leaveForAnEmptyScene();
        const int index = tutorial.getIndex();
        // Longer than the 12.1 seconds allowed for the held shot, so that a timer left behind by
        // the scene would show itself by moving the step.
        driver->wait(13);
        EXPECT_EQ(tutorial.getIndex(), index) << step;
        EXPECT_EQ(DialogLayer::touchProperty, priority) << step;
    }
    enterBattle();
    EXPECT_TRUE(play("tap btn_skipCallBack\nuntil GiftLayer\nwait 1\ntap btn_noviceCallBack\nexpect row 1301 1"));
}

TEST_F(TutorialTest, TheMaskLetsThroughWhatBeginsInTheSquareAroundItsHole) {
    load("--size 1440x960");
    leaveForAnEmptyScene();
    ASSERT_FLOAT_EQ(GameTools::instance()->fitInScale, 1.5f);
    Scene* scene = Director::instance()->runningScene();
    int presses = 0;
    // Fills the screen under the mask, so each tap that is let through counts one press.
    addButton(scene, MenuItem::createInvisible({1440, 960}, {"below", [&presses] { ++presses; }})).at(720, 480);
    QZMaskLayer* mask = scene->add(QZMaskLayer::create());
    mask->setStencilPosition(scene, {720, 480});
    // 60 points wide on this screen. Its edge is inside, and so is a corner outside the round hole.
    mask->setStencilScale({40, 40});
    const auto tap = [&](Point where) {
        driver->tap(where);
        return mask->getIsTouchedStencil();
    };
    // Half the width is 30, so the square runs from 690 to 750 in x and from 450 to 510 in y. The
    // second point is about 42 from the middle, outside the circle but inside the square.
    for (const Point inside : {Point(750, 480), Point(690, 451)}) EXPECT_TRUE(tap(inside)) << inside.x;
    EXPECT_FALSE(tap({751, 480}));
    EXPECT_EQ(presses, 2);

    mask->hideStencil();
    EXPECT_FALSE(tap({720, 480}));
    EXPECT_FALSE(tap({0, 0}));
    EXPECT_EQ(presses, 2);
}

TEST_F(TutorialTest, AHintShowsOnceAndOneAtATime) {
    // Row 1101 lists the hints already shown. A refused hint is not entered: 1 is missing from the
    // list at the end, and 4 can still be shown after its first refusal.
    load("--row 1101=[2]");
    EXPECT_FALSE(hints.createDialogById(3, 1)) << "during the tutorial";
    tutorial.setIsOverTeach(1);
    EXPECT_FALSE(hints.createDialogById(1, 1)) << "on the first launch";
    EXPECT_FALSE(hints.createDialogById(2, 1)) << "shown in an earlier run";

    Director::instance()->runningScene()->addChild(hints.createDialogById(3, 1));
    // A bubble lives about 5 seconds: at 4.9 it still bars another, and at 5.1 it is gone, so that
    // hint 3 is then refused for its own sake.
    driver->wait(4.9);
    EXPECT_FALSE(hints.createDialogById(4, 1)) << "beside another";
    driver->wait(0.2);
    EXPECT_FALSE(hints.createDialogById(3, 1)) << "twice";

    Director::instance()->runningScene()->addChild(hints.createDialogById(4, 1));
    leaveForAnEmptyScene();
    // The last bubble went before its time was over, so its removal must free the place. This hint
    // enters the row although it is never added to a scene.
    EXPECT_TRUE(hints.createDialogById(5, 1)) << "after a bubble went with its parent";
    EXPECT_EQ(driver->row(1101), "[ 2, 3, 4, 5 ]");
}

// The bubble that ends the tutorial rises from the pause button, and the novice panel above it comes in at once.
class TheLastTutorialHint : public TutorialTest, public testing::WithParamInterface<const char*> {};

TEST_P(TheLastTutorialHint, LeavesTheNovicePanelInSight) {
    constexpr int kTagNovicePanel = 203;
    load(GetParam());
    ASSERT_TRUE(
        play("wait 2\ntap btn_startCallBack\nuntil MapLayer\nwait 1.5\ntap ground2\nuntil GiftLayer 20\nwait 1\n"
             "tap btn_noviceCallBack\nuntil OptionalGuide\nwait 0.6"));
    // Carries the node's own rectangle to the screen, so that its scale and its parents' positions
    // are counted.
    const auto onScreen = [](const Node* node) { return node->toWorldTransform().apply(Rect({}, node->size())); };
    const Node* bubble = findNode<OptionalGuide>();
    const Node* panel = global().topLayer->my_NodeDown->childByTag(kTagNovicePanel);
    ASSERT_TRUE(bubble && panel);
    // The full scale shows that the bubble has finished growing, so the rectangle compared is its
    // final one.
    EXPECT_FLOAT_EQ(bubble->scaleX(), 1.2f);
    EXPECT_FALSE(onScreen(bubble).intersects(onScreen(panel)));
}

// Shapes of 1.5, about 2.2 and 1.33 to 1, the widest in Chinese.
INSTANTIATE_TEST_SUITE_P(, TheLastTutorialHint,
                         testing::Values("--size 960x640", "--size 1422x640 --lang zh", "--size 1024x768"));

TEST_F(TutorialTest, EveryFingerAndBubbleHasItsPicturesAndTexts) {
    load("--lang zh");
    for (int kind = 0; kind <= 4; ++kind) {
        EXPECT_EQ(TeachFinger::create(static_cast<TeachFinger::kFingerType>(kind))->children().size(),
                  kind < 4 ? 2u : 0u);
    }
    for (const int id : {1, 3, 4}) EXPECT_TRUE(hints.createEADialogByID(id, OptionalGuide::kBlueVariant, 1));
}

}  // namespace
}  // namespace tide7
