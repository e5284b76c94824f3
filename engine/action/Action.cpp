/*
 * Keeps the clock of a running action and turns each step into a call of seek(), which shows the
 * state at that time. Speed replaces the step: it passes scaled time on to its inner action and is
 * done when that one is.
 */
#include "engine/action/Action.h"

namespace tide7 {

void Action::start(Node* target, Action* owner) {
    target_ = target;
    owner_ = owner;
    elapsed_ = 0;
    done_ = stopped_ = false;
    // Last, because onStart() reads the target set above.
    onStart();
}

void Action::step(float dt) {
    elapsed_ += dt;
    done_ = hasReached(elapsed_, duration_);
    // The last step seeks the exact duration, not the time overshot, so an action ends precisely
    // on its final value.
    seek(done_ ? duration_ : elapsed_);
}

// An inner action of 2 seconds at speed 4 lasts 0.5. A later setSpeed() does not change this
// duration, so step() goes by the inner action's end instead.
Speed::Speed(Action* inner, float speed)
    : Action(speed > 0 ? inner->duration() / speed : kEndless), inner_(inner), speed_(speed) {}

void Speed::onStart() {
    inner_->start(target(), this);
}

void Speed::step(float dt) {
    if (speed_ <= 0) return;
    inner_->step(dt * speed_);
    setDone(inner_->isDone());
}

// As a piece of another action, which needs to know the length beforehand.
void Speed::seek(double time) {
    // The end is passed on as the inner action's own duration, since time * speed_ could round to
    // just short of it.
    inner_->seek(time == duration() ? inner_->duration() : time * speed_);
}

}  // namespace tide7
