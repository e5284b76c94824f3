#pragma once

#include <array>
#include <cstdint>

// The numbers behind the HUD's rewards, free of any node.
namespace tide7 {

enum class PropWarning { AnotherRuns, StarRuns, SeaHorse, Conch, Star, Clock, Bait };

// Counts steps towards a period.
class Pulse {
public:
    // True once `period` seconds have passed; the count then starts again.
    bool fires(float dt, float period = 1);
    void reset() { elapsed_ = 0; }

private:
    float elapsed_ = 0;
};

// The coins for reaching a level.
int levelBonus(int level);
// From 1.
int portraitNumber(int level);

struct OnlineStage {
    int seconds;
    int coins;
};
// The last stage repeats.
inline constexpr std::array<OnlineStage, 4> kOnlineStages{{{60, 1000}, {600, 2000}, {1800, 3000}, {7200, 5000}}};

// The free coins of a player who runs low: `amount` every `kSeconds`, while the balance is at most `cap`.
struct Relief {
    static constexpr int kSeconds = 59;

    static constexpr Relief forPlayer(bool ownsBinfenGift) {
        return ownsBinfenGift ? Relief{300, 5000} : Relief{100, 1000};
    }
    // What fell due during an absence, cut at the cap.
    std::int64_t missed(std::int64_t secondsAway, std::int64_t balance) const;
    static int secondsToNext(std::int64_t secondsAway);

    int amount = 0;
    int cap = 0;
};

}  // namespace tide7
