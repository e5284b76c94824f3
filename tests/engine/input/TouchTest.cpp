/*
 * Checks the order in which layers are offered touches and the back key, and who hears the end of
 * a touch. Each listener writes its name and the event into the stage's shared list, so one
 * comparison shows both who was asked and when. Input is posted to the director and delivered by
 * the step that follows.
 */
#include "engine/input/TouchDispatcher.h"
#include "tests/engine/Stage.h"

namespace tide7 {
namespace {

using testing::ElementsAre;

class Listener : public Layer {
public:
    Listener(std::string name, std::vector<std::string>& events) : name_(std::move(name)), events_(events) {}

    bool touchBegan(const Touch&) override {
        say("began");
        if (onBegan) onBegan();
        return claims;
    }
    void touchEnded(const Touch&) override { say("ended"); }
    void touchCancelled(const Touch&) override { say("cancelled"); }
    bool backPressed() override {
        say("back");
        return claims;
    }

    // The answer to both a touch and the back key: true takes it.
    bool claims = false;
    std::function<void()> onBegan;

private:
    void say(const std::string& what) { events_.push_back(name_ + " " + what); }

    std::string name_;
    std::vector<std::string>& events_;
};

class Input : public Stage {
protected:
    // The scene owns the layer; the pointer returned is for changing it during a test.
    Listener* listener(const char* name, int priority, bool claims = false) {
        auto* layer = make<Listener>(name, events);
        layer->claims = claims;
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        layer->setBackKeyEnabled(true);
        return scene->add(layer);
    }
    void touch(TouchPhase phase) {
        director.postTouch(phase, 0, {1, 1});
        steps(1);
    }
    // Takes the events out of the list, so each tap is compared on its own.
    std::vector<std::string> tap() {
        touch(TouchPhase::Began);
        touch(TouchPhase::Ended);
        return takeEvents();
    }
};

TEST_F(Input, GoesByPriorityThenNewestAndMultiTouchGetsWhatIsLeft) {
    listener("sea", -500)->setTouchMode(Layer::TouchMode::Multi);
    listener("old", 0);
    Listener* newest = listener("new", 0, true);
    listener("first", -128);
    // Lower numbers go first, and at equal priority the newer layer. "new" claims and swallows the
    // touch, so "old" and "sea" hear nothing. "sea" has the lowest number, yet as a multi-touch
    // layer it comes after the others.
    EXPECT_THAT(tap(), ElementsAre("first began", "new began", "new ended"));
    newest->setSwallowsTouches(false);
    // Without swallowing, the touch goes on. "old" is asked but does not claim it, and so hears no
    // end.
    EXPECT_THAT(tap(), ElementsAre("first began", "new began", "old began", "sea began", "new ended", "sea ended"));
}

TEST_F(Input, HandlersAndPrioritiesMayChangeDuringDispatch) {
    Listener* a = listener("a", 1);
    Listener* b = listener("b", 2);
    Listener* c = listener("c", 3);
    a->onBegan = [&] {
        a->removeFromParent();
        b->removeFromParent();
        listener("d", 0);
        c->setTouchPriority(-1);
    };
    // In the same touch the removed "b" is skipped, the new "d" is not asked yet, and "c" still
    // gets its turn. The next tap follows the new priorities, -1 before 0.
    EXPECT_THAT(tap(), ElementsAre("a began", "c began"));
    EXPECT_THAT(tap(), ElementsAre("c began", "d began"));
}

TEST_F(Input, WhoeverGotTheBeginningGetsTheEnd) {
    listener("held", 0, true);
    touch(TouchPhase::Began);
    TouchDispatcher::instance()->cancelAll();
    // The touch has already been cancelled, so this end must reach nobody.
    touch(TouchPhase::Ended);
    EXPECT_THAT(takeEvents(), ElementsAre("held began", "held cancelled"));

    touch(TouchPhase::Began);
    // The dialog would come first for a new touch, but this one began with "held" and ends there.
    listener("dialog", -200, true);
    touch(TouchPhase::Ended);
    EXPECT_THAT(takeEvents(), ElementsAre("held began", "held ended"));

    touch(TouchPhase::Began);
    director.pushScene(Scene::create());
    steps(1);
    touch(TouchPhase::Ended);
    // Pushing a scene cancels the touch, and the release after it goes unheard.
    EXPECT_THAT(events, ElementsAre("dialog began", "dialog cancelled"));
}

TEST_F(Input, BackKeyGoesFrontFirstUntilTaken) {
    listener("front", 0)->setZ(9);
    listener("screen", 0, true);
    listener("behind", 0)->setZ(-1);
    director.postBackKey();
    steps(1);
    // All three have touch priority 0, so z alone decides: 9, 0, -1. "screen" takes the key, and
    // "behind" is not asked.
    EXPECT_THAT(events, ElementsAre("front back", "screen back"));
}

}  // namespace
}  // namespace tide7
