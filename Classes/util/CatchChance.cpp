/*
 * Multiplies a fish's table odds by factors for wealth, level, pet and gifts, with flat additions
 * for the lucky cannon in between.
 */
#include "util/CatchChance.h"

#include <utility>

#include "util/Global.h"

namespace tide7 {
namespace {

// The bounds must fall, since coinBand takes the first one exceeded; exactly 150000 coins still
// gets 0.85.
constexpr std::pair<std::int64_t, float> kBandsAbove[] = {
    {150000, 0.8f}, {80000, 0.85f}, {40000, 0.9f}, {20000, 0.95f}, {10000, 1.0f}, {5000, 1.05f},
};
constexpr float kPoorestBand = 1.1f;
// At level 15 the added term would be 0.4 - 0.4 = 0, so the help fades out without a jump.
constexpr int kLastHelpedLevel = 14;

double baseChance(int fishKind, int row) {
    if (row < 1 || row > std::ssize(Global::normal) || fishKind < 1 || fishKind > kFishKinds) return 0;
    return Global::normal[row - 1][fishKind - 1];
}

}  // namespace

float coinBand(std::int64_t coins) {
    for (const auto& [bound, band] : kBandsAbove) {
        if (coins > bound) return band;
    }
    return kPoorestBand;
}

float catchChance(int fishKind, int row, const CatchConditions& conditions) {
    const auto level = static_cast<float>(conditions.level);
    // The catch factor counts twice: on its own, and within the level's factor.
    const float levelFactor = conditions.level <= kLastHelpedLevel ? conditions.catchFactor + 0.4f - level * 0.02666667f
                                                                   : conditions.catchFactor;
    // At level 1, with both factors 1, no coins and a base of 10, this is 1.1 * 0.8 * 10 * 1.3733
    // * 0.9995, about 12.08.
    auto chance = static_cast<float>(double{conditions.catchFactor} * coinBand(conditions.coins) * 0.8f *
                                     baseChance(fishKind, row) * levelFactor * (1 - double{level} * 0.0005f));
    chance *= conditions.petFactor;

    // A zero stays zero, so the added points cannot make a fish outside the table catchable.
    if (chance != 0 && conditions.luckyCannonState == 1) chance += 5;
    if (chance != 0 && conditions.luckyCannonState == 2) chance += 10;

    // The two gifts do not add up: giftBonus wins when both are set.
    if (conditions.giftBonus) return chance * 1.05f;
    return conditions.binfenGift ? chance * 1.03f : chance;
}

}  // namespace tide7
