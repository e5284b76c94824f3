/*
 * Keeps timers in one list and counts them forward on each step. Unscheduling only clears a
 * timer's target; the entry stays until the end of a step, so callbacks can schedule and
 * unschedule freely while the list is being walked by index. A target and a callback together
 * identify a timer.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace tide7 {

void Scheduler::schedule(Ref* target, TimerCallback callback, float interval) {
    add(target, callback, interval, Repeat::Always, false);
}

void Scheduler::scheduleOnce(Ref* target, TimerCallback callback, float delay) {
    add(target, callback, delay, Repeat::Once, false);
}

void Scheduler::add(Ref* target, TimerCallback callback, float interval, Repeat repeat, bool waitsForScene) {
    for (Timer& timer : timers_) {
        if (timer.target == target && timer.callback == callback) {
            // Only the interval changes: the time already counted, the repeat mode and the place
            // in the order stay.
            timer.interval = interval;
            return;
        }
    }
    auto* node = dynamic_cast<Node*>(target);
    if (node) node->knownToScheduler_ = true;
    timers_.push_back({target, callback, interval, repeat, node, waitsForScene});
}

void Scheduler::unschedule(const Ref* target, TimerCallback callback) {
    for (Timer& timer : timers_) {
        if (timer.target == target && timer.callback == callback) timer.target = nullptr;
    }
}

void Scheduler::unscheduleAll(const Ref* target) {
    for (Timer& timer : timers_) {
        if (timer.target == target) timer.target = nullptr;
    }
}

bool Scheduler::isScheduled(const Ref* target, TimerCallback callback) const {
    return std::ranges::any_of(
        timers_, [&](const Timer& timer) { return timer.target == target && timer.callback == callback; });
}

void Scheduler::step(float dt) {
    // Forgives the rounding of intervals that are a whole number of steps.
    constexpr double kSlack = 1e-5;

    // Callbacks only append and mark, so indexes hold; what they append starts with the next step.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = timers_[i];
        // The target is checked first, because the plain node pointer is good only while the
        // target lives.
        if (!timer.target || (timer.waitsForScene && !timer.node->isActive())) continue;
        timer.elapsed += dt;
        if (timer.elapsed + kSlack < timer.interval) continue;

        const RefPtr<Ref> target = timer.target.get();
        const KeepAlive held(timer.node);
        // Copied, because the callback may append a timer, and a growing vector would move the
        // entry it is called from.
        const TimerCallback callback = timer.callback;
        // The count restarts at zero and the excess is not carried over: with an interval of 0.1
        // and steps of 0.03, the timer fires at 0.12 and again 0.12 later.
        const auto elapsed = static_cast<float>(std::exchange(timer.elapsed, 0));
        // Cleared before the call, so the callback can schedule itself again as a new timer.
        if (timer.repeat == Repeat::Once) timer.target = nullptr;
        callback(target, elapsed);
    }
    std::erase_if(timers_, [](const Timer& timer) { return !timer.target; });
}

}  // namespace tide7
