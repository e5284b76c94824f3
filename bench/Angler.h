#pragma once

#include <map>
#include <memory>
#include <optional>

#include "tests/driver/Driver.h"

namespace tide7 {
class fish;
}

namespace tide7::bench {

// The game at its main menu, for a player of that level on ground 2 who has finished the tutorial and owns every
// cannon. It has a fixed seed and clock, so a run repeats. Null, after a message, when the menu does not come.
std::unique_ptr<Driver> launchAtLevel(int level, bool draw);

// Starts a battle that no special mode interrupts. It shows after the next step.
void startPlainBattle();

// A player who shoots at the thickest crowd of fish, however thin that is, and rests only when no fish is in reach.
// It aims without touches, so a dialog does not stop it.
class Angler {
public:
    // The steps from one shot to the next.
    enum class Pace { Held = 1, Tapping = 30 };

    explicit Angler(Pace pace) : pace_(pace) {}

    // Call it before each step.
    void play();

private:
    std::optional<Point> findCrowd();

    Pace pace_;
    int steps_ = 0;
    std::map<const fish*, Point> lastSeen_;
    std::optional<Point> crowd_;
};

}  // namespace tide7::bench
