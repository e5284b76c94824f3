/*
 * Plays key frames by writing interpolated values straight into nodes. Starting a timeline stops
 * whatever competes for one of its tracks, shows its first frame and then runs a tween on the root
 * that calls show() with the elapsed time. The resting scale and the offset already applied are
 * kept per node and shared by all the timelines, so that one can take over a node from another.
 */
#include "engine/ui/Timelines.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace tide7 {
namespace {

float backIn(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Dips below zero before it rises: t = 0.5 gives 0.25 * (1.35 - 1.70), about -0.09. Values may
    // therefore leave the range between their keys.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas, each a quarter as high as the one before.
float bounceOut(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    // Neighbouring arcs meet at height 1 where x is 1, 2 and 2.5, so the lowest is the one in
    // force. At t = 1, x is 2.75 and the last arc gives exactly 1.
    return std::min({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

constexpr std::pair<std::string_view, Timeline::Easing> kEasings[] = {
    {"sineIn", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"sineOut", [](float t) { return std::sin(t * kPi / 2); }},
    {"sineInOut", [](float t) { return (1 - std::cos(t * kPi)) / 2; }},
    {"backIn", backIn},
    {"backOut", [](float t) { return 1 - backIn(1 - t); }},
    {"bounceOut", bounceOut},
};

Timeline::Value valueAt(const Timeline::Track& track, float time) {
    // The first key strictly later than `time`. The division below can therefore not be by zero,
    // and of two keys at the same time the second wins, which makes a jump.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Timeline::Key::time);
    if (next == track.keys.begin()) return next->value;
    const Timeline::Key& last = next[-1];
    // Visibility is not blended: it holds its last key until the next one is reached.
    if (next == track.keys.end() || track.property == Timeline::Property::Visible) return last.value;

    const float progress = (time - last.time) / (next->time - last.time);
    const float eased = next->easing ? next->easing(progress) : progress;
    Timeline::Value value;
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = std::lerp(last.value[i], next->value[i], eased);
    return value;
}

std::uint8_t toByte(float value) {
    // An easing that overshoots can leave the byte range, and the cast would wrap without the
    // clamp.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

bool shareATrack(const Timeline& one, const Timeline& other) {
    const auto same = [](const auto& a, const auto& b) { return a.node == b.node && a.property == b.property; };
    return std::ranges::find_first_of(one.tracks, other.tracks, same) != one.tracks.end();
}

}  // namespace

Timeline::Easing Timeline::easingNamed(std::string_view name) {
    for (const auto& [known, easing] : kEasings) {
        if (known == name) return easing;
    }
    return nullptr;
}

float Timeline::duration() const {
    float longest = 0;
    for (const Track& track : tracks) longest = std::max(longest, track.keys.back().time);
    return longest;
}

void Timelines::add(Timeline timeline) {
    entries_.push_back({std::move(timeline)});
}

void Timelines::play(std::string_view name) {
    for (Entry& entry : entries_) {
        if (entry.timeline.name == name) return start(entry);
    }
    reportMissing("timeline", name);
}

void Timelines::playAutomatic() {
    for (Entry& entry : entries_) {
        if (entry.timeline.autoplay) start(entry);
    }
}

void Timelines::stop(std::string_view name) {
    // The nodes stay at the frame they had reached.
    for (const Entry& entry : entries_) {
        if (root_ && entry.timeline.name == name) root_->stopAction(entry.action);
    }
}

float Timelines::duration(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (entry.timeline.name == name) return entry.timeline.duration();
    }
    return 0;
}

void Timelines::start(Entry& entry) {
    if (!root_) return;
    const Timeline& timeline = entry.timeline;
    // A timeline with tracks matches itself too, so playing it again ends its earlier run.
    for (const Entry& other : entries_) {
        if (shareATrack(timeline, other.timeline)) root_->stopAction(other.action);
    }
    show(timeline, 0);
    const float seconds = timeline.duration();
    // The action keeps this object alive through `self`. The reference to the timeline stays good
    // because a deque does not move its elements when add() appends.
    Action* once = tween(seconds, [self = RefPtr<Timelines>(this), &timeline, seconds](float progress) {
        self->show(timeline, progress * seconds);
    });
    entry.action = root_->run(timeline.loops ? repeatForever(once) : once);
}

void Timelines::show(const Timeline& timeline, float time) {
    for (const Timeline::Track& track : timeline.tracks) {
        Node* node = track.node;
        if (!node) continue;
        const auto [x, y, z] = valueAt(track, time);
        switch (track.property) {
            case Timeline::Property::Move: {
                // Swaps the last applied offset for the new one: a node at 100 with 10 applied
                // goes to 115 for an offset of 25. Whatever else moved the node meanwhile is kept.
                const Point applied = std::exchange(restOf(node).appliedMove, {x, y});
                node->setPosition(node->position() - applied + Point(x, y));
                break;
            }
            case Timeline::Property::Scale: {
                const Point resting = restOf(node).scale;
                node->setScale(resting.x * x, resting.y * y);
                break;
            }
            case Timeline::Property::Rotate: node->setRotation(x); break;
            case Timeline::Property::Opacity: node->setOpacity(toByte(x)); break;
            case Timeline::Property::Color: node->setColor({toByte(x), toByte(y), toByte(z)}); break;
            case Timeline::Property::Visible: node->setVisible(x != 0); break;
        }
    }
}

// Records the scale when a move or scale track first touches the node, so the node must have been
// fitted by then. The reference holds only until the next call, which may grow the vector.
Timelines::Rest& Timelines::restOf(Node* node) {
    for (Rest& rest : rests_) {
        if (rest.node == node) return rest;
    }
    return rests_.emplace_back(Rest{node, {node->scaleX(), node->scaleY()}});
}

}  // namespace tide7
