/*
 * Checks the tree of nodes, the lifetime of scenes and the timing of steps, without drawing
 * anything. Witness layers write what happens to them into the events of the stage, and the tests
 * compare that list in order. Time moves only through steps, wait or advance, at 60 steps a
 * second, and a change of scene asked of the director waits for the next step.
 */
#include "tests/engine/Stage.h"

namespace tide7 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes its life and its timers.
class Witness : public Layer {
public:
    Witness(std::string name, std::vector<std::string>& events) : name_(std::move(name)), events_(events) {}
    ~Witness() override { say("dies"); }

    void onEnter() override {
        Layer::onEnter();
        say("enters");
    }
    void onExit() override {
        Layer::onExit();
        say("exits");
    }
    // Writes the elapsed time in whole steps, so 0.1 s reads 6.
    void tick(float elapsed) { say(std::to_string(std::lround(elapsed * 60))); }
    // Removes the parent, and this witness with it, from within its own timer. Asking for the
    // parent afterwards tells whether the tree was kept until the callback had returned.
    void leave() {
        parent()->removeFromParent();
        say(parent() ? "goes on" : "is orphaned");
    }

private:
    void say(const std::string& what) { events_.push_back(name_ + " " + what); }

    std::string name_;
    std::vector<std::string>& events_;
};

class Scenes : public Stage {
protected:
    // Witnesses write into events as they die, so they have to go while the stage still has it.
    // The step carries out the change of scene and lets go of the old one.
    ~Scenes() override {
        scene->removeAllChildren();
        director.replaceScene(Scene::create());
        steps(1);
    }

    Witness* witness(const char* name) { return make<Witness>(name, events); }
};

// The child lies 50 to the right of the parent's centre. Scaled by 2 that is 100, and a clockwise
// quarter turn points it down, from 200,200 to 200,100. The turned box is 50 * 2 = 100 wide and
// begins at 200 - 100 = 100.
TEST_F(Scenes, NodeSpacesFollowAnchorScaleAndClockwiseRotation) {
    Node* parent = scene->add(Node::create({100, 50})).anchor(0.5f, 0.5f).at(200, 200).scale(2).rotation(90);
    Node* child = parent->add(Node::create({10, 10})).at(100, 25);
    EXPECT_LT(child->toWorld({}).distanceTo({200, 100}), 0.001);
    EXPECT_LT(child->toLocal({200, 100}).length(), 0.001);
    EXPECT_NEAR(parent->boundingBox().width, 100, 0.001);
    EXPECT_NEAR(parent->boundingBox().y, 100, 0.001);

    // At scale 0 there is no way back into the node's own space, so even its own position must
    // count as outside.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({200, 200}));
    // A layer is placed by its corner and scales about its middle.
    EXPECT_EQ(scene->add(Layer::create()).at(10, 0).scale(0.5f)->toWorld({}), Point(250, 160));
}

TEST_F(Scenes, ChildrenAreOrderedByZThenArrival) {
    scene->addChild(Node::create(), 1, 10);
    scene->addChild(place(Node::create()).z(-1).tag(11));
    scene->addChild(Node::create(), 1, 12);
    scene->addChild(Node::create(), 0, 13);
    // Setting the z it already has counts as a new arrival, so 10 moves behind 12.
    scene->childByTag(10)->setZ(1);
    std::vector<int> tags;
    for (const auto& child : scene->children()) tags.push_back(child->tag());
    EXPECT_THAT(tags, ElementsAre(11, 13, 12, 10));
}

TEST_F(Scenes, NodeDiesWithItsLastReferenceAndOrphansItsChildren) {
    const WeakPtr<Node> parent = scene->add(witness("parent"));
    const RefPtr<Node> child = parent->add(Node::create());
    parent->run(forever(delay(1)));
    steps(1);
    // The action still running may not keep the node alive: it dies at once, without another step.
    parent->removeFromParent(false);
    EXPECT_THAT(events, ElementsAre("parent enters", "parent exits", "parent dies"));
    EXPECT_FALSE(parent);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(Scenes, ChangeBetweenStepsAndACoveredSceneWaits) {
    Witness* first = witness("first");
    first->schedule(&Witness::tick, 0.5f);
    director.replaceScene(Scene::around(first));
    EXPECT_THAT(events, IsEmpty());
    wait(0.25);
    director.pushScene(Scene::around(witness("cover")));
    wait(2);
    EXPECT_THAT(takeEvents(), ElementsAre("first enters", "first exits", "cover enters"));
    director.popScene();
    // 0.25 s before the cover and 0.3 s after it make one tick of 30 steps. The 2 s under the
    // cover do not count.
    wait(0.3);
    EXPECT_THAT(takeEvents(), ElementsAre("cover exits", "cover dies", "first enters", "first 30"));
    director.popScene();
    steps(1);
    EXPECT_THAT(events, ElementsAre("first exits", "first dies"));
    EXPECT_TRUE(director.hasEnded());
}

TEST_F(Scenes, TimersRunInOrderAndSchedulingAgainChangesOnlyTheInterval) {
    Witness* a = scene->add(witness("a"));
    Witness* b = scene->add(witness("b"));
    events.clear();
    a->schedule(&Witness::tick, 10);
    b->schedule(&Witness::tick, 1.0f / 60);
    steps(2);
    // The two steps already waited count towards the new interval, so the timer is due on the next
    // step, and it keeps its place before b. Unscheduling a timer that was never set changes
    // nothing.
    a->schedule(&Witness::tick, 3.0f / 60);
    a->unschedule(&Witness::leave);
    steps(1);
    EXPECT_THAT(events, ElementsAre("b 1", "b 1", "a 3", "b 1"));
}

TEST_F(Scenes, TimerMayRunOutsideAnySceneAndMayRemoveAnAncestor) {
    RefPtr<Witness> loner = witness("loner");
    Scheduler::instance()->scheduleOnce(loner, &Witness::tick, 0.1f);
    scene->add(Node::create())->add(witness("child"))->schedule(&Witness::leave, 0.2f);
    wait(1);
    EXPECT_THAT(events, ElementsAre("child enters", "loner 6", "child exits", "child goes on", "child dies"));
}

TEST_F(Scenes, StepsFollowRealTimeButNeverMakeUpForAPause) {
    director.advance(0);
    int count = 0;
    for (int frame = 0; frame < 144; ++frame) count += director.advance(1.0 / 144);
    EXPECT_EQ(count, 60);
    // Frames slightly shorter or longer than a sixtieth still give one step each, not none and
    // then two.
    for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(director.advance(frame % 2 ? 0.0177 : 0.0156), 1);

    director.stopAnimation();
    director.startAnimation();
    // An hour would be 216000 steps; after a pause it counts as one.
    EXPECT_EQ(director.advance(3600), 1);
}

}  // namespace
}  // namespace tide7
