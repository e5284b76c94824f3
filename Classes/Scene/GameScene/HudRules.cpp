/*
 * Works out the HUD's reward, portrait and waiting numbers from levels, times and balances; only
 * Pulse keeps something between calls, the time it has counted.
 */
#include "Scene/GameScene/HudRules.h"

#include <algorithm>

#include "util/Global.h"

namespace tide7 {

bool Pulse::fires(float dt, float period) {
    // Sixty steps of 1/60 s add up to a hair less than a second.
    constexpr float kRounding = 1e-4f;
    elapsed_ += dt;
    if (elapsed_ + kRounding < period) return false;
    reset();
    return true;
}

int levelBonus(int level) {
    // Level 9 gives 1000, level 25 gives 3000, and from level 40 on it stays at 5000.
    return 1000 * std::min(level / 10 + 1, 5);
}

int portraitNumber(int level) {
    const auto& levels = Global::headArray;
    if (level > levels.back()) return 1;
    return std::max(1, static_cast<int>(std::ranges::upper_bound(levels, level) - levels.begin()));
}

std::int64_t Relief::missed(std::int64_t secondsAway, std::int64_t balance) const {
    // With 100 coins a turn and a cap of 1000, 200 seconds make three turns, or 300 coins, but a
    // balance of 900 gets only 100. A balance above the cap gets 0.
    return std::max<std::int64_t>(0, std::min(amount * (secondsAway / kSeconds), cap - balance));
}

int Relief::secondsToNext(std::int64_t secondsAway) {
    return kSeconds - static_cast<int>(std::max<std::int64_t>(0, secondsAway % kSeconds));
}

}  // namespace tide7
