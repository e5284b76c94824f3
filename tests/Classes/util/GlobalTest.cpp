/*
 * Checks the game's shared state and the small rules beside it: edition switches, node rectangles,
 * random draws without repeats, saved number lists, catch chances, the experience bar and the
 * tutorial. Tests that need state or a database use the core fixture, while the pure formulas run
 * without it. Expected numbers are written as products or corners, so that a wrong factor can be
 * told from a wrong order.
 */
#include "util/Global.h"

#include "tests/Classes/CoreTest.h"
#include "util/CatchChance.h"
#include "util/GameData.h"
#include "util/MessageQueue.h"
#include "util/TeachHelper.h"

namespace tide7 {
namespace {

using testing::ElementsAre;
using GameState = CoreTest;

TEST_F(GameState, TheEditionFollowsChannelAndSwitches) {
    struct Edition {
        const char* channel;
        const char* centili;
        bool overseas, countdown, goatYear, bossMode, ground4, ground5;
    };
    // An overseas channel has the countdown unless the switch answers "0"; "{}" counts as on. The
    // tq channel is not overseas and stays without it despite its "1".
    for (const Edition& edition : {Edition{"pelora", "1", true, true, false, true, true, true},
                                   Edition{"pelora_dz", "{}", true, true, true, true, true, true},
                                   Edition{"vx-pelora", "0", true, false, false, false, false, true},
                                   Edition{"marovin", "1", true, true, true, false, false, false},
                                   Edition{"tq", "1", false, false, false, false, true, true}}) {
        SCOPED_TRACE(edition.channel);
        // The answers must be in place before the Global below is made, since its constructor asks
        // for them.
        answers = {{"getChannel", edition.channel}, {"getSwitchValue isCentiliShow", edition.centili}};
        const Global state;
        EXPECT_EQ(state.overseas, edition.overseas);
        EXPECT_EQ(state.giftCountdownOn, edition.countdown);
        EXPECT_EQ(state.yangYearAllowed, edition.goatYear);
        EXPECT_EQ(state.specialModesOn, edition.bossMode);
        EXPECT_THAT(state.mapFlags, ElementsAre(edition.ground4, edition.ground5, true, false, false));
    }
}

TEST_F(GameState, NodeRectFollowsTheAnchor) {
    Node* node = place(Node::create({40, 20})).at(100, 50).scale(2);
    // Scaled, the node measures 80 by 40. The anchor (1, 1) puts the corner at 100 - 80 = 20 and
    // 50 - 40 = 10. The anchor (0.2, 0.9) is expected to count as the middle: 100 - 40 = 60 and 50
    // - 20 = 30.
    for (const auto& [anchor, corner] :
         {std::pair<Point, Point>{{0, 0}, {100, 50}}, {{1, 1}, {20, 10}}, {{0.2f, 0.9f}, {60, 30}}}) {
        node->setAnchor(anchor);
        EXPECT_EQ(Global::createNodeRect(node), Rect(corner, {80, 40}));
    }
    node->setVisible(false);
    EXPECT_EQ(Global::createNodeRect(node), Rect());
}

TEST_F(GameState, TheShuffleBagGivesEachValueOnce) {
    for (const auto& [level, values] : {std::pair{9, 12}, {10, 20}}) {
        player().level = level;
        // The pool carries the bag from call to call. Two rounds of 12 or 20 draws must give each
        // value exactly twice, so the bag refills only when it is empty.
        std::vector<int> pool;
        std::vector<int> times(values);
        for (int i = 0; i < 2 * values; ++i) ++times.at(Global::getDataMapid(20, pool, true));
        EXPECT_THAT(times, testing::Each(2));
    }
    std::vector<int> pool;
    EXPECT_EQ(Global::getDataMapid(0, pool, true), -1);
}

TEST_F(GameState, SavedRowsOfNumbersTakeWhatFits) {
    global().notHitCount = {1, 2, 3, 4, 5};
    // The list sets the first count to 9 and the second to 0, since an object is no number; the
    // other three stay. The object on the next line is no list and changes nothing.
    global().readNotHitValue(R"([9, {"a":1}])");
    global().readNotHitValue(R"({"0":7})");
    global().saveNotHitValue();
    EXPECT_EQ(DBTools::readFromDB(DB_ID_NOT_HIT_COUNTS), "[ 9, 0, 3, 4, 5 ]");
    // Eight entries are offered to a list of five, and the surplus is ignored.
    player().readMapUnlock("[1,1,1,1,0,1,1,1]");
    EXPECT_THAT(player().mapUnlockList, ElementsAre(1, 1, 1, 1, 0));
}

TEST(CatchChance, EveryFactorCounts) {
    const CatchConditions plain{.coins = 20000, .level = 20};
    const float base = 0.8f * 26.25f * 0.99f;
    EXPECT_FLOAT_EQ(catchChance(1, 1, plain), base);
    EXPECT_FLOAT_EQ(catchChance(1, 1, {.coins = 150000, .level = 20}), base * 0.85f);
    EXPECT_FLOAT_EQ(catchChance(1, 1, {.coins = 5000, .level = 20}), base * 1.1f);
    // The catch factor counts twice: 1.5 * 1.5 = 2.25.
    EXPECT_FLOAT_EQ(catchChance(1, 1, {.coins = 20000, .level = 20, .catchFactor = 1.5f}), base * 2.25f);
    EXPECT_FLOAT_EQ(catchChance(31, 9, {.coins = 20000, .level = 14}), 0.8f * 1.302f * 1.0266666f * 0.993f);
    // Fixes the order of the steps: the factor of 1.2 comes first, then the added points, then the
    // percentage on the sum. With a base of 20.79 this is (24.948 + 10) * 1.05, about 36.7.
    EXPECT_FLOAT_EQ(catchChance(1, 1, {20000, 20, 1, 1.2f, 2, true, true}), (base * 1.2f + 10) * 1.05f);
    EXPECT_FLOAT_EQ(catchChance(1, 1, {20000, 20, 1, 1, 1, false, true}), (base + 5) * 1.03f);
}

TEST(CatchChance, LuckDoesNotHelpWhereTheTableSaysNever) {
    // Luck adds points, so without a separate rule for zero it would make these pairs catchable.
    for (const auto& [kind, row] : {std::pair{32, 5}, {1, 10}, {1, 13}, {0, 0}}) {
        EXPECT_EQ(catchChance(kind, row, {.luckyCannonState = 2}), 0);
    }
}

TEST(ExperienceBar, FillsQuicklyAtBothEndsAndSlowlyInTheMiddle) {
    // The outer quarters take 29.29 of the bar each, which leaves 41.42 for the middle half.
    for (const auto& [percent, drawn] :
         {std::pair{0.f, 0.f}, {25.f, 29.29f}, {50.f, 50.f}, {75.f, 70.71f}, {100.f, 100.f}}) {
        EXPECT_NEAR(Global::getDegressionResult(percent), drawn, 0.01) << percent;
    }
}

TEST_F(GameState, AResumedTutorialRepeatsItsFirstStepAndThenGoesOn) {
    TeachHelper tutorial;
    tutorial.setTeachStep(teachStep_Reward);
    tutorial.runTeach(static_cast<teachSceneType_>(100));
    tutorial.runTeach(teachSceneType_Battle);
    tutorial.finishCurrentStep();
    std::vector<std::int64_t> posted;
    while (const auto message = queues::hud->pop()) posted.push_back(message->getCount());
    // The three calls may post just these two steps, in this order, although the tutorial was set
    // to its reward step.
    EXPECT_THAT(posted, ElementsAre(teachStep_Timing, teachStep_FirstTask));
    EXPECT_EQ(DBTools::readFromDB(DB_ID_TEACH_STEP), "3");
}

}  // namespace
}  // namespace tide7
