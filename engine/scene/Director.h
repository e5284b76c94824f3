#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace tide7 {

class Node;
class Renderer;
class Scene;

// Owns the stack of scenes and moves the game on, one fixed step at a time.
class Director : public Singleton<Director> {
public:
    static constexpr float kStep = 1.0f / 60;

    Director();

    // The logical size in points. A host sets it once, before the launch.
    Size windowSize() const { return windowSize_; }
    void setWindowSize(Size size);
    // Null runs the same logic and draws nothing.
    Renderer* renderer() const { return renderer_; }
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    // The projection is always flat, and only a turning page has depth: while this is on, its near side hides its far.
    bool isDepthTestOn() const { return depthTest_; }
    void setDepthTest(bool on) { depthTest_ = on; }

    // These take effect near the end of the step. A null scene is ignored; popping the last one ends.
    void runScene(Scene* scene) { pushScene(scene); }
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    int sceneCount() const { return static_cast<int>(stack_.size()); }
    Scene* runningScene() const { return running_; }
    // Always running and drawn over every scene: the host's own messages and dialogs.
    Node* overlay();

    // While paused, replies and input still arrive but actions and timers stand still.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    // While the animation is stopped, steps do nothing but move a set clock on.
    void stopAnimation();
    void startAnimation();
    // Lets go of every scene at the end of the step. The host's loop then stops.
    void end() { ending_ = true; }
    bool hasEnded() const { return ended_; }

    // Input waits for the next step.
    void postTouch(TouchPhase phase, int id, Point location);
    void postBackKey();
    void postInput(std::function<void()> event) { input_.push_back(std::move(event)); }
    // Runs first in every step: where replies from other threads are handed over.
    void addReplySource(std::function<void()> deliver) { replySources_.push_back(std::move(deliver)); }

    enum class Draw { No, Yes };
    void step(Draw draw = Draw::Yes);
    // Runs the steps that fit into the real time that has passed and draws the last. Answers how many.
    int advance(double seconds);
    // Draws the present state again, if there is a renderer.
    void drawFrame();
    std::int64_t stepCount() const { return stepCount_; }

private:
    void changeScene();
    void dispatchBackKey();

    Size windowSize_{960, 640};
    Renderer* renderer_ = nullptr;
    std::vector<RefPtr<Scene>> stack_;
    // Off the stack, and to be cleaned up at the next scene change.
    std::vector<RefPtr<Scene>> dropped_;
    RefPtr<Scene> running_;
    RefPtr<Node> overlay_;
    std::vector<std::function<void()>> input_;
    std::vector<std::function<void()>> replySources_;
    double owedSeconds_ = 0;
    std::int64_t stepCount_ = 0;
    bool depthTest_ = false;
    bool paused_ = false;
    bool animating_ = true;
    bool justStarted_ = true;
    bool ending_ = false;
    bool ended_ = false;
};

}  // namespace tide7
