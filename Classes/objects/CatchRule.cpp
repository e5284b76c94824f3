/*
 * Turns a base percentage and the circumstances of a shot into odds out of 10000, by multiplying
 * one factor after another. The level and channel come first, a bubble may then scale or replace
 * the result, and the penalty and boosts apply last, even to a replaced value.
 */
#include "objects/CatchRule.h"

#include "objects/FishKinds.h"

namespace tide7 {
namespace {

double levelFactor(int level, bool generous) {
    if (level <= 3) return generous ? 1.7 : 1.5;
    if (level <= 6) return generous ? 1.5 : 1.4;
    if (level <= 8) return generous ? 1.4 : 1.3;
    return level <= 10 ? 1.3 : 1.2;
}

double withBubble(double odds, const CatchAttempt& attempt) {
    if (attempt.firstOfItsBubble) return odds * 1.5;
    if (attempt.kind == FishType_ItemCarrier) return odds * 0.9;
    if (attempt.kind == FishType_Splitter) return odds * 0.8;
    // A fixed value instead of a factor, but one penalised catch still lowers it to 9500.
    return attempt.bubble == bubbleType_HundredCoins ? kCatchDraw : odds;
}

}  // namespace

int catchRowOf(BulletType shot) {
    switch (shot) {
        case BulletType_SpeSpread: return 3;
        case BulletType_SpeLightning:
        case BulletType_SpeBouncy:
        case BulletType_SpePuncture: return 4;
        case BulletType_SpeLucky:
        case BulletType_ShockWave: return 6;
        default: return shot;
    }
}

double catchOddsOf(double percent, const CatchAttempt& attempt) {
    if (attempt.shot == BulletType_SpeLucky) percent *= 1.1;
    double odds = percent * 100 * levelFactor(attempt.level, attempt.generousChannel);
    if (attempt.editionB && attempt.level <= 5) odds *= 1.1;
    if (attempt.kind == FishType_Dasher && attempt.inSpecialAct) odds *= 0.9;
    if (attempt.ground == mapType_Newf) odds *= 0.6;
    if (attempt.bubble) odds = withBubble(odds, attempt);
    // Each earlier catch costs 5 points: 20 percent at level 1 gives 3000, and two catches leave
    // 2700. From 20 catches on, the odds are 0 or less.
    odds = odds * (100 - 5 * attempt.penalisedCatches) / 100;
    if (attempt.timedBonus) odds *= 1.05;
    if (attempt.petBoost) odds *= 1.3;
    return odds;
}

}  // namespace tide7
