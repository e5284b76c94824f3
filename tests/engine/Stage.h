/*
 * Gives engine tests a director with a fresh scene, stepped by hand without drawing, so that time
 * passes only when a test asks.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace tide7 {

// An empty running scene, and a list in which a test notes what happened.
class Stage : public testing::Test {
protected:
    Stage() {
        director.replaceScene(scene);
        steps(1);
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) director.step(Director::Draw::No);
    }
    // Sixty steps make a second: 0.35 s is 21 steps.
    void wait(double seconds) { steps(static_cast<int>(std::lround(seconds * 60))); }
    auto note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    // Empties the list, so the next check sees only later events.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    Director& director = *Director::instance();
    std::vector<std::string> events;
    RefPtr<Scene> scene = Scene::create();
};

}  // namespace tide7
