#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scheduler.h"

namespace tide7 {

class Renderer;
template <class T>
class Placed;

// One element of a scene: a place, a size, children, actions and timers. It draws nothing itself.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create(Size size = {});

    Node();

    // Place. Children are placed from their parent's lower left corner; rotation is clockwise.
    Point position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Point position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor);
    // The position then names the lower left corner, and the anchor is only the pivot of scale and rotation.
    void setPlacedByCorner(bool byCorner);
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scale) { setScale(scale, scaleY_); }
    void setScaleY(float scale) { setScale(scaleX_, scale); }

    // The content size, before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    // The middle of the content, in the node's own space.
    Point center() const { return size_.center(); }
    virtual void setSize(Size size);

    const Affine& toParentTransform() const;
    Affine toWorldTransform() const;
    Point toWorld(Point local) const { return toWorldTransform().apply(local); }
    Point toLocal(Point world) const { return toWorldTransform().inverse().apply(world); }
    // The upright box around the content, in the parent's space.
    Rect boundingBox() const { return toParentTransform().apply(Rect({}, size_)); }
    bool containsWorldPoint(Point world) const { return Rect({}, size_).contains(toLocal(world)); }

    // Look. Colour and opacity are not handed down to the children.
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // This node and all its ancestors are visible.
    bool isShown() const;
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = {color.r, color.g, color.b}; }
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    // For swarms in which it does not matter what overlaps what: neighbours of one z that are all marked so are
    // drawn picture by picture, children included, in a few calls.
    void setDrawnByMaterial(bool on) { drawnByMaterial_ = on; }

    // Tree. Adding null does nothing; a child that has a parent leaves it first, without clean-up.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    // Adds the child and goes on describing it: `panel->add(icon).at(40, 20).scale(2).hidden()`.
    template <class T>
    Placed<T> add(T* child);
    template <class T>
    Placed<T> add(T* child, int z);
    template <class T>
    Placed<T> add(T* child, int z, int tag);
    // Clean-up stops the actions and timers of the node and of everything below it.
    virtual void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);
    Node* parent() const { return parent_; }
    // In drawing order. Walk a copy when the walk may add or remove children.
    const std::vector<RefPtr<Node>>& children() const;
    // The first direct child with the tag; null when there is none or it is not a `T`.
    Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    int z() const { return z_; }
    // The node also goes in front of its siblings of that z.
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Names say what a node is to those who look at a scene from outside: its member and its callback.
    void addName(std::string_view name);
    bool isNamed(std::string_view name) const;
    // Separated by commas.
    const std::string& names() const { return names_; }
    std::string className() const;
    virtual std::string shownPicture() const { return {}; }
    virtual std::string shownText() const { return {}; }

    // Life in the running scene. An override calls the base.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    void cleanUp();

    // Actions. Several arguments run one after the other; a lambda stands for a call; null does nothing.
    template <class... Items>
    Action* run(Items&&... items) {
        return runAction(sequence(std::forward<Items>(items)...));
    }
    Action* actionByTag(int tag) const;
    template <class A>
    A* actionByTag(int tag) const {
        return dynamic_cast<A*>(actionByTag(tag));
    }
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(actionByTag(tag)); }
    void stopAllActions();
    int actionCount() const { return static_cast<int>(actions_.size()); }

    // Timers: `schedule(&Hud::save, 5)`. An interval of 0 is every step.
    void schedule(TimerCallback callback, float interval = 0);
    void scheduleOnce(TimerCallback callback, float delay);
    void unschedule(TimerCallback callback);
    void unscheduleAll();
    bool isScheduled(TimerCallback callback) const;

    // Holds this node's own actions and timers, until `resume` or until it next enters a scene.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isActive() const { return running_ && !paused_; }

    // Draws the node and its children, if it is visible. `parentToWorld` maps the parent's space.
    void visit(Renderer& renderer, const Affine& parentToWorld);

    // How many nodes exist, for leak checks.
    static int liveCount();

protected:
    ~Node() override;

    // The children behind, the node, the children in front. Overridden to clip.
    virtual void drawTree(Renderer& renderer, const Affine& toWorld);
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}

private:
    friend class ActionManager;
    friend class Scheduler;

    Action* runAction(Action* action);

    Point position_;
    Point anchor_;
    Size size_;
    float rotation_ = 0;
    float scaleX_ = 1;
    float scaleY_ = 1;
    mutable Affine transform_;
    Color color_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool drawnByMaterial_ = false;
    bool placedByCorner_ = false;
    mutable bool transformStale_ = false;
    mutable bool childrenUnsorted_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool knownToActionManager_ = false;
    bool knownToScheduler_ = false;
    int z_ = 0;
    int tag_ = kNoTag;
    std::uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    mutable std::vector<RefPtr<Node>> children_;
    std::vector<RefPtr<Action>> actions_;
    std::string names_;
};

// Holds a node and its ancestors while a callback runs, so that it may remove any of them and go on.
class KeepAlive {
public:
    explicit KeepAlive(Node* node);
    ~KeepAlive();
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    std::size_t heldBefore_;
};

// A node that is being described, in one statement. It converts to any pointer to the node. A null node
// takes the description and ignores it.
template <class T>
class Placed {
public:
    explicit Placed(T* node) : node_(node) {}

    Placed at(Point position) const { return set(&Node::setPosition, position); }
    Placed at(float x, float y) const { return at({x, y}); }
    // In the middle of the parent, moved by an offset.
    Placed centered(float dx = 0, float dy = 0) const {
        return node_ && node_->parent() ? at(node_->parent()->center() + Point(dx, dy)) : *this;
    }
    Placed anchor(float x, float y) const { return set(&Node::setAnchor, Point(x, y)); }
    Placed size(Size size) const { return set(&Node::setSize, size); }
    Placed size(float width, float height) const { return size({width, height}); }
    Placed scale(float factor) const { return set(&Node::setScale, factor); }
    Placed scale(float x, float y) const { return set(&Node::setScaleX, x).set(&Node::setScaleY, y); }
    Placed rotation(float degrees) const { return set(&Node::setRotation, degrees); }
    Placed color(Color color) const { return set(&Node::setColor, color); }
    Placed opacity(std::uint8_t opacity) const { return set(&Node::setOpacity, opacity); }
    Placed visible(bool visible) const { return set(&Node::setVisible, visible); }
    Placed hidden() const { return visible(false); }
    Placed z(int z) const { return set(&Node::setZ, z); }
    Placed tag(int tag) const { return set(&Node::setTag, tag); }
    Placed named(std::string_view name) const { return set(&Node::addName, name); }
    template <class... Items>
    Placed run(Items&&... items) const {
        if (node_) node_->Node::run(std::forward<Items>(items)...);
        return *this;
    }

    T* get() const { return node_; }
    T* operator->() const { return node_; }
    operator T*() const { return node_; }

private:
    template <class Value>
    Placed set(void (Node::*setter)(Value), Value value) const {
        if (Node* node = node_) (node->*setter)(value);
        return *this;
    }

    T* node_;
};

// Describes a node without adding it anywhere.
template <class T>
Placed<T> place(T* node) {
    return Placed<T>(node);
}

template <class T>
Placed<T> Node::add(T* child) {
    addChild(child);
    return place(child);
}

template <class T>
Placed<T> Node::add(T* child, int z) {
    addChild(child, z);
    return place(child);
}

template <class T>
Placed<T> Node::add(T* child, int z, int tag) {
    addChild(child, z, tag);
    return place(child);
}

}  // namespace tide7
