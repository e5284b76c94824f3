/*
 * Links nodes into a scene tree, places and draws them, and passes entering, leaving and clean-up
 * down to the children. A parent holds its children by counted reference, while a child knows its
 * parent by a plain pointer that has to be cleared when they part. Changes only mark the transform
 * or the child order as stale, and the next reader recomputes it. Actions sit in the node's own
 * list, timers in the scheduler. Callbacks may change the tree, so walks that enter, leave or
 * clean up use copies, and removal holds the child until it is done.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "engine/action/ActionManager.h"
#include "engine/render/Renderer.h"

namespace tide7 {
namespace {

int nodesAlive = 0;
std::uint64_t arrivals = 0;

// The vector is never deleted, so it can still be used while static objects are destroyed at exit.
std::vector<RefPtr<Node>>& heldNodes() {
    static auto* nodes = new std::vector<RefPtr<Node>>;
    return *nodes;
}

}  // namespace

Node* Node::create(Size size) {
    return place(make<Node>()).size(size);
}

Node::Node() {
    ++nodesAlive;
}

Node::~Node() {
    stopAllActions();
    // A child that someone else holds outlives this node and would keep a dangling pointer to it.
    for (const auto& child : children_) child->parent_ = nullptr;
    --nodesAlive;
}

int Node::liveCount() {
    return nodesAlive;
}

// Place

void Node::setPosition(Point position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setAnchor(Point anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setPlacedByCorner(bool byCorner) {
    placedByCorner_ = byCorner;
    transformStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    transformStale_ = true;
}

void Node::setSize(Size size) {
    size_ = size;
    transformStale_ = true;
}

// Recomputed only after a setter marked it stale. The offset is chosen so that the pivot stays put
// under scale and rotation. Size 100 by 50, anchor (0.5, 0.5), scale 2, position (200, 100): the
// pivot (50, 25) scales to (100, 50), so the origin is (100, 50) and the pivot lands on the
// position. Placed by corner, the pivot lands on (250, 125) and the origin is (150, 75).
const Affine& Node::toParentTransform() const {
    if (!std::exchange(transformStale_, false)) return transform_;
    const float angle = toRadians(rotation_);
    const float sine = rotation_ == 0 ? 0 : std::sin(angle);
    const float cosine = rotation_ == 0 ? 1 : std::cos(angle);
    transform_ = {cosine * scaleX_, -sine * scaleX_, sine * scaleY_, cosine * scaleY_, 0, 0};
    const Point pivot(anchor_.x * size_.width, anchor_.y * size_.height);
    const Point origin = (placedByCorner_ ? position_ + pivot : position_) - transform_.apply(pivot);
    transform_.tx = origin.x;
    transform_.ty = origin.y;
    return transform_;
}

// Multiplies up to the root on each call; only the step from a node to its parent is cached.
Affine Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

// Tree

void Node::addChild(Node* child) {
    if (child) addChild(child, child->z_, child->tag_);
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    // Leaving the old parent may drop the last other reference; this one carries the child across.
    const RefPtr<Node> held = child;
    child->removeFromParent(false);
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = ++arrivals;
    // Arrival numbers only grow, so appending keeps the order unless z is below that of the last
    // child: after 0 and 2, another 2 fits but a 1 calls for sorting.
    if (!children_.empty() && z < children_.back()->z_) childrenUnsorted_ = true;
    children_.push_back(held);
    // Comes last, so that the child enters with its parent, z and tag in place.
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->parent_ != this) return;
    const RefPtr<Node> held = child;
    // The child is still linked here, so its onExit can reach its parent.
    if (child->running_) child->onExit();
    if (cleanUp) child->cleanUp();
    // Leaving or cleaning up may have run code that moved the child elsewhere; then nothing is
    // left to unlink here.
    if (child->parent_ != this) return;
    child->parent_ = nullptr;
    children_.erase(std::find(children_.begin(), children_.end(), child));
}

void Node::removeChildByTag(int tag, bool cleanUp) {
    removeChild(childByTag(tag), cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    for (const auto& child : std::vector(children_)) removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_) parent_->removeChild(this, cleanUp);
}

// Sorts on demand by z, then by arrival. No two children share an arrival number, so the order is
// definite even though the sort is not stable.
const std::vector<RefPtr<Node>>& Node::children() const {
    if (std::exchange(childrenUnsorted_, false)) {
        std::ranges::sort(children_, {},
                          [](const RefPtr<Node>& child) { return std::pair(child->z_, child->arrival_); });
    }
    return children_;
}

Node* Node::childByTag(int tag) const {
    for (const auto& child : children()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::setZ(int z) {
    z_ = z;
    arrival_ = ++arrivals;
    if (parent_) parent_->childrenUnsorted_ = true;
}

// Names

void Node::addName(std::string_view name) {
    if (name.empty() || isNamed(name)) return;
    if (!names_.empty()) names_ += ',';
    names_ += name;
}

// Compares whole entries: in "icon,onTap" the first piece has length 4 and 5 characters are
// dropped with its comma, then "onTap" is compared. "ico" does not match. The last piece has no
// comma, hence the limits to the remaining size.
bool Node::isNamed(std::string_view name) const {
    for (std::string_view rest = names_; !rest.empty();) {
        const std::size_t length = std::min(rest.find(','), rest.size());
        if (rest.substr(0, length) == name) return true;
        rest.remove_prefix(std::min(length + 1, rest.size()));
    }
    return false;
}

std::string Node::className() const {
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr);
    const std::string full = demangled ? demangled : "Node";
    std::free(demangled);
    // Looks for the last colon before any template arguments, so "tide7::Grid<tide7::Node>" gives
    // "Grid<tide7::Node>". Without a "<" the search starts at the end.
    const std::size_t scope = full.rfind(':', full.find('<'));
    return scope == std::string::npos ? full : full.substr(scope + 1);
}

// Life. The walks are over copies, because entering and leaving may change the tree.

void Node::onEnter() {
    // Set before the walk, so that a child added meanwhile is entered by addChild. One that was
    // taken out and put back is then already running and is skipped below. If the node itself
    // leaves during the walk, the remaining children are not entered.
    running_ = true;
    paused_ = false;
    for (const auto& child : std::vector(children())) {
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    for (const auto& child : std::vector(children())) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : std::vector(children_)) child->cleanUp();
}

// Actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    RefPtr<Action> held = action;
    // An action that is already in the list is stopped and goes to the end, to start afresh; the
    // reference above keeps it alive in between.
    stopAction(action);
    actions_.push_back(std::move(held));
    ActionManager::instance()->watch(this);
    action->start(this);
    return action;
}

Action* Node::actionByTag(int tag) const {
    const auto found = std::ranges::find(actions_, tag, [](const RefPtr<Action>& action) { return action->tag(); });
    return found == actions_.end() ? nullptr : found->get();
}

void Node::stopAction(Action* action) {
    const auto found = std::find(actions_.begin(), actions_.end(), action);
    if (found == actions_.end()) return;
    // Let go only once the list is sound again: what the action captured may come back to this node.
    const RefPtr<Action> stopped = std::move(*found);
    actions_.erase(found);
    stopped->stop();
}

void Node::stopAllActions() {
    // The list is emptied first, so an action's stop may come back to this node, and an action
    // started meanwhile stays.
    for (const auto& action : std::exchange(actions_, {})) action->stop();
}

// Timers

void Node::schedule(TimerCallback callback, float interval) {
    Scheduler::instance()->add(this, callback, interval, Scheduler::Repeat::Always, true);
}

void Node::scheduleOnce(TimerCallback callback, float delay) {
    Scheduler::instance()->add(this, callback, delay, Scheduler::Repeat::Once, true);
}

void Node::unschedule(TimerCallback callback) {
    Scheduler::instance()->unschedule(this, callback);
}

void Node::unscheduleAll() {
    // The scheduler sets the flag when it adds a timer for this node; a node without it is spared
    // the search.
    if (std::exchange(knownToScheduler_, false)) Scheduler::instance()->unscheduleAll(this);
}

bool Node::isScheduled(TimerCallback callback) const {
    return Scheduler::instance()->isScheduled(this, callback);
}

// Drawing

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (visible_) drawTree(renderer, parentToWorld * toParentTransform());
}

void Node::drawTree(Renderer& renderer, const Affine& toWorld) {
    // A reference to the live list, not a copy, so drawing must not add or remove children.
    const auto& sorted = children();
    std::size_t next = 0;
    // Takes the run of marked neighbours that share one z. Because z must match, a swarm behind
    // the node cannot run on into the children in front: with marked children at -1, -1 and 0, the
    // first two form a swarm, then the node draws itself, then the third follows.
    const auto visitSwarm = [&] {
        const int z = sorted[next]->z_;
        while (next < sorted.size() && sorted[next]->drawnByMaterial_ && sorted[next]->z_ == z) {
            sorted[next++]->visit(renderer, toWorld);
        }
    };
    const auto visitNext = [&] {
        if (sorted[next]->drawnByMaterial_) return renderer.drawByMaterial(std::cref(visitSwarm));
        sorted[next++]->visit(renderer, toWorld);
    };
    while (next < sorted.size() && sorted[next]->z_ < 0) visitNext();
    draw(renderer, toWorld);
    while (next < sorted.size()) visitNext();
}

// Nested holders share one list as a stack. Each notes the size it found and shrinks the list back
// to it, so they must end in reverse order, as local variables do. A null node adds nothing.
KeepAlive::KeepAlive(Node* node) : heldBefore_(heldNodes().size()) {
    for (; node; node = node->parent()) heldNodes().emplace_back(node);
}

KeepAlive::~KeepAlive() {
    auto& held = heldNodes();
    while (held.size() > heldBefore_) {
        // Dropped after the list has shrunk, because a destructor may run a callback of its own.
        const RefPtr<Node> last = std::move(held.back());
        held.pop_back();
    }
}

}  // namespace tide7
