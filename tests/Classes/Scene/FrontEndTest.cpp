/*
 * Launches the game with chosen saved rows, channel, host switches and server states, and checks
 * what loading, the menu, the ring of grounds and the pages opened from them make of it. A test
 * sets its launch options first, because loading reads them; what it changes in the shared state
 * afterwards has to be in place before the screen or message that uses it. Screens are then played
 * through short scripts of taps and waits, and judged by the nodes, texts, saved rows and host
 * calls that result. The parameterized suites repeat one launch with different options, mostly on
 * both sides of a limit.
 */
#include "Scene/ContactScene/ContactScreen.h"
#include "Scene/DailyScene/DailyManager.h"
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/GameScene/SmallGame.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/HelpScene/HelpLayer.h"
#include "Scene/LoadingScene/LoadingLayer.h"
#include "Scene/MainMenuScene/MainMenuLayer.h"
#include "Scene/MapScene/MapLayer.h"
#include "Scene/ServiceScene/ServiceLayer.h"
#include "Scene/TaskScene/DailyTaskManager.h"
#include "Scene/TaskScene/TaskManager.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "objects/CannonManager.h"
#include "tests/driver/GameTest.h"
#include "util/DbId.h"
#include "util/Global.h"
#include "util/SupportContacts.h"
#include "widgets/DialogLayer.h"

namespace tide7 {
namespace {

class FrontEnd : public GameTest {
protected:
    // A failed assertion in here ends only this helper, not the test that called it, so the
    // failure is recorded and the test runs on.
    void toRing(const std::string& options = "") {
        launchToMenu(options);
        ASSERT_TRUE(play("tap btn_start\nuntil MapLayer\nwait 0.1"));
    }
    // The step lets the game run once with the new scene before a test looks for its nodes.
    void push(Scene* scene) {
        Director::instance()->pushScene(scene);
        driver->step();
    }
    // Puts the notice board on the menu without its button. The menu must be open, and what the
    // board is to show must be set before.
    void openBoard() {
        global().mainMenuLayer->addChild(LayoutBuilderUtil::createLayer(LAYOUT_ID_NOTICE));
        driver->wait(0.2);
    }
    // The three touches follow one another with no step between them; the wait afterwards gives
    // the screen time to settle. The distance is relative to the starting point.
    void drag(Point from, Point by) {
        driver->touch(TouchPhase::Began, from);
        driver->touch(TouchPhase::Moved, from + by);
        driver->touch(TouchPhase::Ended, from + by);
        driver->wait(0.6);
    }
    // The cast is not checked, so the name must be that of a menu item which is on the screen.
    static bool isEnabled(std::string_view button) { return static_cast<MenuItem*>(findNode(button))->isEnabled(); }
};

TEST_F(FrontEnd, ARemoteSwitchIsOpenForItsChannelOrForAll) {
    prepare("--channel pelora");
    // In the second text the channel's own entry is closed, and the entry for all channels opens
    // it nevertheless.
    for (const char* open : {R"({"pelora":"open"})", R"({"pelora":"close","allchannel":"open"})"}) {
        EXPECT_TRUE(LoadingLayer::readJsonSwitch(open)) << open;
    }
    // Shut are the empty text, text that is no JSON object, an object without this channel, and an
    // entry that is not a string.
    for (const char* shut : {"", "open", "{}", R"(["open"])", R"({"ios":"open"})", R"({"pelora":{"a":1}})"}) {
        EXPECT_FALSE(LoadingLayer::readJsonSwitch(shut)) << shut;
    }
}

struct YimaoCase {
    const char* name;
    const char* options;
    // Whether the offer is on after loading.
    bool offered;
    // Row 534 after loading. It starts as 1 in each case.
    const char* bought;
};

// The name printed here becomes the name of the test, so it must be unique in its suite and made
// of letters, digits and underscores.
void PrintTo(const YimaoCase& round, std::ostream* out) {
    *out << round.name;
}

class YimaoOffer : public FrontEnd, public testing::WithParamInterface<YimaoCase> {};

TEST_P(YimaoOffer, OpensAgainForEachNewRound) {
    // Row 1203 holds the text of the round before, which the new state is compared with.
    launchToMenu(std::string(R"(--channel 47316g --row 534=1 --row '1203={"allchannel":"open"}' )") +
                 GetParam().options);
    EXPECT_EQ(global().yimaoGiftOn, GetParam().offered);
    EXPECT_EQ(driver->row(534), GetParam().bought);
}

// The same text as in row 1203 is the same round, and nothing is offered. Another text that is
// open for channel 47316g is a new round, offered although row 534 is still 1. A closed round sets
// row 534 back to 0. Without the getUserType switch even a new round is not offered, and the row
// stays.
INSTANTIATE_TEST_SUITE_P(
    Loading, YimaoOffer,
    testing::Values(
        YimaoCase{"SameRound", R"(--switch getUserType=dovreth --state 'networkGift1.82={"allchannel":"open"}')", false,
                  "1"},
        YimaoCase{"NewRound", R"(--switch getUserType=dovreth --state 'networkGift1.82={"47316g":"open"}')", true, "1"},
        YimaoCase{"RoundClosed", "--switch getUserType=dovreth --state networkGift1.82=close", false, "0"},
        YimaoCase{"OtherCarrier", R"(--state 'networkGift1.82={"47316g":"open"}')", false, "1"}),
    testing::PrintToStringParamName());

// The built-in server answers by the next step, which is before the calendar is read.
TEST_F(FrontEnd, AQuickServerLeavesTheSignInCalendarWhole) {
    constexpr std::int64_t kHour = 3600;
    // Row 309 is a time in milliseconds, while the launch time is in seconds. Thirty hours are
    // more than a day, so the last sign-in falls on an earlier date whatever the hour of the
    // launch.
    launchToMenu("--row '900=[ 2, 2, 0, 0, 0, 0, 0 ]' --row 309=" + std::to_string((kLaunchTime - 30 * kHour) * 1000));
    EXPECT_EQ(DailyManager::instance()->getState(1), DayState_Collected);
    EXPECT_EQ(DailyManager::instance()->getState(2), DayState_Collectable);
}

// Some hosts silence the game for a run, or sound it, without touching the saved settings.
struct HostSoundCase {
    const char* name;
    const char* options;
    // Expected of both the music and the sound.
    bool sounding;
    // The saved music row after the launch; no value means that no row was written.
    std::optional<std::string> saved;
};

void PrintTo(const HostSoundCase& round, std::ostream* out) {
    *out << round.name;
}

class HostSound : public FrontEnd, public testing::WithParamInterface<HostSoundCase> {};

TEST_P(HostSound, HoldsForTheRunOnly) {
    launchToMenu(GetParam().options);
    EXPECT_EQ(player().musicOn, GetParam().sounding);
    EXPECT_EQ(player().soundOn, GetParam().sounding);
    // The setting in memory follows the host, but the saved row must not, or the host's wish would
    // outlast the run.
    EXPECT_EQ(driver->row(DB_ID_MUSIC_ON), GetParam().saved);
}

// In the second case both rows are saved as 0 and the host asks for 1: the game sounds, and the
// row still reads 0. The last case has the same switch as the first, but on a channel whose host
// is not asked.
INSTANTIATE_TEST_SUITE_P(
    Loading, HostSound,
    testing::Values(HostSoundCase{"Silenced", "--channel 20399 --switch isMusicEnabled=0", false, std::nullopt},
                    HostSoundCase{"Sounded", "--channel pendo --row 400=0 --row 401=0 --switch isMusicEnabled=1", true,
                                  "0"},
                    HostSoundCase{"NotAsked", "--channel pelora --switch isMusicEnabled=0", true, std::nullopt}),
    testing::PrintToStringParamName());

TEST_F(FrontEnd, LoadingReadsTheCannonSteps) {
    launchToMenu();
    EXPECT_NE(CannonManager::instance()->getNextCannonDomain(), nullptr);
}

// Only the settings keep the key from the menu, also while they close; the sign-in leaves it to the menu.
TEST_F(FrontEnd, TheBackKeyQuitsUnlessTheSettingsAreOpen) {
    launchToMenu();
    // The second back follows at once, while the dialog is still closing after the first. Were it
    // to reach the menu, the game would quit.
    ASSERT_TRUE(play("tap btn_settingCallBack\nwait 0.3\nback\nback\nwait 1.2"));
    EXPECT_FALSE(findNode("SettingLayer"));
    // This has to be checked before the sign-in opens, since the last back of the test does call
    // exitGame.
    EXPECT_FALSE(driver->hostWasCalled("exitGame"));
    global().mainMenuLayer->addChild(LayoutBuilderUtil::createLayer(LAYOUT_ID_DAILY), 10000, 112);
    ASSERT_TRUE(play("until DailyLayer\nwait 0.5\nback\nexpect host exitGame"));
}

// The reward of a new version comes once from the first version on, and never to a first run.
struct VersionCase {
    const char* name;
    const char* rows;
    // Whether the dialog with the reward opens at the launch.
    bool offered;
    // The row that remembers the reward as shown; no value when it was never written.
    std::optional<std::string> latch;
};

void PrintTo(const VersionCase& round, std::ostream* out) {
    *out << round.name;
}

class VersionReward : public FrontEnd, public testing::WithParamInterface<VersionCase> {};

TEST_P(VersionReward, ComesOnceFromTheFirstVersion) {
    launchToMenu(std::string("--switch getVersionFlag=2 --switch isShowGuanfang=0 ") + GetParam().rows);
    const auto* dialog = findNode<TipLayer>();
    // Another tip may be open instead, so its type is compared too, and no dialog at all counts as
    // not offered.
    EXPECT_EQ(dialog && dialog->getType() == TIP_TYPE_NEW_VERSION, GetParam().offered);
    // The host's version, 2, is saved in each case, also on a first run that gets no reward.
    EXPECT_EQ(driver->row(DB_ID_VERSION_FLAG), "2");
    EXPECT_EQ(driver->row(DB_ID_VERSION_TIP_SHOWN), GetParam().latch);
}

// Without a saved version the run is the first: no dialog, no latch. Version 1 in row 1200 against
// the host's 2 brings the dialog and sets the latch, and with the latch already at 1 the same
// change brings nothing.
INSTANTIATE_TEST_SUITE_P(FrontEnd, VersionReward,
                         testing::Values(VersionCase{"FirstRun", "", false, std::nullopt},
                                         VersionCase{"FirstVersion", "--row 1200=1", true, "1"},
                                         VersionCase{"FirstVersionSeen", "--row 1200=1 --row 1201=1", false, "1"}),
                         testing::PrintToStringParamName());

TEST_F(FrontEnd, ContinueReturnsToTheGroundOfTheLastChoice) {
    // The last number of row 521 is the ground, and those before it are the chosen kinds, counted
    // from 0.
    launchToMenu("--row 301=20 --row 509=2 --row '521=[ 0, 2, 7, 3 ]'");
    ASSERT_TRUE(play("tap btn_continue\nuntil TopLayer 1"));
    EXPECT_EQ(global().curMap, mapType_Mar);
    EXPECT_THAT(FishSelectManager::instance()->lastFishVec, testing::ElementsAre(0, 2, 7));
}

class ContinueWithout : public FrontEnd, public testing::WithParamInterface<const char*> {};

// The names of suite and test read as one sentence: to continue without a last choice that parses
// does nothing. The player stays on the menu, with no battle begun.
TEST_P(ContinueWithout, ALastChoiceThatParsesDoesNothing) {
    launchToMenu(GetParam());
    ASSERT_TRUE(play("tap btn_continue\nwait 0.5"));
    EXPECT_FALSE(findNode("TopLayer"));
    EXPECT_TRUE(findNode("MainMenuLayer"));
}

// Once there is no row at all, and once its array is cut off before the closing bracket.
INSTANTIATE_TEST_SUITE_P(FrontEnd, ContinueWithout, testing::Values("", "--row '521=[ 0, 2'"));

TEST_F(FrontEnd, TheSecondLaunchOverseasOffersAGiftOnce) {
    // Row 526 counts the launches before this one, so 1 makes this the second.
    launchToMenu("--row 526=1 --switch isCanNetLogic=0");
    EXPECT_TRUE(findNode("GiftLayer"));
    // The menu is built anew within the same launch, which must not bring the gift again.
    LayoutBuilderUtil::replaceScene(LAYOUT_ID_MAIN_MENU);
    driver->step();
    EXPECT_FALSE(findNode("GiftLayer"));
}

// Overseas, the gift comes on the second launch and on every fourth after it.
class OverseasLaunch : public FrontEnd, public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(OverseasLaunch, OffersTheGiftOnlyWhenDue) {
    // The parameter is the number of this launch, and the row holds the launches before it, hence
    // one less.
    launchToMenu("--switch isCanNetLogic=0 --row 526=" + std::to_string(GetParam().first - 1));
    EXPECT_EQ(findNode("GiftLayer") != nullptr, GetParam().second);
}

// The launches due are 2, 6, 10 and so on. The third and fourth fall between them, and the sixth
// is the first repeat.
INSTANTIATE_TEST_SUITE_P(FrontEnd, OverseasLaunch,
                         testing::Values(std::pair{3, false}, std::pair{4, false}, std::pair{6, true}));

// The B edition fills an empty purse at the first launch, and offers coins on a later one while they are few.
struct PurseCase {
    const char* name;
    const char* rows;
    // The saved coins after the launch.
    const char* coins;
    // Whether the gift dialog opens on the menu.
    bool offered;
};

void PrintTo(const PurseCase& round, std::ostream* out) {
    *out << round.name;
}

class BEditionPurse : public FrontEnd, public testing::WithParamInterface<PurseCase> {};

TEST_P(BEditionPurse, IsFilledOnceAndTopsUpWhenLow) {
    launchToMenu(std::string("--channel qv --switch isTide7B=1 --switch isShowGuanfang=0 ") + GetParam().rows);
    EXPECT_EQ(driver->row(DB_ID_COINS), GetParam().coins);
    EXPECT_EQ(findNode("GiftLayer") != nullptr, GetParam().offered);
}

// On a first launch no coins become 10000, but 5 coins stay 5, since the purse is not empty. Later
// launches never fill it: 19999 coins bring the offer and 20000 do not, so the limit itself counts
// as enough.
INSTANTIATE_TEST_SUITE_P(FrontEnd, BEditionPurse,
                         testing::Values(PurseCase{"FirstLaunch", "", "10000", false},
                                         PurseCase{"FirstLaunchWithCoins", "--row 304=5", "5", false},
                                         PurseCase{"LaterAndLow", "--row 526=1 --row 304=19999", "19999", true},
                                         PurseCase{"LaterAndEnough", "--row 526=1 --row 304=20000", "20000", false}),
                         testing::PrintToStringParamName());

TEST_F(FrontEnd, TheGameBoxShowsItsStartButtonOnceLoggedIn) {
    launchToMenu("--channel 580box --switch isShowGuanfang=0");
    EXPECT_FALSE(findNode("btn_start"));
    ASSERT_TRUE(play("tap btn_580LoginCallBack\nexpect host doSdkLogin"));
    // The tap only asks the host to log in. The test gives the answer itself by setting the
    // status, which the menu then notices without a further tap.
    Global::s_loginStatus = 1;
    ASSERT_TRUE(play("until btn_start 1"));
    EXPECT_FALSE(findNode("btn_quickEnterCallBack"));
}

TEST_F(FrontEnd, ASwipeTurnsTheRingAndLetsGoOfTheGroundUnderIt) {
    toRing("--row 306=500");
    const Point front = centerOf(findNode("ground2"));
    // The grounds drift a little, so their places are compared with a tolerance of 3.
    EXPECT_NEAR(front.x, 480 - 155, 3);
    EXPECT_NEAR(front.y, 320 - 16.7, 3);

    // A move of 21 is just enough for a swipe; the one of 20 further down still counts as a tap.
    drag(front, {0, 21});
    // A ground loses 0.35 of its scale with each place it stands behind the front: 1, 0.65, 0.3,
    // and then below zero, -0.05 and -0.4.
    const std::pair<const char*, float> scales[] = {{"ground8", 1},    {"ground2", 0.65f},  {"ground1", 0.3f},
                                                    {"ground6", 0.3f}, {"ground0", -0.05f}, {"ground3", -0.4f}};
    for (const auto& [name, scale] : scales) EXPECT_NEAR(findNode(name)->scale(), scale, 1e-4) << name;
    EXPECT_LT((centerOf(findNode("ground8")) - front).length(), 30);

    // A tap on open water must not play the ground on which the swipe began.
    driver->tap(Point(760, 300));
    ASSERT_TRUE(findNode("MapLayer"));
    // The ground lies behind the front one by now and can still be chosen. Moved by 20, the finger
    // has not swiped, so the battle opens.
    drag(centerOf(findNode("ground2")), {0, -20});
    EXPECT_TRUE(findNode("TopLayer"));
}

class RingInAWindow : public FrontEnd, public testing::WithParamInterface<const char*> {};

// The sea may be cropped, but not the ground in front, its name or the hint on how to choose.
TEST_P(RingInAWindow, KeepsTheFrontGroundAndItsHintInside) {
    toRing(std::string("--size ") + GetParam());
    const std::vector<Node*> shown = visibleNodes();
    // The hint is looked for by the picture it shows, and only among the visible nodes.
    const auto words =
        std::ranges::find_if(shown, [](const Node* node) { return node->shownPicture().ends_with("swipeWords.png"); });
    ASSERT_NE(words, shown.end());
    const Rect window({}, winSize());
    for (const Node* node : {findNode("ground2"), *words}) {
        // The node's own box is carried into the window, with the scale of its parents. Two
        // opposite corners are enough to show that the upright box is inside.
        const Rect box = node->toWorldTransform().apply(Rect({}, node->size()));
        EXPECT_TRUE(window.contains(box.origin()) && window.contains({box.right(), box.top()})) << node->names();
    }
}

INSTANTIATE_TEST_SUITE_P(FrontEnd, RingInAWindow,
                         testing::Values("960x640", "1136x640", "1280x640", "1386x640", "1422x640", "1024x768"),
                         [](const auto& test) { return std::string("Size") + test.param; });

// A 20:9 window crops the ring above and below: the names of the two grounds behind the front one, on the ribbons at
// the foot of their portholes, stay inside it.
TEST_F(FrontEnd, AWideWindowKeepsTheNamesOfTheGroundsBehindTheFrontOne) {
    toRing("--size 1422x640");
    for (const char* name : {"ground1", "ground0"}) {
        const Node* ground = findNode(name);
        ASSERT_TRUE(ground) << name;
        // The ribbon takes up the lowest fifth of the ground's picture, so its upper edge is at
        // 0.2 of the height.
        const float ribbonTop = ground->toWorld(Point(ground->width() / 2, 0.2f * ground->height())).y;
        EXPECT_LT(ribbonTop, 640) << name;
    }
    // The crop takes from below as well, where the front ground must keep its lower edge in the
    // window.
    EXPECT_GT(findNode("ground2")->toWorld({}).y, 0);
}

// Outlines of our pictures, as shares of their boxes: the porthole's gold rim, and the world-fight badge's round
// under the ribbon across its top.
struct Circle {
    Point centre;
    float radius;
};

// A share of the width: on a porthole 160 wide the rim has a radius of 74.
constexpr float kRimRadius = 148.0f / 320;
constexpr float kRoundRadius = 41.0f / 112;
// The centre of the round, as a share of the height from below. On a badge of 112 by 120 the round
// reaches up to 58 + 41 = 99, behind the ribbon that begins at 87.5.
constexpr float kRoundHeight = 58.0f / 120;
constexpr float kRibbonFoot = 87.5f / 120;
constexpr float kRibbonHeight = 29.0f / 120;

// The box as it stands in the window, after the scales and places of all its parents.
Rect worldBox(const Node* node) {
    return node->toWorldTransform().apply(Rect({}, node->size()));
}

// Zero when the boxes touch or overlap. Boxes that are 3 apart across and 4 apart in height are 5
// apart, from corner to corner.
float gap(const Rect& one, const Rect& other) {
    const float across = std::max({one.x - other.right(), other.x - one.right(), 0.0f});
    const float up = std::max({one.y - other.top(), other.y - one.top(), 0.0f});
    return std::hypot(across, up);
}

// The point of the box nearest to the centre is found by clamping the centre to the box. The
// result is negative when the two overlap; a centre inside the box gives minus the radius.
float gap(const Rect& box, const Circle& circle) {
    const Point nearest(std::clamp(circle.centre.x, box.x, box.right()), std::clamp(circle.centre.y, box.y, box.top()));
    return (circle.centre - nearest).length() - circle.radius;
}

// Negative when the circles overlap.
float gap(const Circle& one, const Circle& other) {
    return (one.centre - other.centre).length() - one.radius - other.radius;
}

// How far apart the badge stays from the window's edges, in a window of `size`.
float inset(const Rect& box, Size size) {
    // The smallest of the four distances, which turns negative as soon as one side leaves the
    // window.
    return std::min({box.x, box.y, size.width - box.right(), size.height - box.top()});
}

class BadgeInAWindow : public FrontEnd, public testing::WithParamInterface<const char*> {};

// The badge and the grounds drift to and fro, the badge by more than a ground. Where they stand, they keep room for
// the drift of most launches between them, and so does the badge from the window's edges and the back button.
TEST_P(BadgeInAWindow, LeavesRoomForItsDriftBesideThePortholes) {
    toRing(std::string("--switch isCanNetLogic=0 --size ") + GetParam());
    // The status must be set before the message is posted, since the message makes the map build
    // the badge.
    global().wfStatus = "1";
    MapLayer::msgQueue->post(msgType_NotRegistered);
    ASSERT_TRUE(play("until worldFightFunc 0.1"));
    // Counted in the map's own units, not in those of the window.
    constexpr float kDrift = 30;

    const Rect badge = worldBox(findNode("worldFightFunc"));
    const Node* map = findNode("mapNode");
    // How much the map is enlarged in this window. The distances below are divided by it: at a
    // scale of 1.5, 60 in the window are 40 on the map, which is more than the drift.
    const float sea = worldBox(map).width / map->width();
    const Circle round{{badge.center().x, badge.y + kRoundHeight * badge.height}, kRoundRadius * badge.width};
    const Rect ribbon(badge.x, badge.y + kRibbonFoot * badge.height, badge.width, kRibbonHeight * badge.height);
    for (int ground = 0; ground < kGrounds; ++ground) {
        const Rect porthole = worldBox(findNode(format("ground%d", ground)));
        const Circle rim{porthole.center(), kRimRadius * porthole.width};
        // The round and the ribbon are measured apart, because the badge's full box has empty
        // corners that may come closer to a rim.
        EXPECT_GT(gap(round, rim) / sea, kDrift) << ground;
        EXPECT_GT(gap(ribbon, rim) / sea, kDrift) << ground;
    }
    const Size window = winSize();
    EXPECT_GT(inset(ribbon, window) / sea, kDrift);
    // The round is given as the square around it, its lower left corner one radius from the centre
    // on both axes.
    EXPECT_GT(inset(Rect(round.centre - Point(round.radius, round.radius), Size(2, 2) * round.radius), window) / sea,
              kDrift);
    EXPECT_GT(gap(ribbon, worldBox(findNode("btn_Back"))) / sea, kDrift);
}

// A size such as 960x640 has only letters and digits, so it can be part of a test's name.
INSTANTIATE_TEST_SUITE_P(FrontEnd, BadgeInAWindow,
                         testing::Values("960x640", "1024x768", "1280x720", "1386x640", "1422x640", "1920x1080"),
                         [](const auto& test) { return std::string("Size") + test.param; });

TEST_F(FrontEnd, WithoutTheMermaidTheStoreRingHasFiveGroundsAndWrapsAfterFive) {
    toRing("--channel ios --state isMermaidShow=close");
    EXPECT_FALSE(findNode("ground5"));
    const Point front = centerOf(findNode("ground2"));
    for (int turn = 1; turn <= 5; ++turn) {
        drag({480, 200}, {0, 100});
        // The condition must be false for the first four turns as well, so a ring that wraps too
        // early fails like one that wraps too late.
        EXPECT_EQ((centerOf(findNode("ground2")) - front).length() < 30, turn == 5) << turn;
    }
}

TEST_F(FrontEnd, AGroundThatCostsTooMuchStaysLocked) {
    toRing("--row 306=99");
    // The refusal is a dialog, and the 99 diamonds are still there: nothing was taken before the
    // price was checked.
    ASSERT_TRUE(play("tap ground0\nuntil TipLayer 0.1\nexpect row 306 99"));
    EXPECT_EQ(MapLayer::m_MapState[mapType_Med], MapState_Locked);
}

TEST_F(FrontEnd, TheWorldFightCornerShowsTheRankAndOpensOnlyWebLinks) {
    toRing("--switch isCanNetLogic=0");
    Global& state = global();
    state.wfStatus = state.isRankShow = "1";
    state.rankingClosed = false;
    player().setWFrank("417");
    MapLayer::msgQueue->post(msgType_Registered);
    // Posted twice on purpose: the second message must replace the corner and not add another one,
    // which the count of ranking buttons shows.
    MapLayer::msgQueue->post(msgType_Registered);
    ASSERT_TRUE(play("until worldFightFunc 0.1\nexpect text 417"));
    EXPECT_EQ(findNodes("gotoRankFunc").size(), 1u);

    // An address of a local file is not handed to the host, although the button itself can be
    // tapped.
    state.limitRankUrl = "file:///etc/passwd";
    ASSERT_TRUE(play("tap gotoRankFunc"));
    EXPECT_FALSE(driver->hostWasCalled("loadWorldRank"));
    state.limitRankUrl = "https://example.invalid/rank";
    // The ranking's address is a web link now and the detail's is not. The page opens, and the
    // script must not appear in the line that records the call.
    state.limitDetailUrl = "javascript:steal()";
    ASSERT_TRUE(play("tap gotoRankFunc"));
    EXPECT_THAT(transcript, testing::Contains(testing::AllOf(testing::HasSubstr("loadWorldRank"),
                                                             testing::Not(testing::HasSubstr("steal")))));
}

TEST_F(FrontEnd, ARankBeyondTheFirstFiftyIsAPicture) {
    toRing("--switch isCanNetLogic=0 --lang zh");
    global().wfStatus = "1";
    global().rankingClosed = false;
    player().setWFrank("50名外");
    MapLayer::msgQueue->post(msgType_Registered);
    ASSERT_TRUE(play("until worldFightFunc 0.1"));
    // This rank means outside the first fifty. It is shown as a picture, so its text must not
    // appear beside it.
    EXPECT_FALSE(showsText("50名外"));
    EXPECT_TRUE(std::ranges::any_of(visibleNodes(),
                                    [](const Node* node) { return node->shownPicture().ends_with("/fifty.png"); }));
}

TEST_F(FrontEnd, DuringTheTutorialTheCornerHasOnlyTheRanking) {
    toRing("--switch isCanNetLogic=0");
    // Marks the tutorial as not finished. It has to come before the message, which builds the
    // corner by it.
    TeachFlowManager::instance()->setIsOverTeach(0);
    global().wfStatus = global().isRankShow = "1";
    MapLayer::msgQueue->post(msgType_NotRegistered);
    ASSERT_TRUE(play("until gotoRankFunc 0.1"));
    EXPECT_FALSE(findNode("worldFightFunc"));
}

// The world fight costs 10 diamonds: a player with fewer is offered some, and is not asked to pay.
class WorldFightWith : public FrontEnd, public testing::WithParamInterface<int> {};

TEST_P(WorldFightWith, DiamondsAsksToPayOnlyWhenTheyCoverTheEntry) {
    toRing("--switch isCanNetLogic=0 --row 306=" + std::to_string(GetParam()));
    global().wfStatus = "1";
    MapLayer::msgQueue->post(msgType_NotRegistered);
    ASSERT_TRUE(play("until worldFightFunc 0.1\ntap worldFightFunc\nwait 0.6"));
    const auto* dialog = findNode<TipLayer>();
    // With 9 diamonds, one short, the dialog about the cost must not open; with exactly 10 it
    // must.
    EXPECT_EQ(dialog && dialog->getType() == TIP_TYPE_BATTLE_COST, GetParam() >= 10);
    EXPECT_TRUE(dialog || findNode("GiftLayer"));
    // The dialog only asks, so no diamonds have been taken yet in either case.
    EXPECT_EQ(player().diamondCount, GetParam());
}

INSTANTIATE_TEST_SUITE_P(FrontEnd, WorldFightWith, testing::Values(9, 10));

TEST_F(FrontEnd, ThePauseDialogGivesBackThePriorityOfAllTaskTips) {
    toRing("--row 523=1 --row 538=1 --row 304=5000");
    ASSERT_TRUE(play("tap ground2\nuntil TopLayer 1\nwait 1"));
    // The number is static and shared by the dialogs. It is noted before the pause dialog changes
    // it.
    const int priority = DialogLayer::touchProperty;
    ASSERT_TRUE(play("tap btn_PauseCallBack\nuntil btn_BackMenu 1\nwait 0.5"));
    // Two tips are opened over the pause dialog and are still open when the battle is left, so
    // each has to give back its own share.
    TaskManager::instance()->popTaskTip(TaskStatus_Waiting);
    TaskManager::instance()->popTaskTip(TaskStatus_Waiting);
    ASSERT_TRUE(global().activeCodeShown);
    ASSERT_TRUE(play("tap btn_BackMenu\nuntil MainMenuLayer 1.2\nwait 0.1"));
    // The value outlives the battle: whatever a tip kept would shift the priority of the dialogs
    // opened later.
    EXPECT_EQ(DialogLayer::touchProperty, priority);
}

// The siren game lends coins for its minute. Leaving for the menu in the middle of it keeps the player's own.
TEST_F(FrontEnd, LeavingForTheMenuDuringTheSirenGameKeepsThePlayersCoins) {
    toRing("--row 523=1 --row 538=1 --row 304=5000");
    ASSERT_TRUE(play("tap ground2\nuntil TopLayer 1\nwait 1"));
    queues::hud->post(msgType_SirenGame);
    driver->step(2);
    ASSERT_EQ(SmallGame::getInstance()->getGameMode(), GameMode_Siren);
    // Makes sure that the lent coins are in place. Without them the check at the end would prove
    // nothing.
    ASSERT_NE(player().goldCount, 5000);

    // One second after the tap the battle has not been left yet, as the open dialog shows. The
    // menu follows within the next 0.2.
    ASSERT_TRUE(play("tap btn_PauseCallBack\nuntil btn_BackMenu 1\nwait 0.5\ntap btn_BackMenu\nwait 1"));
    EXPECT_TRUE(findNode("SettingLayer"));
    // The saved row is checked as well as the count in memory, since lent coins written to it
    // would stay after a restart.
    ASSERT_TRUE(play("until MainMenuLayer 0.2\nexpect row 304 5000"));
    EXPECT_EQ(player().goldCount, 5000);
    EXPECT_EQ(SmallGame::getInstance()->getGameMode(), GameMode_None);
}

// Adverts come on every third opening of the settings, and only while the edition shows them.
TEST_F(FrontEnd, TheSettingsShowAnAdvertOnEveryThirdOpening) {
    launchToMenu("--switch isShowGuanfang=0");
    // The wait at the end lets the dialog go before the next opening taps the menu. The result is
    // returned so that the assertion stands in the test itself.
    const auto openAndClose = [this] { return play("tap btn_settingCallBack\nwait 0.5\nback\nwait 1.2"); };
    for (int opening = 1; opening <= 3; ++opening) ASSERT_TRUE(openAndClose()) << opening;
    EXPECT_FALSE(driver->hostWasCalled("showAd", ""));

    global().adsOn = true;
    // The openings above were counted too, so the count starts again from zero.
    global().settingFlag = 0;
    for (int opening = 1; opening <= 6; ++opening) {
        ASSERT_TRUE(openAndClose()) << opening;
        // The whole division gives 0, 0, 1, 1, 1, 2 for the six openings, so an advert that comes
        // too early is caught too.
        EXPECT_EQ(std::ranges::count(transcript, "host showAd"), opening / 3) << opening;
    }
}

TEST_F(FrontEnd, HelpPagesSnapAndStopAtBothEnds) {
    launchToMenu();
    push(LayoutBuilderUtil::createScene(LAYOUT_ID_HELP));
    // Each pair is a drag and the page it leads to, starting from the page of the pair before, so
    // the order matters. To go on, 21 is enough and 20 is not; to go back, 100 is too little and
    // 300 is enough. A drag of 200 turns one page only, and at the first and last pages nothing
    // moves further.
    const std::pair<float, int> drags[] = {{300, 0}, {-20, 0}, {-21, 1}, {-200, 2}, {100, 2},  {300, 1}, {-99, 2},
                                           {-99, 3}, {-99, 4}, {-99, 5}, {-99, 6},  {-400, 6}, {0, 6}};
    for (const auto& [dragged, page] : drags) {
        drag({480, 320}, {dragged, 0});
        // A page is 960 wide, so page 2 stands at -1920. The dots are named from 1, which makes it
        // point3.
        EXPECT_FLOAT_EQ(findNode<ScrollView>()->contentOffset().x, -960.0f * page) << dragged;
        EXPECT_TRUE(findNode("point" + std::to_string(page + 1))) << dragged;
    }
    ASSERT_TRUE(play("back\nuntil MainMenuLayer 0.1"));
}

TEST_F(FrontEnd, AnEmptyBoardKeepsItsWordsAndArrowsOffTheTasks) {
    launchToMenu("--switch isShowGuanfang=0");
    openBoard();
    ASSERT_TRUE(play("expect text No Announcement.\ntap btn_task"));
    EXPECT_FALSE(showsText("No Announcement."));

    DailyTaskManager* tasks = DailyTaskManager::instance();
    // The first task is read next, which needs a list that is not empty.
    ASSERT_FALSE(tasks->getTodayDTaskList().empty());
    EXPECT_TRUE(showsText(tasks->getTodayDTaskList().front()->description));
    ASSERT_TRUE(play("tap btn_notice\nexpect text No Announcement."));
    EXPECT_FALSE(findNode("mf_leftChangeNotice"));
}

TEST_F(FrontEnd, APurchaseIsConfirmedInFrontOfTheSignIn) {
    launchToMenu("--row 526=2");
    // The sign-in is already open when the host reports the payment, so the confirmation has to be
    // put in front of it.
    ASSERT_TRUE(play("until DailyLayer\ncall payCallBack {\"payID\":\"5\"}\nuntil TipLayer 1"));
    EXPECT_GT(findNode("TipLayer")->z(), findNode("DailyLayer")->z());
}

TEST_F(FrontEnd, TheBoardPagesThroughNoticesAndChangesThePortrait) {
    launchToMenu("--switch isShowGuanfang=0");
    // Set before the board is opened. The first notice has no link and must show no link button;
    // the second has one.
    player().gameNotices = {{.title = "First"}, {.title = "Second", .link = "https://example.invalid/"}};
    openBoard();
    // At the first notice there is nothing to the left. With two notices, one step to the right
    // reaches the end, and the arrows change roles.
    EXPECT_FALSE(isEnabled("mf_leftChangeNotice"));
    EXPECT_FALSE(findNode("noticeLinkFunc"));
    ASSERT_TRUE(play("tap mf_rightChangeNotice\nexpect text Second\ntap noticeLinkFunc"));
    EXPECT_TRUE(driver->hostWasCalled("openUrl", "https://example.invalid/"));
    EXPECT_TRUE(isEnabled("mf_leftChangeNotice"));
    EXPECT_FALSE(isEnabled("mf_rightChangeNotice"));

    // The new portrait is saved at once, and choosing it closes the board.
    ASSERT_TRUE(play("tap mf_clickHeadImageCallBack\ntap mf_changeHeadImageCallBack\nexpect row 850 2"));
    EXPECT_FALSE(findNode("NoticeLayer"));
}

TEST_F(FrontEnd, AboutJudgesTheChannelBeforeTheLanguage) {
    launchToMenu();
    // The page looks at the channel when it is built, so the channel is changed first and a new
    // page is pushed for the second one.
    global().channel = "20399";
    push(LayoutBuilderUtil::createScene(LAYOUT_ID_ABOUT));
    EXPECT_TRUE(showsText(support::kPhone));
    EXPECT_TRUE(showsText("V1.82(pelora)"));
    global().channel = "ios";
    push(LayoutBuilderUtil::createScene(LAYOUT_ID_ABOUT));
    EXPECT_TRUE(showsText(support::kEmail));
}

// The English line names the channel, the Chinese one is the host's version as it comes: they must agree. And an
// edition with no contact of its own names none.
TEST_F(FrontEnd, AboutInEnglishGivesTheVersionAndNoDeadEnd) {
    launchToMenu();
    push(LayoutBuilderUtil::createScene(LAYOUT_ID_ABOUT));
    EXPECT_TRUE(showsText("V1.82(pelora)"));
    EXPECT_FALSE(showsText(dictText("about_contact")));
    EXPECT_FALSE(showsText("Feedback"));
    // The lines that are left close up, with no empty row where the contact would be.
    const float version = findNode("labelVersion")->y(), maker = findNode("labelEmail")->y();
    // The three lines must be evenly spaced, to within 1: with the credits at 100 and the maker at
    // 130, the version belongs at 160.
    EXPECT_NEAR(version - maker, maker - findNode("labelCredits")->y(), 1);
}

TEST_F(FrontEnd, AboutInChineseGivesTheSameVersion) {
    launchToMenu("--lang zh");
    push(LayoutBuilderUtil::createScene(LAYOUT_ID_ABOUT));
    EXPECT_TRUE(showsText("1.82"));
    EXPECT_FALSE(showsText("1.8.2"));
    EXPECT_TRUE(showsText(dictText("about_contact")));
}

TEST_F(FrontEnd, TheServiceWindowCallsCopiesAndShieldsTheMenu) {
    launchToMenu("--lang zh --channel 47316g --switch isShowGuanfang=0");
    // The settings button is tapped while the window covers it, and the settings must not open.
    // The two taps after it show that the window itself still answers.
    ASSERT_TRUE(play("tap btn_serviceCallBack\ntap btn_settingCallBack\ntap toCopyQQCallBack\ntap toPhoneCallBack"));
    EXPECT_FALSE(findNode("SettingLayer"));
    EXPECT_TRUE(driver->hostWasCalled("copyText", support::kQQ));
    EXPECT_TRUE(driver->hostWasCalled("phone", support::kPhone));
}

TEST_F(FrontEnd, TheContactPageReachesTheHost) {
    launchToMenu();
    push(ContactScreen::scene());
    // The feedback is asked of the host, and the page stays open for the back button.
    ASSERT_TRUE(play("tap adviseFunc\nexpect host openUmengFeedback\ntap backFunc\nuntil MainMenuLayer 0.1"));
    // The back key leaves as the back button does, and the menu beneath does not take it to quit.
    push(ContactScreen::scene());
    // The page must be there before the key is pressed, or the menu would get the key.
    ASSERT_TRUE(play("until backFunc 0.1\nback\nuntil MainMenuLayer 0.1"));
    EXPECT_FALSE(driver->hostWasCalled("exitGame"));
}

}  // namespace
}  // namespace tide7
