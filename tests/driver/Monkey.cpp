#include <cmath>
#include <random>

#include "engine/scene/Director.h"
#include "tests/driver/Driver.h"

namespace tide7 {
namespace {

// Has dice of its own, so that its choices do not disturb the game's.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), dice_(seed) {}

    void playOnce() {
        constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {{50, &Monkey::pressButton},
                                                                       {28, &Monkey::tapWater},
                                                                       {14, &Monkey::drag},
                                                                       {6, &Monkey::goBack},
                                                                       {2, &Monkey::leaveAndReturn}};
        int roll = below(100);
        for (const auto& [percentage, move] : kPercentages) {
            if ((roll -= percentage) >= 0) continue;
            (this->*move)();
            break;
        }
        // Every so often no rest at all: double taps find the most.
        if (below(4) > 0) driver_.step(below(kLongestRest));
    }

private:
    static constexpr int kLongestRest = 40;
    static constexpr int kLongestDrag = 30;

    int below(std::size_t limit) { return static_cast<int>(dice_() % limit); }

    Point anywhere() {
        const Size screen = Director::instance()->windowSize();
        return {below(static_cast<int>(screen.width)), below(static_cast<int>(screen.height))};
    }

    void pressButton() {
        const std::vector<Node*> buttons = pressableButtons();
        if (buttons.empty()) return tapWater();
        driver_.tap(buttons[below(buttons.size())]);
    }

    void tapWater() { driver_.tap(anywhere()); }

    void drag() {
        const Point from = anywhere();
        const Point to = anywhere();
        const int moves = 1 + below(kLongestDrag);
        driver_.touch(TouchPhase::Began, from);
        for (int i = 1; i <= moves; ++i) driver_.touch(TouchPhase::Moved, from + (to - from) * i / moves);
        driver_.touch(TouchPhase::Ended, to);
    }

    void goBack() { driver_.back(); }

    void leaveAndReturn() {
        driver_.setInBackground(true);
        driver_.step(below(kLongestRest));
        driver_.setInBackground(false);
    }

    Driver& driver_;
    std::mt19937_64 dice_;
};

}  // namespace

void Driver::monkey(double seconds) {
    const Director* director = Director::instance();
    const std::int64_t lastStep = director->stepCount() + std::llround(seconds / Director::kStep);
    Monkey monkey(*this, options_.seed + director->stepCount());
    setInBackground(false);
    monkeyPlays_ = true;
    while (director->stepCount() < lastStep && !director->hasEnded()) monkey.playOnce();
    monkeyPlays_ = false;
}

}  // namespace tide7
