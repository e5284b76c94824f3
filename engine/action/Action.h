#pragma once

#include <limits>

#include "engine/core/Ref.h"

namespace tide7 {

class Node;

// A change to a node over time. An action is on one node at a time, and can be run again once it has
// ended or been stopped. "Actions.h" has the ready-made ones.
class Action : public Ref {
public:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();
    static constexpr int kNoTag = -1;

    double duration() const { return duration_; }
    double elapsed() const { return elapsed_; }
    Node* target() const { return target_; }
    bool isDone() const { return done_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // A new action that undoes this one; null for those that go to a fixed value.
    virtual Action* reverse() const { return nullptr; }

    // For the action manager and for actions made of other actions.
    void start(Node* target, Action* owner = nullptr);
    virtual void step(float dt);
    void stop() { stopped_ = true; }
    // True once this action, or one that it is a piece of, was taken off its node.
    bool isStopped() const { return stopped_ || (owner_ && owner_->isStopped()); }
    // Shows the state `time` seconds after the start. An easing may pass a time beyond either end.
    virtual void seek(double time) = 0;

protected:
    explicit Action(double duration) : duration_(duration > 0 ? duration : 0) {}

    // Reads the start values from `target()`.
    virtual void onStart() {}
    // Forgives the rounding of durations that are a whole number of steps.
    static bool hasReached(double time, double end) { return time + 1e-5 >= end; }
    void setDone(bool done) { done_ = done; }

private:
    double duration_;
    double elapsed_ = 0;
    Node* target_ = nullptr;
    Action* owner_ = nullptr;
    int tag_ = kNoTag;
    bool done_ = false;
    bool stopped_ = false;
};

// The base of an action that is told its progress, from 0 to exactly 1.
class IntervalAction : public Action {
public:
    void seek(double time) final { update(duration() > 0 ? static_cast<float>(time / duration()) : 1); }

protected:
    using Action::Action;

    virtual void update(float progress) = 0;
};

// Runs another action faster or slower. The speed may change while it runs, and 0 holds it.
class Speed : public Action {
public:
    Speed(Action* inner, float speed);

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    Action* inner() const { return inner_; }

    void step(float dt) override;
    void seek(double time) override;

private:
    void onStart() override;

    RefPtr<Action> inner_;
    float speed_;
};

}  // namespace tide7
