/*
 * Plays a battle in turns of half a second: it closes a dialog if one is open, else asks whether
 * it is done, else holds a touch on the densest group of fish or waits.
 */
#include "tests/driver/Fishing.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "tests/driver/Driver.h"

namespace tide7 {
namespace {

constexpr double kSecondsPerAim = 0.5;
constexpr float kSchoolRadius = 90;

// Clear of the buttons around the sea.
bool isOpenWater(Point point) {
    const Size screen = Director::instance()->windowSize();
    // On a screen of 960 by 640 this is x from 240 to 816 and y from 192 to 499.
    return Rect(screen.width * 0.25f, screen.height * 0.3f, screen.width * 0.6f, screen.height * 0.48f).contains(point);
}

std::optional<Point> thickestFish() {
    std::vector<Point> places;
    for (const Node* swimmer : findNodes("fish")) {
        if (isOpenWater(centerOf(swimmer))) places.push_back(centerOf(swimmer));
    }
    if (places.empty()) return std::nullopt;
    // Each fish counts those within the radius, itself included. With fish at x = 0, 50 and 120
    // the counts are 2, 3 and 2, so the middle one is the target.
    return *std::ranges::max_element(places, {}, [&](Point place) {
        return std::ranges::count_if(places, [place](Point other) { return (other - place).length() < kSchoolRadius; });
    });
}

}  // namespace

void fishUntil(Driver& driver, double seconds, const std::function<bool()>& isDone) {
    for (double spent = 0; spent < seconds; spent += kSecondsPerAim) {
        if (const Node* close = findNode("btn_closeCallBack")) {
            driver.tap(close);
            driver.wait(kSecondsPerAim);
        } else if (isDone()) {
            return;
        } else if (const auto target = thickestFish()) {
            driver.touch(TouchPhase::Began, *target);
            driver.wait(kSecondsPerAim);
            driver.touch(TouchPhase::Ended, *target);
        } else {
            driver.wait(kSecondsPerAim);
        }
    }
}

}  // namespace tide7
