/*
 * Keeps the enrolled layers in priority order and remembers, for each finger that is down, which
 * of them follow it. Layers are asked about a touch only when it begins; its later phases go to
 * those followers alone. Handlers may change the shared lists while they run, so the loops walk
 * copies or lists already taken out.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Layer.h"

namespace tide7 {
namespace {

// Checked anew at each layer's turn, since an earlier handler may have disabled or stopped it.
bool isEnrolled(const Layer* layer) {
    return layer && layer->isTouchEnabled() && layer->isRunning();
}

}  // namespace

void TouchDispatcher::add(Layer* layer) {
    // Leaves no layer enrolled twice and no dead one for the search to dereference. The newcomer
    // goes ahead of its equals: 5 enters 0, 5, 9 at index 1.
    remove(layer);
    const auto behind = std::ranges::find_if(
        layers_, [&](const WeakPtr<Layer>& other) { return other->touchPriority() >= layer->touchPriority(); });
    layers_.emplace(behind, layer);
}

void TouchDispatcher::remove(const Layer* layer) {
    std::erase_if(layers_, [&](const WeakPtr<Layer>& other) { return !other || other == layer; });
}

void TouchDispatcher::dispatch(TouchPhase phase, int id, Point location) {
    const auto finger = std::ranges::find(fingers_, id, [](const Finger& down) { return down.touch.id; });
    if (finger != fingers_.end()) {
        finger->touch.location = location;
        // A copy, because a handler may end the touch.
        if (phase == TouchPhase::Moved) return move(Finger(*finger));
        // Out of the list before a handler runs, so one that cancels all touches cannot end this
        // one twice.
        Finger lifted = std::move(*finger);
        fingers_.erase(finger);
        // A finger that goes down twice was lifted unseen.
        end(lifted, phase == TouchPhase::Ended ? phase : TouchPhase::Cancelled);
    }
    if (phase == TouchPhase::Began) begin({id, location, location});
}

void TouchDispatcher::cancelAll() {
    for (const Finger& finger : std::exchange(fingers_, {})) end(finger, TouchPhase::Cancelled);
}

void TouchDispatcher::begin(const Touch& touch) {
    // The order is that of the touch's beginning, whatever the handlers then do to it.
    std::vector<WeakPtr<Layer>> asked = layers_;
    std::ranges::stable_partition(
        asked, [](const WeakPtr<Layer>& layer) { return layer && layer->touchMode() == Layer::TouchMode::Single; });

    Finger finger{touch, {}};
    for (const auto& layer : asked) {
        if (!isEnrolled(layer)) continue;
        const KeepAlive held(layer);
        const bool single = layer->touchMode() == Layer::TouchMode::Single;
        // In Single mode a layer follows only if it accepts the touch; in other modes its answer
        // is ignored.
        if (!layer->touchBegan(touch) && single) continue;
        finger.followers.push_back(layer);
        if (single && layer->swallowsTouches()) break;
    }
    fingers_.push_back(std::move(finger));
}

void TouchDispatcher::move(const Finger& finger) {
    for (const auto& layer : finger.followers) {
        if (!isEnrolled(layer)) continue;
        const KeepAlive held(layer);
        layer->touchMoved(finger.touch);
    }
}

void TouchDispatcher::end(const Finger& finger, TouchPhase phase) {
    for (const auto& layer : finger.followers) {
        if (!layer) continue;
        const KeepAlive held(layer);
        // A follower disabled or stopped since the touch began gets a cancel instead, so it still
        // learns that the touch is over.
        if (phase == TouchPhase::Ended && isEnrolled(layer)) {
            layer->touchEnded(finger.touch);
        } else {
            layer->touchCancelled(finger.touch);
        }
    }
}

}  // namespace tide7
