// The actions that change one property of a node, and the instant ones.

#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/Node.h"

namespace tide7 {
namespace {

// Whether an action's value is where it ends, or a change to what it finds.
enum class Aim { To, By };

// Exact at both ends.
template <class Value>
Value mix(Value from, Value to, float t) {
    // Equal ends return early, since the weighted sum could round away from a value that should
    // stay put.
    return from == to ? from : from * (1 - t) + to * t;
}

// Rounds to the nearest: 0 to 255 at one half is 127.5, which gives 128. The clamp is for an
// easing that passes beyond either end, where the cast would otherwise get a value that a byte
// cannot hold.
std::uint8_t mixByte(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::clamp(mix<float>(from, to, t) + 0.5f, 0.f, 255.f));
}

// A straight move, with any number of hops on the way.
class Move : public IntervalAction {
public:
    Move(float seconds, Aim aim, Point value, float height = 0, int jumps = 0)
        : IntervalAction(seconds), aim_(aim), value_(value), height_(height), jumps_(jumps) {}

    Action* reverse() const override {
        // The hops keep their height, as they look the same in both directions. A move to a fixed
        // place has no reverse, because where it began is not known before it starts.
        return aim_ == Aim::By ? make<Move>(static_cast<float>(duration()), aim_, -value_, height_, jumps_) : nullptr;
    }

private:
    void onStart() override {
        // placed_ is where this action last put the node. It starts at the node's own position, so
        // that the first update finds no drift.
        from_ = placed_ = target()->position();
        to_ = aim_ == Aim::To ? value_ : from_ + value_;
    }

    void update(float t) override {
        // Whatever else moved the node since the last step moves the whole path, so that moves add up.
        const Point drift = target()->position() - placed_;
        // Two moves by an offset at once each see the other's share as drift: if another action
        // shifts the node 5 to the right, both ends of this path shift by 5 too.
        from_ += drift;
        to_ += drift;
        placed_ = mix(from_, to_, t);
        if (jumps_ > 0) {
            // The fraction of the current hop. 4 * hop * (1 - hop) is a parabola that is 0 at both
            // ends and 1 halfway: with 2 jumps of height 50, t = 0.25 gives hop = 0.5 and lifts
            // the node by 50. At t = 1 the fraction is 0, so it lands on the path's end.
            const float hop = std::fmod(t * static_cast<float>(jumps_), 1.f);
            // The hop is added to placed_ itself, or the next update would take it for drift.
            placed_.y += height_ * 4 * hop * (1 - hop);
        }
        target()->setPosition(placed_);
    }

    Aim aim_;
    Point value_;
    float height_;
    int jumps_;
    Point from_, to_, placed_;
};

class Rotate : public IntervalAction {
public:
    Rotate(float seconds, Aim aim, float degrees) : IntervalAction(seconds), aim_(aim), degrees_(degrees) {}

    Action* reverse() const override {
        return aim_ == Aim::By ? rotateBy(static_cast<float>(duration()), -degrees_) : nullptr;
    }

private:
    void onStart() override {
        const float now = target()->rotation();
        to_ = aim_ == Aim::To ? degrees_ : now + degrees_;
        // Moves the start by whole turns so that the way is at most half a turn. From 350 to 10,
        // the remainder of -340 is 20, so it runs from -10 to 10 and not back through 180. The end
        // stays exactly the angle asked for.
        from_ = aim_ == Aim::To ? to_ - std::remainder(to_ - now, 360.f) : now;
    }
    void update(float t) override { target()->setRotation(mix(from_, to_, t)); }

    Aim aim_;
    float degrees_;
    float from_ = 0, to_ = 0;
};

class Scale : public IntervalAction {
public:
    Scale(float seconds, Aim aim, Point value) : IntervalAction(seconds), aim_(aim), value_(value) {}

    Action* reverse() const override {
        // A factor of 0 cannot be undone by multiplying, so it has no reverse.
        if (aim_ == Aim::To || value_.x == 0 || value_.y == 0) return nullptr;
        return scaleBy(static_cast<float>(duration()), 1 / value_.x, 1 / value_.y);
    }

private:
    void onStart() override {
        from_ = {target()->scaleX(), target()->scaleY()};
        // Scaling by a factor multiplies what it finds: a node at 0.5 that is scaled by 3 ends at
        // 1.5.
        to_ = aim_ == Aim::To ? value_ : Point(from_.x * value_.x, from_.y * value_.y);
    }
    void update(float t) override { target()->setScale(mix(from_.x, to_.x, t), mix(from_.y, to_.y, t)); }

    Aim aim_;
    Point value_;
    Point from_, to_;
};

class Fade : public IntervalAction {
public:
    // With a fixed start, the fade ignores the node's present opacity and can be reversed by
    // swapping the ends. Without one, it starts from what it finds and has no reverse.
    Fade(float seconds, std::optional<std::uint8_t> from, std::uint8_t to)
        : IntervalAction(seconds), fixedFrom_(from), to_(to) {}

    Action* reverse() const override {
        return fixedFrom_ ? make<Fade>(static_cast<float>(duration()), to_, *fixedFrom_) : nullptr;
    }

private:
    void onStart() override { from_ = fixedFrom_.value_or(target()->opacity()); }
    void update(float t) override { target()->setOpacity(mixByte(from_, to_, t)); }

    std::optional<std::uint8_t> fixedFrom_;
    std::uint8_t from_ = 0;
    std::uint8_t to_;
};

class Tint : public IntervalAction {
public:
    Tint(float seconds, Color to) : IntervalAction(seconds), to_(to) {}

private:
    void onStart() override { from_ = target()->color(); }
    void update(float t) override {
        // Each channel is mixed by itself. The start color is read when the action starts, so
        // there is no reverse.
        target()->setColor({mixByte(from_.r, to_.r, t), mixByte(from_.g, to_.g, t), mixByte(from_.b, to_.b, t)});
    }

    Color from_, to_;
};

class Blink : public IntervalAction {
public:
    Blink(float seconds, int times) : IntervalAction(seconds), times_(times) {}

    Action* reverse() const override { return blink(static_cast<float>(duration()), times_); }

private:
    void onStart() override { wasVisible_ = target()->isVisible(); }
    void update(float t) override {
        // Each blink is hidden for its first half and visible for its second. Two blinks in a
        // second hide the node until just past 0.25, show it until 0.5, and so on. At the end it
        // gets back the visibility it started with, so a hidden node stays hidden.
        target()->setVisible(t >= 1 ? wasVisible_ : std::fmod(t * static_cast<float>(times_), 1.f) > 0.5f);
    }

    int times_;
    bool wasVisible_ = true;
};

// Changes nothing on the node: its duration is all it adds to an action made of several.
class Delay : public Action {
public:
    explicit Delay(float seconds) : Action(seconds) {}

    void seek(double) override {}
    Action* reverse() const override { return delay(static_cast<float>(duration())); }
};

class Tween : public IntervalAction {
public:
    Tween(float seconds, std::function<void(float)> update) : IntervalAction(seconds), update_(std::move(update)) {}

private:
    void update(float t) override {
        // The callback may remove the node from its parent, so it is held until the call returns.
        const KeepAlive held(target());
        update_(t);
    }

    std::function<void(float)> update_;
};

// With a duration of 0, the first step already reaches the end, so it seeks once and is done.
class SetVisible : public Action {
public:
    explicit SetVisible(bool visible) : Action(0), visible_(visible) {}

    void seek(double) override { target()->setVisible(visible_); }
    Action* reverse() const override { return make<SetVisible>(!visible_); }

private:
    bool visible_;
};

class Call : public Action {
public:
    explicit Call(std::function<void(Node*)> callback) : Action(0), callback_(std::move(callback)) {}

    void seek(double) override {
        // Needed by removeSelf() above all, whose callback takes the node off its parent.
        const KeepAlive held(target());
        callback_(target());
    }
    // A callback cannot be undone, so the reverse runs the same one again.
    Action* reverse() const override { return call(callback_); }

private:
    std::function<void(Node*)> callback_;
};

}  // namespace

Action* moveTo(float seconds, Point position) {
    return make<Move>(seconds, Aim::To, position);
}
Action* moveBy(float seconds, Point offset) {
    return make<Move>(seconds, Aim::By, offset);
}
Action* jumpTo(float seconds, Point position, float height, int jumps) {
    return make<Move>(seconds, Aim::To, position, height, jumps);
}
Action* jumpBy(float seconds, Point offset, float height, int jumps) {
    return make<Move>(seconds, Aim::By, offset, height, jumps);
}
Action* rotateTo(float seconds, float degrees) {
    return make<Rotate>(seconds, Aim::To, degrees);
}
Action* rotateBy(float seconds, float degrees) {
    return make<Rotate>(seconds, Aim::By, degrees);
}
Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}
Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return make<Scale>(seconds, Aim::To, Point(scaleX, scaleY));
}
Action* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}
Action* scaleBy(float seconds, float factorX, float factorY) {
    return make<Scale>(seconds, Aim::By, Point(factorX, factorY));
}
Action* fadeIn(float seconds) {
    // Starts from 0 whatever the node's opacity is, so a node that is already visible vanishes
    // first. fadeTo() starts from the present opacity instead.
    return make<Fade>(seconds, 0, 255);
}
Action* fadeOut(float seconds) {
    return make<Fade>(seconds, 255, 0);
}
Action* fadeTo(float seconds, std::uint8_t opacity) {
    return make<Fade>(seconds, std::nullopt, opacity);
}
Action* tintTo(float seconds, Color color) {
    return make<Tint>(seconds, color);
}
Action* blink(float seconds, int times) {
    return make<Blink>(seconds, times);
}
Action* delay(float seconds) {
    return make<Delay>(seconds);
}
Action* tween(float seconds, std::function<void(float)> update) {
    return make<Tween>(seconds, std::move(update));
}

Action* show() {
    return make<SetVisible>(true);
}
Action* hide() {
    return make<SetVisible>(false);
}
Action* removeSelf() {
    return call([](Node* node) { node->removeFromParent(); });
}
Action* call(std::function<void()> callback) {
    // The lambda takes a node that it ignores, which picks the overload below and not this one
    // again.
    return call([callback = std::move(callback)](Node*) { callback(); });
}
Action* call(std::function<void(Node*)> callback) {
    return make<Call>(std::move(callback));
}

}  // namespace tide7
