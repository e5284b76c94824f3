#include "widgets/DialogLayer.h"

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
    ColorLayer::onEnter();
}

void DialogLayer::tick() {
    enableChildTouch(this, touchPriority());
}

void DialogLayer::enableChildTouch(Node* node, int priority) {
    if (node->children().empty()) return;
    for (Node* child : node->children()) {
        if (raiseIfTouchable<Menu>(child, priority - 1) || raiseIfTouchable<Control>(child, priority - 1)) continue;
        raiseIfTouchable<ScrollView>(child, priority - 1);
        enableChildTouch(child, priority);
    }
    unschedule(&DialogLayer::tick);
}

}  // namespace tide7
