/*
 * Turns real time into fixed steps and runs each in a set order: replies, input, actions and
 * timers, the scene change, then drawing. Scene calls only edit the stack; `changeScene` later
 * compares its top with `running_` and does the exits, clean-ups and entries. Input is queued the
 * same way, so game code runs inside a step and not in the host's callback.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/action/ActionManager.h"
#include "engine/core/Clock.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace tide7 {
namespace {

// Beyond this a slow machine plays slower, where catching up would only make it fall further behind.
constexpr int kMostStepsAtOnce = 5;
// A display's frames are never exactly a step apart. Without slack they would get 0, 1 or 2 steps at random.
constexpr double kFrameSlack = 0.004;

// In drawing order.
void collectBackKeyListeners(Node* node, std::vector<WeakPtr<Layer>>& listeners) {
    // The split at z 0 relies on children being sorted by z: negative ones are drawn before their
    // parent, the others after it.
    const auto& children = node->children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) collectBackKeyListeners(*child, listeners);
    if (auto* layer = dynamic_cast<Layer*>(node); layer && layer->isBackKeyEnabled()) listeners.emplace_back(layer);
    for (; child != children.end(); ++child) collectBackKeyListeners(*child, listeners);
}

}  // namespace

Director::Director() = default;

void Director::setWindowSize(Size size) {
    windowSize_ = size;
    if (overlay_) overlay_->setSize(size);
}

Node* Director::overlay() {
    if (!overlay_) {
        overlay_ = Node::create(windowSize_);
        // No scene holds the overlay, so nothing else would set it running.
        overlay_->onEnter();
    }
    return overlay_;
}

void Director::pushScene(Scene* scene) {
    if (scene) stack_.emplace_back(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) return pushScene(scene);
    // The old scene stays referenced here, as it may still be running until `changeScene` takes it
    // off.
    dropped_.push_back(std::exchange(stack_.back(), scene));
}

void Director::popScene() {
    if (stack_.empty()) return;
    dropped_.push_back(std::move(stack_.back()));
    stack_.pop_back();
    if (stack_.empty()) end();
}

void Director::changeScene() {
    if (ending_) {
        dropped_.insert(dropped_.end(), stack_.begin(), stack_.end());
        stack_.clear();
        ended_ = true;
    }
    // A counted reference keeps the next scene alive even if `onExit` or `cleanUp` alters the
    // stack.
    const RefPtr<Scene> next = stack_.empty() ? nullptr : stack_.back().get();
    if (running_ && running_ != next) running_->onExit();
    running_ = next;
    // The list is emptied first, so scenes dropped during a clean-up wait for the next change. A
    // scene that is still on the stack, or was pushed again, is not cleaned up.
    for (const auto& scene : std::exchange(dropped_, {})) {
        if (scene != next && std::find(stack_.begin(), stack_.end(), scene) == stack_.end()) scene->cleanUp();
    }
    if (next && !next->isRunning()) next->onEnter();
}

void Director::stopAnimation() {
    animating_ = false;
    // Done at once, since a stopped director handles no queued input.
    TouchDispatcher::instance()->cancelAll();
}

void Director::startAnimation() {
    animating_ = true;
    justStarted_ = true;
}

void Director::postTouch(TouchPhase phase, int id, Point location) {
    postInput([=] { TouchDispatcher::instance()->dispatch(phase, id, location); });
}

void Director::postBackKey() {
    postInput([this] { dispatchBackKey(); });
}

void Director::dispatchBackKey() {
    std::vector<WeakPtr<Layer>> listeners;
    if (running_) collectBackKeyListeners(running_, listeners);
    if (overlay_) collectBackKeyListeners(overlay_, listeners);
    // Reversed drawing order asks the topmost layer first, and the overlay before the scene. A
    // handler may destroy or stop later listeners, hence the weak pointers and the check on each.
    std::ranges::reverse(listeners);
    for (const auto& layer : listeners) {
        if (!layer || !layer->isRunning()) continue;
        const KeepAlive held(layer);
        if (layer->backPressed()) return;
    }
}

void Director::step(Draw draw) {
    wallclock::advance(kStep);
    // An end that was asked for while the animation is stopped still gets one step, in which
    // `changeScene` empties the stack.
    if (ended_ || (!animating_ && !ending_)) return;
    ++stepCount_;

    // Iterates over a copy, because a reply may add a source and so reallocate the vector.
    for (const auto& deliver : std::vector(replySources_)) deliver();
    // One touch or key may ask for another scene; the rest is then meant for that one, and waits for it.
    std::size_t handled = 0;
    const auto sceneIsSettled = [this] { return stack_.empty() || stack_.back() == running_; };
    while (handled < input_.size() && sceneIsSettled()) std::exchange(input_[handled++], nullptr)();
    input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(handled));

    if (!paused_) {
        ActionManager::instance()->step(kStep);
        Scheduler::instance()->step(kStep);
    }
    changeScene();
    if (draw == Draw::Yes) drawFrame();
    AutoreleasePool::drain();
}

int Director::advance(double seconds) {
    // After a start exactly one step is owed, so the time spent stopped is not caught up.
    owedSeconds_ = std::exchange(justStarted_, false) ? kStep : owedSeconds_ + seconds;
    owedSeconds_ = std::min(owedSeconds_, double{kStep} * kMostStepsAtOnce);
    const int steps = static_cast<int>((owedSeconds_ + kFrameSlack) / kStep);
    // Slack can leave this negative: 0.015 s runs one step and leaves about -0.0017 s, which the
    // next frame pays back.
    owedSeconds_ -= steps * double{kStep};
    for (int left = steps; left > 0; --left) step(left == 1 ? Draw::Yes : Draw::No);
    return steps;
}

void Director::drawFrame() {
    if (!renderer_) return;
    renderer_->beginFrame(windowSize_);
    if (running_) running_->visit(*renderer_, {});
    if (overlay_) overlay_->visit(*renderer_, {});
    renderer_->endFrame();
}

}  // namespace tide7
