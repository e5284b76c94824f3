#pragma once

#include "engine/ui/Menu.h"
#include "tests/engine/Stage.h"

namespace tide7 {

// A stage with a finger, each of whose events takes a step.
class FingerStage : public Stage {
protected:
    void touch(TouchPhase phase, Point location, int id = 0) {
        director.postTouch(phase, id, location);
        steps(1);
    }
    void tap(Point location) { drag(location, location); }
    void drag(Point from, Point to, int restingSteps = 0) {
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Moved, (from + to) / 2);
        touch(TouchPhase::Moved, to);
        steps(restingSteps);
        touch(TouchPhase::Ended, to);
    }
    // 100 x 100, noting its name when pressed.
    MenuItem* button(std::string name) { return MenuItem::createInvisible({100, 100}, note(std::move(name))); }
};

}  // namespace tide7
