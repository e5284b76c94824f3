/*
 * Moves a container under a clipped window by dragging, gliding or coasting. The touch handlers
 * move the container directly and gather the finger's way, while the scheduled `animate` turns
 * that way into a speed, runs a glide, or hands over to `coast`. `withinEnds` defines the resting
 * range that they all share. Once a finger lifts after a drag, `animate` keeps running until
 * `coast` finds the content at rest and unschedules it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace tide7 {
namespace {

// How far a finger may wander and still be a tap.
constexpr float kDragThreshold = 10;
// The share of the finger's way that the content follows beyond its ends.
constexpr float kOverpull = 0.4f;
// For each step: what is left of the speed within and beyond the ends, and how much of the way back is made.
constexpr float kFriction = 0.95f;
constexpr float kFrictionBeyondEnds = 0.6f;
constexpr float kSpring = 0.2f;
// The weight of the latest step in the finger's speed.
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kRestingSpeed = 10;
constexpr float kRestingDistance = 0.5f;

}  // namespace

ScrollView* ScrollView::create(Size viewSize, Direction direction, Node* container) {
    return make<ScrollView>(viewSize, direction, container);
}

ScrollView::ScrollView(Size viewSize, Direction direction, Node* container) : direction_(direction) {
    // The size must be set first, because a default container copies it.
    setSize(viewSize);
    setContainer(container);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void ScrollView::setContainer(Node* container) {
    const RefPtr<Node> old = std::exchange(container_, container ? container : Node::create(size()));
    if (old == container_) return;
    if (old) old->removeFromParent();
    add(container_.get()).anchor(0, 0);
    unschedule(&ScrollView::animate);
}

Point ScrollView::minOffset() const {
    // A view 100 wide over content 300 wide gives -200. Content that is smaller than the view
    // gives a positive value.
    return {width() - container_->width() * container_->scaleX(),
            height() - container_->height() * container_->scaleY()};
}

void ScrollView::setContentOffset(Point offset) {
    velocity_ = {};
    glide_.reset();
    // During a drag `animate` must go on, because it measures the finger's speed.
    if (!dragging_) unschedule(&ScrollView::animate);
    container_->setPosition(offset);
}

void ScrollView::scrollTo(Point offset, float seconds) {
    velocity_ = {};
    glide_ = Glide{contentOffset(), withinEnds(offset), seconds};
    schedule(&ScrollView::animate);
}

ScrollView* ScrollView::around(const Node* node) {
    for (Node* above = node->parent(); above; above = above->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(above)) return view;
    }
    return nullptr;
}

bool ScrollView::reveals(const Node* node, Point world) {
    // `around` starts at the parent, so the recursion climbs through nested views, and the point
    // must lie in every one.
    const ScrollView* view = around(node);
    return !view || (view->containsWorldPoint(world) && reveals(view, world));
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (touchId_ && touchId_ != touch.id) return false;
    if (!isShown() || !containsWorldPoint(touch.location) || !reveals(this, touch.location)) return false;
    touchId_ = touch.id;
    grip_ = toLocal(touch.location);
    dragging_ = false;
    velocity_ = {};
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (touchId_ != touch.id) return;
    const Point finger = toLocal(touch.location);
    const Point way = alongDirection(finger - grip_);
    // `grip_` stays put below the threshold, so small moves add up. Afterwards it follows the
    // finger, and a repeated event yields a way of zero.
    if (!dragging_ && way.length() < kDragThreshold) return;
    dragging_ = true;
    grip_ = finger;
    glide_.reset();
    draggedThisStep_ += way;
    schedule(&ScrollView::animate);

    const Point inside = withinEnds(contentOffset());
    // Undoes the damping, adds the finger's way, and damps again, so that pulling back retraces
    // the same path. At 8 beyond an end, 8 / 0.4 = 20; a further way of 10 makes 30, shown as 12.
    const Point pulled = inside + (contentOffset() - inside) / kOverpull + way;
    const Point allowed = withinEnds(pulled);
    container_->setPosition(allowed + (pulled - allowed) * kOverpull);
}

void ScrollView::touchEnded(const Touch& touch) {
    if (touchId_ != touch.id) return;
    touchId_.reset();
    // `velocity_` is kept, since coasting starts from it.
    dragging_ = false;
    draggedThisStep_ = {};
}

void ScrollView::onExit() {
    if (touchId_) touchEnded({.id = *touchId_});
    Layer::onExit();
}

void ScrollView::drawTree(Renderer& renderer, const Affine& toWorld) {
    renderer.pushScissor(toWorld.apply(Rect({}, size())));
    Layer::drawTree(renderer, toWorld);
    renderer.popScissor();
}

Point ScrollView::alongDirection(Point offset) const {
    return {direction_ == Direction::Vertical ? 0 : offset.x, direction_ == Direction::Horizontal ? 0 : offset.y};
}

// Content that is smaller than the view rests at its top left. An axis that does not scroll is left as it is.
Point ScrollView::withinEnds(Point offset) const {
    const Point least = minOffset();
    // The order of the clamps decides for small content: 0 wins across and `least.y` wins upwards.
    // Content 60 high in a view of 100 rests at y = 40.
    return {direction_ == Direction::Vertical ? offset.x : std::min(std::max(offset.x, least.x), 0.0f),
            direction_ == Direction::Horizontal ? offset.y : std::max(std::min(offset.y, 0.0f), least.y)};
}

void ScrollView::animate(float dt) {
    if (dragging_) {
        // The gathered way is used up in each step, so a finger held still lets the speed fade
        // before it lifts.
        velocity_ += (std::exchange(draggedThisStep_, {}) / dt - velocity_) * kSpeedSmoothing;
    } else if (glide_) {
        const Glide glide = *glide_;
        glide_->elapsed += dt;
        // The tolerance absorbs rounding in the summed steps. A duration of 0 goes straight to the
        // end without a division.
        const float left = glide_->elapsed + 1e-5f < glide.seconds ? 1 - glide_->elapsed / glide.seconds : 0;
        if (left == 0) glide_.reset();
        // Squaring slows the arrival: at half the time, a quarter of the way is left.
        container_->setPosition(glide.to + (glide.from - glide.to) * (left * left));
    } else {
        coast(dt);
    }
}

void ScrollView::coast(float dt) {
    if (velocity_.length() < kRestingSpeed) velocity_ = {};
    const Point free = contentOffset() + velocity_ * dt;
    const Point allowed = withinEnds(free);
    // Content 20 beyond an end with no speed left goes to 16, then 12.8, until less than
    // `kRestingDistance` remains and it snaps to the end.
    const Point beyond = (free - allowed) * (1 - kSpring);
    velocity_ = {velocity_.x * (free.x == allowed.x ? kFriction : kFrictionBeyondEnds),
                 velocity_.y * (free.y == allowed.y ? kFriction : kFrictionBeyondEnds)};
    if (velocity_ == Point() && beyond.length() < kRestingDistance) {
        setContentOffset(allowed);
    } else {
        container_->setPosition(allowed + beyond);
    }
}

}  // namespace tide7
