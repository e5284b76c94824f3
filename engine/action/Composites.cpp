// Actions made of other actions: sequence, spawn, repeat and the easings.

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"

namespace tide7 {
namespace {

using Items = std::vector<RefPtr<Action>>;

// Duration sums read every item without a check, so nulls have to go first. The RefPtrs then hold
// the items for as long as the composite lives.
Items withoutNulls(const std::vector<Action*>& actions) {
    Items items;
    items.reserve(actions.size());
    for (Action* action : actions) {
        if (action) items.emplace_back(action);
    }
    return items;
}

double totalDuration(const Items& items) {
    double total = 0;
    for (const auto& item : items) total += item->duration();
    return total;
}

double longestDuration(const Items& items) {
    double longest = 0;
    for (const auto& item : items) longest = std::max(longest, item->duration());
    return longest;
}

// A callback inside a composite may stop it, or start it anew. Once stopped, it still runs what takes no time.
class Composite : public Action {
protected:
    using Action::Action;

    // The run is counted before the subclass resets its state, which is how `seekItem` can tell
    // that a callback started the same action again.
    void onStart() final {
        ++run_;
        rewind();
    }
    virtual void rewind() = 0;

    bool mayRun(const Action* item) const { return item->duration() == 0 || !isStopped(); }
    // An easing may pull the time below an item's start, which what takes no time has then not reached.
    static bool isDue(const Action* item, double time, double start) {
        return item->duration() > 0 || hasReached(time, start);
    }

    // False when the item started this action anew, whose state is then no longer the caller's.
    bool seekItem(Action* item, double time) {
        const int run = run_;
        item->seek(time);
        return run == run_;
    }

private:
    int run_ = 0;
};

// Keeps one item current and adds up the starts: items of 0.4, 1 and 0 seconds start at 0, 0.4 and
// 1.4. A seek to 0.5 finishes the first and takes the second to 0.1. Items already passed are not
// visited again, even when the time goes back.
class Sequence : public Composite {
public:
    explicit Sequence(Items items) : Composite(totalDuration(items)), items_(std::move(items)) {}

    void seek(double time) override {
        while (current_ < items_.size()) {
            Action* item = items_[current_];
            if (!mayRun(item)) return;
            // An item starts only when its turn comes, after those before it have been taken to
            // their ends.
            if (!std::exchange(currentStarted_, true)) item->start(target(), this);
            if (!hasReached(time, currentStart_ + item->duration())) {
                if (isDue(item, time, currentStart_)) item->seek(std::max(time - currentStart_, 0.0));
                return;
            }
            // A large step still takes the item to its exact end. If the item started this
            // sequence anew, `rewind` has reset the position, and moving on from there would skip
            // the new run's first item.
            if (!seekItem(item, item->duration())) return;
            currentStart_ += item->duration();
            currentStarted_ = false;
            ++current_;
        }
    }

    Action* reverse() const override {
        std::vector<Action*> reversed;
        for (auto item = items_.rbegin(); item != items_.rend(); ++item) reversed.push_back((*item)->reverse());
        return sequenceOf(reversed);
    }

private:
    void rewind() override {
        current_ = 0;
        currentStart_ = 0;
        currentStarted_ = false;
    }

    Items items_;
    std::size_t current_ = 0;
    double currentStart_ = 0;
    bool currentStarted_ = false;
};

// All items start together in `rewind` and share one time. With items of 0.5 and 1 seconds, a seek
// to 0.7 takes the first to 0.5 and marks it ended, and takes the second to 0.7.
class Spawn : public Composite {
public:
    explicit Spawn(Items items) : Composite(longestDuration(items)), items_(std::move(items)) {}

    void seek(double time) override {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            Action* item = items_[i];
            if (ended_[i] || !mayRun(item) || !isDue(item, time, 0)) continue;
            // The longest items never end early, so that they follow an easing past the end and back.
            const bool ends = item->duration() < duration() && hasReached(time, item->duration());
            // Set before the call: if the item starts the spawn anew, a later write would mark it
            // as ended in the new run.
            ended_[i] = ends;
            if (!seekItem(item, ends ? item->duration() : time)) return;
        }
    }

    Action* reverse() const override {
        std::vector<Action*> reversed;
        for (const auto& item : items_) {
            // What ended early must begin late when played backwards: in a spawn of 1 second, an
            // item of 0.25 first waits 0.75.
            reversed.push_back(sequence(delay(static_cast<float>(duration() - item->duration())), item->reverse()));
        }
        return spawnOf(reversed);
    }

private:
    void rewind() override {
        ended_.assign(items_.size(), false);
        for (const auto& item : items_) item->start(target(), this);
    }

    Items items_;
    std::vector<bool> ended_;
};

// Starts one action anew for each round. With three rounds of 0.5 seconds, a seek to 1.2 ends two
// of them and takes the third to 0.2.
class Repeat : public Composite {
public:
    static constexpr int kForever = -1;

    Repeat(int times, Action* inner)
        : Composite(times == kForever ? kEndless : times * inner->duration()), inner_(inner), times_(times) {}

    void seek(double time) override {
        const double length = inner_->duration();
        while (rounds_ != times_ && mayRun(inner_)) {
            if (!std::exchange(roundStarted_, true)) inner_->start(target(), this);
            // Round zero skips the product, since 0 times an infinite length would not be a
            // number.
            const double roundStart = rounds_ > 0 ? rounds_ * length : 0;
            if (!hasReached(time, roundStart + length)) {
                if (isDue(inner_, time, roundStart)) inner_->seek(std::max(time - roundStart, 0.0));
                return;
            }
            if (!seekItem(inner_, length)) return;
            roundStarted_ = false;
            ++rounds_;
            // What takes no time and never ends runs once a step.
            if (length == 0 && times_ == kForever) return;
        }
    }

    Action* reverse() const override {
        Action* reversed = inner_->reverse();
        return reversed ? make<Repeat>(times_, reversed) : nullptr;
    }

private:
    void rewind() override {
        rounds_ = 0;
        roundStarted_ = false;
    }

    RefPtr<Action> inner_;
    int times_;
    int rounds_ = 0;
    bool roundStarted_ = false;
};

// Each curve is written in its easing-in form; the other two forms are mirrored from it.
using Curve = float (*)(float);
enum class Side { In, Out, Both };

// Goes from 0 to 1 but dips below 0 on the way: at 0.5 it gives about -0.088, which an easing
// turns into a time before the inner action's start.
float backCurve(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float sineCurve(float t) {
    return 1 - std::cos(t * kPi / 2);
}

class Ease : public IntervalAction {
public:
    static Action* create(Action* inner, Curve curve, Side side) {
        return inner ? make<Ease>(inner, curve, side) : nullptr;
    }

    Ease(Action* inner, Curve curve, Side side)
        : IntervalAction(inner->duration()), inner_(inner), curve_(curve), side_(side) {}

    Action* reverse() const override {
        // Played backwards, a slow start becomes a slow end, so In and Out change places. Both is
        // symmetric and stays.
        return create(inner_->reverse(), curve_,
                      side_ == Side::Both ? side_
                      : side_ == Side::In ? Side::Out
                                          : Side::In);
    }

private:
    void onStart() override { inner_->start(target(), this); }
    // The end is passed on exactly, because a rounded product could fall short of it.
    void update(float t) override { inner_->seek(t >= 1 ? duration() : eased(t) * duration()); }

    // With the sine curve, In gives 0.293 at 0.5 and Out gives 0.707. Both joins two half-size
    // copies at the middle: 0.146 at 0.25 and 0.854 at 0.75.
    float eased(float t) const {
        if (side_ == Side::In) return curve_(t);
        if (side_ == Side::Out) return 1 - curve_(1 - t);
        return t < 0.5f ? curve_(2 * t) / 2 : 1 - curve_(2 - 2 * t) / 2;
    }

    RefPtr<Action> inner_;
    Curve curve_;
    Side side_;
};

}  // namespace

Action* sequenceOf(const std::vector<Action*>& items) {
    return make<Sequence>(withoutNulls(items));
}
Action* spawnOf(const std::vector<Action*>& items) {
    return make<Spawn>(withoutNulls(items));
}
// A negative count becomes 0, so that -1 is not taken for `kForever`.
Action* repeat(int times, Action* inner) {
    return inner ? make<Repeat>(std::max(times, 0), inner) : nullptr;
}
Action* repeatForever(Action* inner) {
    return inner ? make<Repeat>(Repeat::kForever, inner) : nullptr;
}
Speed* withSpeed(float speed, Action* inner) {
    return inner ? make<Speed>(inner, speed) : nullptr;
}

Action* easeBackIn(Action* inner) {
    return Ease::create(inner, backCurve, Side::In);
}
Action* easeBackOut(Action* inner) {
    return Ease::create(inner, backCurve, Side::Out);
}
Action* easeBackInOut(Action* inner) {
    return Ease::create(inner, backCurve, Side::Both);
}
Action* easeSineIn(Action* inner) {
    return Ease::create(inner, sineCurve, Side::In);
}
Action* easeSineOut(Action* inner) {
    return Ease::create(inner, sineCurve, Side::Out);
}
Action* easeSineInOut(Action* inner) {
    return Ease::create(inner, sineCurve, Side::Both);
}

}  // namespace tide7
