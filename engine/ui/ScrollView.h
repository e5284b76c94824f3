#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace tide7 {

// A window of its own size onto a larger container, which follows the finger, coasts and springs back at the
// ends. What is to scroll goes into `container()`. It swallows no touch.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    // Without a container it gets an empty one of the view's size.
    static ScrollView* create(Size viewSize, Direction direction = Direction::Both, Node* container = nullptr);

    ScrollView(Size viewSize, Direction direction, Node* container);

    Node* container() const { return container_; }
    // Takes the place of the present one, and is anchored at its lower left corner.
    void setContainer(Node* container);
    void setContentSize(Size size) { container_->setSize(size); }
    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }

    // The container's position: (0, 0) shows its lower left corner, `minOffset()` its upper right.
    Point contentOffset() const { return container_->position(); }
    Point minOffset() const;
    // At once, and as given.
    void setContentOffset(Point offset);
    // Glides there, or to the nearest offset within the ends.
    void scrollTo(Point offset, float seconds);
    void scrollToTop() { setContentOffset({contentOffset().x, minOffset().y}); }
    // Ends the coasting that follows a drag.
    void stopDeceleration() { velocity_ = {}; }
    // The finger that is down has moved far enough to scroll.
    bool isDragging() const { return dragging_; }

    // The nearest scroll view above the node.
    static ScrollView* around(const Node* node);
    // No scroll view above the node clips that point away.
    static bool reveals(const Node* node, Point world);

    // Hearing of one event twice, from the dispatcher and from a menu inside, is harmless.
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void onExit() override;

protected:
    void drawTree(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Glide {
        Point from;
        Point to;
        float seconds;
        float elapsed = 0;
    };

    Point alongDirection(Point offset) const;
    Point withinEnds(Point offset) const;
    void animate(float dt);
    void coast(float dt);

    RefPtr<Node> container_;
    Direction direction_;
    std::optional<int> touchId_;
    // Where the finger was when the content last followed it, in the view's space.
    Point grip_;
    Point draggedThisStep_;
    Point velocity_;
    std::optional<Glide> glide_;
    bool dragging_ = false;
};

}  // namespace tide7
