#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace tide7 {

// Key frames for some properties of some nodes.
struct Timeline {
    // `Move` is an offset from where the node rests and `Scale` a factor on its resting scale, so that a screen may
    // fit its nodes to the window first.
    enum class Property { Move, Scale, Rotate, Opacity, Color, Visible };
    using Value = std::array<float, 3>;
    using Easing = float (*)(float);

    struct Key {
        float time;
        Value value;
        // Shapes the way to this key. Null is linear.
        Easing easing = nullptr;
    };

    struct Track {
        WeakPtr<Node> node;
        Property property;
        // In order of time, and never empty.
        std::vector<Key> keys;
    };

    // Null for an unknown name.
    static Easing easingNamed(std::string_view name);
    float duration() const;

    std::string name;
    std::vector<Track> tracks;
    bool autoplay = false;
    bool loops = false;
};

// The named timelines of one layout. They run as actions of the layout's root.
class Timelines : public Ref {
public:
    explicit Timelines(Node* root) : root_(root) {}

    void add(Timeline timeline);
    // Shows the first frame at once, and stops the timelines that animate the same property of the same node.
    // An unknown name is reported as missing.
    void play(std::string_view name);
    void playAutomatic();
    void stop(std::string_view name);
    // 0 for an unknown name.
    float duration(std::string_view name) const;

private:
    struct Entry {
        Timeline timeline;
        WeakPtr<Action> action;
    };

    struct Rest {
        WeakPtr<Node> node;
        Point scale;
        Point appliedMove;
    };

    void start(Entry& entry);
    void show(const Timeline& timeline, float time);
    Rest& restOf(Node* node);

    WeakPtr<Node> root_;
    std::deque<Entry> entries_;
    std::vector<Rest> rests_;
};

}  // namespace tide7
