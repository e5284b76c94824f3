/*
 * Checks the HUD's arithmetic with plain numbers, without a sea or a driver. Most cases sit at or
 * beside a limit, where an off-by-one error would show.
 */
#include "Scene/GameScene/HudRules.h"

#include <gtest/gtest.h>

#include "Scene/GameScene/TopLayer.h"

namespace tide7 {
namespace {

TEST(HudRules, LevelsChooseBonusAndPortrait) {
    const struct {
        int level, bonus, portrait;
    } cases[] = {{1, 1000, 1}, {4, 1000, 1}, {5, 1000, 2}, {9, 1000, 2}, {10, 2000, 3}, {39, 4000, 5}, {99, 5000, 11}};
    for (const auto& [level, bonus, portrait] : cases) {
        EXPECT_EQ(levelBonus(level), bonus) << level;
        EXPECT_EQ(portraitNumber(level), portrait) << level;
    }
}

TEST(HudRules, MissedReliefIsCutAtTheCap) {
    const Relief relief = Relief::forPlayer(false);
    EXPECT_EQ(relief.missed(200, 400), 300);
    EXPECT_EQ(relief.missed(200, 950), 50);
    EXPECT_EQ(relief.missed(58, 0), 0);
    EXPECT_EQ(relief.missed(-500, 0), 0) << "the clock was set back";
    // Relief comes every 59 seconds: 200 hold three full periods, 177 seconds, and the fourth ends
    // at 236, which is 36 away. Those three are worth 300 above.
    EXPECT_EQ(Relief::secondsToNext(200), 36);
    EXPECT_EQ(Relief::secondsToNext(-500), 59);
}

TEST(HudRules, AWorldFightPaysOneToTwentyDiamonds) {
    const struct {
        int score, spent, props, diamonds;
    } cases[] = {{0, 0, 0, 1},          {1000, 0, 0, 1},     {1001, 0, 0, 2},     {280000, 0, 0, 19},
                 {280001, 0, 0, 20},    {80000, 2000, 0, 6}, {80000, 2001, 0, 7}, {80000, 40000, 0, 9},
                 {80000, 40001, 0, 10}, {80000, 0, 2, 12},   {80000, 0, 7, 13},   {280000, 0, 3, 20}};
    // Neighbouring rows straddle a limit: a score of 1000 pays 1 and 1001 pays 2.
    for (const auto& [score, spent, props, diamonds] : cases) {
        EXPECT_EQ(TopLayer::rewardDiamondByOffLinePK(score, spent, props), diamonds) << score << ' ' << spent;
    }
}

}  // namespace
}  // namespace tide7
