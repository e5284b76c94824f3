#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace tide7 {

class Layer;

// Hands touches to layers by priority alone. Layers enrol themselves.
class TouchDispatcher : public Singleton<TouchDispatcher> {
public:
    void add(Layer* layer);
    void remove(const Layer* layer);

    void dispatch(TouchPhase phase, int id, Point location);
    // Ends every touch that is down, as when the window loses focus.
    void cancelAll();

private:
    struct Finger {
        Touch touch;
        std::vector<WeakPtr<Layer>> followers;
    };

    void begin(const Touch& touch);
    // By value, because a handler may end the touch.
    static void move(const Finger& finger);
    static void end(const Finger& finger, TouchPhase phase);

    // In the order in which they are asked.
    std::vector<WeakPtr<Layer>> layers_;
    std::vector<Finger> fingers_;
};

}  // namespace tide7
