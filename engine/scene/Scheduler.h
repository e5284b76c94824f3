#pragma once

#include <array>
#include <cstring>
#include <vector>

#include "engine/core/Ref.h"

namespace tide7 {

class Node;

// A member function as a timer's callback, `void f()` or `void f(float elapsed)`. It is also the timer's key.
class TimerCallback {
public:
    template <class T, class... Elapsed>
    TimerCallback(void (T::*member)(Elapsed...)) : invoke_(&invoke<T, Elapsed...>) {
        static_assert(sizeof member <= sizeof member_);
        std::memcpy(member_.data(), &member, sizeof member);
    }

    void operator()(Ref* target, float elapsed) const { invoke_(*this, target, elapsed); }
    bool operator==(const TimerCallback& other) const { return member_ == other.member_; }

private:
    template <class T, class... Elapsed>
    static void invoke(const TimerCallback& self, Ref* target, [[maybe_unused]] float elapsed) {
        void (T::*member)(Elapsed...);
        std::memcpy(&member, self.member_.data(), sizeof member);
        (static_cast<T*>(target)->*member)(static_cast<Elapsed>(elapsed)...);
    }

    std::array<char, 2 * sizeof(void*)> member_{};
    void (*invoke_)(const TimerCallback&, Ref*, float);
};

// Runs timers in the order in which they were scheduled. A timer ends with its target. Nodes use
// `Node::schedule`, whose timers wait while the node is out of the running scene.
class Scheduler : public Singleton<Scheduler> {
public:
    // Runs whether or not the target is in a scene. An interval of 0 is every step.
    void schedule(Ref* target, TimerCallback callback, float interval = 0);
    void scheduleOnce(Ref* target, TimerCallback callback, float delay);
    void unschedule(const Ref* target, TimerCallback callback);
    void unscheduleAll(const Ref* target);
    bool isScheduled(const Ref* target, TimerCallback callback) const;

    void step(float dt);

private:
    friend class Node;

    enum class Repeat { Once, Always };

    struct Timer {
        // Null once the timer has been unscheduled.
        WeakPtr<Ref> target;
        TimerCallback callback;
        float interval;
        Repeat repeat;
        // The target as a node, if it is one.
        Node* node;
        bool waitsForScene;
        double elapsed = 0;
    };

    void add(Ref* target, TimerCallback callback, float interval, Repeat repeat, bool waitsForScene);

    std::vector<Timer> timers_;
};

}  // namespace tide7
