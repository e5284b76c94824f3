/*
 * Checks how actions move a node over time: durations, easing, reversal, speed, and callbacks that
 * change the tree or the actions themselves. Each test starts actions on a node of the stage's
 * scene, lets a set number of steps pass and compares the node's state and the noted events.
 */
#include "tests/engine/Stage.h"

namespace tide7 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Actions : public Stage {
protected:
    // The pointer shares ownership, so the node outlives its removal from the scene.
    RefPtr<Node> node = scene->add(Node::create());
};

TEST_F(Actions, SequencesAndRepeatsCarryLeftOverTime) {
    // Each piece is shorter than a step: without the carry this would take 100 steps.
    node->run(repeat(50, sequence(moveBy(0.005f, {1, 0}), moveBy(0.005f, {1, 0}))), note("end"));
    // The 100 moves of 0.005 s take 0.5 s, or 30 steps. Half of them make 50 units, and the note
    // must come at step 30, not at 29.
    steps(15);
    EXPECT_NEAR(node->x(), 50, 0.01);
    steps(14);
    EXPECT_THAT(events, IsEmpty());
    steps(1);
    EXPECT_NEAR(node->x(), 100, 0.001);
    EXPECT_THAT(events, ElementsAre("end"));
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(Actions, EndExactlyAndSurviveZeroLength) {
    node->run(spawn(easeBackOut(moveTo(0.37f, {0.1f, 333.3f})), scaleTo(0, 0.3f), fadeTo(0.11f, 77), sequenceOf({})));
    node->run(forever(note("tick")));
    // These 30 steps outlast every timed action. The endless one takes no time itself and must run
    // once a step, which makes 30 ticks, rather than loop forever within one.
    wait(0.5);
    EXPECT_EQ(node->position(), Point(0.1f, 333.3f));
    EXPECT_EQ(node->scale(), 0.3f);
    EXPECT_EQ(node->opacity(), 77);
    EXPECT_EQ(events.size(), 30u);
}

TEST_F(Actions, BackEasingOvershootsThroughASpawn) {
    node->run(easeBackOut(spawn(moveBy(1, {100, 0}), note("once"))));
    // By now the eased time has passed 1 and will come back to it. The move follows it beyond 100,
    // but the note must not run a second time.
    wait(0.6);
    EXPECT_GT(node->x(), 105);
    wait(0.4);
    EXPECT_EQ(node->x(), 100);
    EXPECT_THAT(events, ElementsAre("once"));
}

TEST_F(Actions, BackEasingInRunsWhatTakesNoTimeOnceAndOnTime) {
    // Easing in first pulls the time below 0, where nothing has yet begun.
    node->run(easeBackIn(spawn(moveBy(1, {100, 0}), note("together"))));
    node->run(easeBackIn(sequence(note("first"), delay(0.5f), note("halfway"), delay(0.5f))));
    wait(0.3);
    EXPECT_LT(node->x(), 0);
    EXPECT_THAT(takeEvents(), IsEmpty());
    // The eased time now climbs through 0 and 0.5 to 1, which lets the notes run in their order.
    wait(0.7);
    EXPECT_EQ(node->x(), 100);
    EXPECT_THAT(events, ElementsAre("together", "first", "halfway"));
}

TEST_F(Actions, MovesAddUpAndRotationTakesTheShorterWay) {
    node->setRotation(350);
    node->run(moveBy(1, {100, 0}));
    node->run(jumpBy(1, {0, 40}, 30, 1));
    node->run(rotateTo(1, 10));
    wait(0.5);
    // Halfway, x has 50 from the move. The y has 20 from the jump's own way and 30 from its height
    // at the top. The turn from 350 to 10 is 20 degrees forward, so it stands at 360, which the
    // remainder treats as 0.
    EXPECT_NEAR(node->x(), 50, 0.01);
    EXPECT_NEAR(node->y(), 50, 0.01);
    EXPECT_NEAR(std::remainder(node->rotation(), 360), 0, 0.01);
}

TEST_F(Actions, ReverseUndoes) {
    Action* there =
        sequence(moveBy(0.2f, {10, 20}), spawn(rotateBy(0.1f, 90), scaleBy(0.3f, 2)), hide(), fadeOut(0.1f));
    node->run(there, there->reverse());
    // One way takes 0.2 + 0.3 + 0.1 = 0.6 s, as the spawn lasts as long as its longest part. Both
    // ways take 1.2 s.
    wait(1.3);
    EXPECT_NEAR(node->position().length(), 0, 0.001);
    EXPECT_EQ(node->rotation(), 0);
    EXPECT_EQ(node->scale(), 1);
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, SpeedHoldsAndHurriesAnEndlessAction) {
    node->run(tagged(7, withSpeed(0, forever(moveBy(1, {60, 0})))));
    wait(1);
    EXPECT_EQ(node->x(), 0);
    node->actionByTag<Speed>(7)->setSpeed(3);
    wait(1);
    // Three times 60 units a second, across the ends of the one-second moves that are being
    // repeated.
    EXPECT_NEAR(node->x(), 180, 0.01);
    node->stopActionByTag(7);
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(Actions, CallbackMayRemoveAnAncestorAndTheInstantRestStillRuns) {
    // A weak pointer, so that the test does not itself keep the dialog alive.
    WeakPtr<Node> dialog = scene->add(Node::create());
    Node* button = dialog->add(Node::create());
    const auto close = [&] {
        dialog->removeFromParent();
        events.push_back(dialog ? "still there" : "gone");
    };
    button->run(delay(0.1f), close, note("rest"), delay(0.001f), note("too late"));
    wait(0.2);
    // The dialog still exists inside the callback that removes it. The note straight after takes
    // no time and runs; the one behind a further delay does not.
    EXPECT_THAT(events, ElementsAre("still there", "rest"));
    EXPECT_FALSE(dialog);
}

TEST_F(Actions, CallbackMayStartItsOwnActionAnew) {
    RefPtr<Action> round;
    // Captured by reference, so the action does not own itself.
    round = sequence(delay(0.1f), note("round"), [&] {
        node->stopAllActions();
        node->run(round);
    });
    node->run(round);
    // Each round takes six or seven steps, so 21 steps hold three rounds and no fourth.
    wait(0.35);
    EXPECT_EQ(events.size(), 3u);
    node->stopAllActions();
}

TEST_F(Actions, WaitForTheSceneAndSurviveRemovalWithoutCleanUp) {
    node->removeFromParent();
    node->run(moveBy(1, {60, 0}));
    wait(1);
    scene->addChild(node);
    wait(0.5);
    node->removeFromParent(false);
    wait(1);
    // Only the half second in the scene has counted: neither the second before joining it nor the
    // one after leaving it moved the node.
    EXPECT_NEAR(node->x(), 30, 0.01);
    scene->addChild(node);
    wait(0.5);
    EXPECT_EQ(node->x(), 60);
}

}  // namespace
}  // namespace tide7
