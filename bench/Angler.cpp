#include "bench/Angler.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "Scene/GameScene/GameLayer.h"
#include "bench/Bench.h"
#include "engine/scene/Director.h"
#include "util/DbId.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7::bench {
namespace {

// Noon UTC on Monday 2 March 2026.
constexpr std::int64_t kLaunchTime = 1772452800;
// On the screen, and high enough for the cannon to turn to.
constexpr Rect kReach{20, 150, 920, 470};
// Fish this close count as one crowd. It is the player's eye, and does not follow the net's size.
constexpr float kCrowdRadius = 100;
constexpr Point kCannon{480, 30};
// In points a second, roughly: it differs by level.
constexpr float kShellSpeed = 480;
constexpr int kStepsBetweenLooks = 6;

}  // namespace

std::unique_ptr<Driver> launchAtLevel(int level, bool draw) {
    const auto firstLevel = Global::levelAndNetPar.begin();
    DriverOptions options;
    options.print = false;
    options.draw = draw;
    options.size = screenSize();
    options.time = kLaunchTime;
    options.rows = {{DB_ID_TEACH_FLOW_OVER, "1"},
                    {DB_ID_TEACH_FINISHED, "1"},
                    {DB_ID_CUR_MAP, "2"},
                    {DB_ID_COINS, "1000000"},
                    {DB_ID_CANNON_UNLOCKED, "9"},
                    {DB_ID_LEVEL, std::to_string(level)},
                    {DB_ID_EXP, std::to_string(std::accumulate(firstLevel, firstLevel + level - 1, 0))}};
    auto driver = Driver::launch(options);
    if (driver && driver->until("MainMenuLayer")) return driver;
    std::fputs("tide7-bench: the main menu did not appear\n", stderr);
    return nullptr;
}

void startPlainBattle() {
    global().specialModesOn = false;
    global().wfInfoShown = true;
    global().startGame(false);
}

void Angler::play() {
    GameLayer* battle = GameTools::getGameLayer();
    if (!battle) return;
    if (++steps_ % kStepsBetweenLooks == 0) crowd_ = findCrowd();
    GameLayer::isPauseFire = !crowd_ || steps_ % static_cast<int>(pace_) != 0;
    if (GameLayer::isPauseFire) return;

    battle->touchPoint = *crowd_;
    // A torpedo, a lightning or the laser waits for a touch of its own, and blocks the cannon until then.
    const msgType_ weapon = global().currentProp;
    if (weapon == msgType_Torpedo || weapon == msgType_Lightning || weapon == msgType_Laser) {
        battle->touchBegan({.location = battle->gameNode->toWorld(*crowd_)});
    }
}

// Among the places at which the fish will be when a shell gets there.
std::optional<Point> Angler::findCrowd() {
    const std::map<const fish*, Point> before = std::exchange(lastSeen_, {});
    std::vector<Point> places;
    for (const fish* swimmer : GameLayer::s_fishList) {
        const Point now = lastSeen_[swimmer] = swimmer->position();
        const auto earlier = before.find(swimmer);
        if (swimmer->getIsCatched() || earlier == before.end()) continue;
        const Point velocity = (now - earlier->second) / (kStepsBetweenLooks * Director::kStep);
        const Point place = now + velocity * (now.distanceTo(kCannon) / kShellSpeed);
        if (kReach.contains(place)) places.push_back(place);
    }
    if (places.empty()) return std::nullopt;
    return std::ranges::max(places, {}, [&](Point place) {
        return std::ranges::count_if(places, [place](Point other) { return place.distanceTo(other) <= kCrowdRadius; });
    });
}

}  // namespace tide7::bench
