#include <algorithm>
#include <cstdio>
#include <numeric>

#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/GameScene/GameLayer.h"
#include "bench/Angler.h"
#include "bench/Bench.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "objects/ParseXML.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7::bench {
namespace {

// The ends of the range that is tuned, and both sides of the change of route file within it.
constexpr int kPlayerLevels[] = {5, 9, 10, 15};
constexpr int kCannonLevels = 9;
// The sea is tuned for these cannons, so they get the longer trial.
constexpr int kFirstTunedCannon = 4;
constexpr int kLastTunedCannon = 6;
constexpr int kTunedSeeds = 10;
constexpr int kOtherSeeds = 2;
// The everyday sea and the wave that follows it.
constexpr int kBattleSeconds = 345;
constexpr int kSecondsToFillTheSea = 20;
// A balance at which the odds are neither helped nor cut.
constexpr int kNeutralCoins = 15000;

// The game's own totals of what shells caught and cost. Awards of every kind go past them.
struct Ledger {
    std::int64_t won = 0;
    std::int64_t spent = 0;

    static Ledger now() { return {player().catchCoinTotal, player().bombCoinTotal}; }
    Ledger operator+(Ledger other) const { return {won + other.won, spent + other.spent}; }
    Ledger operator-(Ledger other) const { return {won - other.won, spent - other.spent}; }
    double percent() const { return 100.0 * static_cast<double>(won) / static_cast<double>(spent); }
};

// The odds follow the level and the balance, so both are held. The laser, a free shot, never charges.
void holdPlayerAt(int level) {
    const auto firstLevel = Global::levelAndNetPar.begin();
    player().level = level;
    player().experience = std::accumulate(firstLevel, firstLevel + level - 1, 0);
    player().goldCount = kNeutralCoins;
    global().laserEnergy = 0;
}

// Each seed also draws another choice of the kinds in play.
Ledger playBattle(Driver& driver, int level, int cannon, Angler::Pace pace, int seed, std::vector<double>& fishCounts) {
    rng::seed(static_cast<std::uint64_t>(seed));
    holdPlayerAt(level);
    player().cannonLevel = cannon;
    global().oneNetPenalty = false;
    // As at a launch: loading keeps the groups that are there already.
    ParseXML::s_pathSetInfoList.clear();
    GameTools::loadingFishRouteDataListFromXML(level);
    FishSelectManager* kinds = FishSelectManager::instance();
    kinds->checkAndUnlockFishByLevel();
    kinds->lastFishVec.clear();
    kinds->init();
    startPlainBattle();

    Angler angler(pace);
    const Ledger before = Ledger::now();
    for (int second = 0; second < kBattleSeconds; ++second) {
        for (int step = 0; step < kStepsInASecond; ++step) {
            holdPlayerAt(level);
            angler.play();
            driver.step();
        }
        if (second >= kSecondsToFillTheSea && !global().waveRunning) {
            fishCounts.push_back(static_cast<double>(GameLayer::s_fishList.size()));
        }
    }
    return Ledger::now() - before;
}

}  // namespace

bool economy(Arguments /*arguments*/) {
    const auto driver = launchAtLevel(kPlayerLevels[0], false);
    if (!driver) return false;

    std::vector<double> fishCounts;
    std::array<Ledger, kCannonLevels> byCannon;
    Ledger heldFire;
    for (const int level : kPlayerLevels) {
        for (int cannon = 1; cannon <= kCannonLevels; ++cannon) {
            const bool tuned = cannon >= kFirstTunedCannon && cannon <= kLastTunedCannon;
            Ledger ledger;
            for (int seed = 1; seed <= (tuned ? kTunedSeeds : kOtherSeeds); ++seed) {
                ledger = ledger + playBattle(*driver, level, cannon, Angler::Pace::Tapping, seed, fishCounts);
            }
            if (ledger.spent == 0) {
                std::fprintf(stderr, "tide7-bench: cannon %d fired no shot\n", cannon);
                return false;
            }
            byCannon[cannon - 1] = byCannon[cannon - 1] + ledger;
            if (!tuned) continue;
            report(format("return_percent_cannon_%d_player_%d", cannon, level), ledger.percent());
            heldFire = heldFire + playBattle(*driver, level, cannon, Angler::Pace::Held, cannon, fishCounts);
        }
    }
    for (int cannon = 1; cannon <= kCannonLevels; ++cannon) {
        report(format("return_percent_cannon_%d", cannon), byCannon[cannon - 1].percent());
    }
    report("held_fire_return_percent", heldFire.percent());
    report("fish_p5", percentile(fishCounts, 0.05));
    report("fish_median", percentile(fishCounts, 0.5));
    report("fish_p95", percentile(fishCounts, 0.95));
    return true;
}

}  // namespace tide7::bench
