#include "widgets/DialogLayer.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

namespace tide7 {
namespace {

constexpr int kZAtPriorityZero = 183;
constexpr Color kShade{0, 0, 0, 180};
constexpr float kRaiseDelay = 0.1f;

template <class Kind>
bool raiseIfTouchable(Node* node, int priority) {
    auto* control = dynamic_cast<Kind*>(node);
    if (!control || !control->isTouchEnabled()) return false;
    control->setTouchPriority(priority);
    return true;
}

// The node and what lies below it, where the walk of `DialogLayer::enableChildTouch` takes it.
void raiseTree(Node* node, int priority) {
    if (raiseIfTouchable<Menu>(node, priority - 1) || raiseIfTouchable<Control>(node, priority - 1)) return;
    raiseIfTouchable<ScrollView>(node, priority - 1);
    for (Node* child : node->children()) raiseTree(child, priority);
}

// The dialogs that have entered and not left, oldest first. Never destroyed, so that nothing is released while the
// process exits.
std::vector<WeakPtr<DialogLayer>>& dialogsShown() {
    static auto& shown = *new std::vector<WeakPtr<DialogLayer>>;
    return shown;
}

// Where the lines from the root down to two nodes part: their nearest common ancestor, and its children that hold
// each of them. A child is null where its node is that ancestor itself; all are null when the trees differ.
struct Fork {
    Node* common = nullptr;
    Node* towardA = nullptr;
    Node* towardB = nullptr;
};

std::vector<Node*> lineFromRoot(Node* node) {
    std::vector<Node*> line;
    for (; node; node = node->parent()) line.push_back(node);
    std::ranges::reverse(line);
    return line;
}

Fork forkOf(Node* a, Node* b) {
    const std::vector<Node*> toA = lineFromRoot(a);
    const std::vector<Node*> toB = lineFromRoot(b);
    if (toA.front() != toB.front()) return {};
    const auto [partA, partB] = std::ranges::mismatch(toA, toB);
    const auto at = [](const std::vector<Node*>& line, auto part) { return part == line.end() ? nullptr : *part; };
    return {*std::prev(partA), at(toA, partA), at(toB, partB)};
}

// In the order of the tree, as the renderer visits it: children of negative z before their parent.
bool isDrawnBefore(Node* a, Node* b) {
    const Fork fork = forkOf(a, b);
    if (!fork.common || a == b) return false;
    if (!fork.towardA) return fork.towardB->z() >= 0;
    if (!fork.towardB) return fork.towardA->z() < 0;
    const auto& order = fork.common->children();
    const auto indexOf = [&](const Node* child) { return std::ranges::find(order, child, &RefPtr<Node>::get); };
    return indexOf(fork.towardA) < indexOf(fork.towardB);
}

// Moves the branch that holds `self` within the branches of the common ancestor; the rest of the tree keeps its
// order. A node that holds the other is left where it is.
void drawInFront(Node* self, Node* other) {
    const Fork fork = forkOf(self, other);
    if (!fork.towardA) return;
    // Setting a z also puts the node in front of its siblings of that z.
    fork.towardA->setZ(std::max(fork.towardA->z(), fork.towardB ? fork.towardB->z() : 0));
}

void drawBehind(Node* self, Node* other) {
    const Fork fork = forkOf(self, other);
    if (!fork.towardA) return;
    fork.towardA->setZ(std::min(fork.towardA->z(), fork.towardB ? fork.towardB->z() - 1 : -1));
}

}  // namespace

DialogLayer::DialogLayer() {
    setZ(kZAtPriorityZero - touchProperty);
    touchProperty -= kPriorityStep;
}

DialogLayer::~DialogLayer() {
    touchProperty += kPriorityStep;
}

void DialogLayer::onEnter() {
    setFill(kShade);
    setSize(Director::instance()->windowSize());
    setTouchMode(TouchMode::Single);
    setTouchPriority(touchProperty);
    setTouchEnabled(true);
    schedule(&DialogLayer::tick, kRaiseDelay);
    drawWhereTouched();
    dialogsShown().emplace_back(this);
    ColorLayer::onEnter();
}

void DialogLayer::onExit() {
    std::erase_if(dialogsShown(), [this](const WeakPtr<DialogLayer>& shown) { return !shown || shown == this; });
    ColorLayer::onExit();
}

void DialogLayer::drawWhereTouched() {
    // Of those that this one goes in front of, the one drawn last; of those in front of it, the one drawn first.
    DialogLayer* lastBehind = nullptr;
    DialogLayer* firstInFront = nullptr;
    for (const auto& shown : dialogsShown()) {
        DialogLayer* other = shown.get();
        if (!other || other == this || !other->isRunning()) continue;
        // Among equals the newest, which this one is, is asked first.
        if (other->touchPriority() < touchPriority()) {
            if (!firstInFront || isDrawnBefore(other, firstInFront)) firstInFront = other;
        } else if (!lastBehind || isDrawnBefore(lastBehind, other)) {
            lastBehind = other;
        }
    }
    if (lastBehind && isDrawnBefore(this, lastBehind)) drawInFront(this, lastBehind);
    if (firstInFront && isDrawnBefore(firstInFront, this)) drawBehind(this, firstInFront);
}

void DialogLayer::tick() {
    enableChildTouch(this, touchPriority());
}

void DialogLayer::enableChildTouch(Node* node, int priority) {
    if (node->children().empty()) return;
    for (Node* child : node->children()) raiseTree(child, priority);
    unschedule(&DialogLayer::tick);
}

void DialogLayer::raiseRebuilt(Node* control) {
    // Before the dialog has entered, its first raise is still to come.
    if (isRunning()) raiseTree(control, touchPriority());
}

bool DialogLayer::isDrawnOver(Node* node) {
    return std::ranges::any_of(dialogsShown(), [node](const WeakPtr<DialogLayer>& shown) {
        return shown && shown->isRunning() && isDrawnBefore(node, shown.get());
    });
}

}  // namespace tide7
