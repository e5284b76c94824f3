/*
 * Checks that, of several open dialogs, the right one takes a touch. Window-wide buttons that note
 * their own name stand in the scene and in each dialog, so a single tap at one point tells who
 * received it. Dialogs share the static counter `DialogLayer::touchProperty`: opening one lowers
 * it, removing one gives the step back, and smaller numbers are served first. Tests that open
 * dialogs must therefore let time pass before tapping, and those that shift the counter must put
 * it back.
 */
#include "widgets/DialogLayer.h"

#include "engine/ui/ScrollView.h"
#include "tests/engine/Stage.h"
#include "widgets/QZBlockLayer.h"
#include "widgets/QZMenu.h"

namespace tide7 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public Stage {
protected:
    MenuItem* screenWideButton(const std::string& name) {
        return place(MenuItem::createInvisible({960, 640}, note(name))).at(480, 320);
    }
    // Both events are posted before the one step that handles them. Taking the events also empties
    // the list, so each tap reports only its own.
    std::vector<std::string> tap(Point where) {
        director.postTouch(TouchPhase::Began, 0, where);
        director.postTouch(TouchPhase::Ended, 0, where);
        steps(1);
        return takeEvents();
    }
};

TEST_F(Dialogs, OnlyTheNewestTakesTouchesAndClosingGivesItsStepBack) {
    addButton(scene, screenWideButton("screen"));
    DialogLayer* first = scene->add(make<DialogLayer>());
    first->add(Node::create())->addChild(QZMenu::create(screenWideButton("first")));
    EXPECT_THAT(tap({50, 50}), IsEmpty()) << "its buttons are raised only after 0.1 s";
    wait(0.1);
    EXPECT_THAT(tap({50, 50}), ElementsAre("first"));

    DialogLayer* second = scene->add(make<DialogLayer>());
    EXPECT_EQ(second->z(), 366);
    EXPECT_EQ(second->touchPriority(), -188);
    // The second dialog has no children yet, so half a second passes without anything to raise.
    // The button added afterwards must still be raised within 0.1 s.
    wait(0.5);
    EXPECT_THAT(tap({50, 50}), IsEmpty());
    addButton(second, screenWideButton("second"));
    wait(0.1);
    EXPECT_THAT(tap({50, 50}), ElementsAre("second")) << "an empty dialog waits for its children";

    // The older dialog goes first, which shows that the counter returns to -178 without dialogs
    // being closed in reverse order.
    scene->removeChild(first);
    scene->removeChild(second);
    EXPECT_EQ(DialogLayer::touchProperty, -178);
    EXPECT_THAT(tap({50, 50}), ElementsAre("screen"));
}

// The nodes below `root` in the order in which they are drawn.
void appendInDrawingOrder(Node* root, std::vector<Node*>& order) {
    for (const auto& child : root->children()) {
        if (child->z() < 0) appendInDrawingOrder(child, order);
    }
    order.push_back(root);
    for (const auto& child : root->children()) {
        if (child->z() >= 0) appendInDrawingOrder(child, order);
    }
}

// Callers put dialogs at z of their own, under nodes of their own: the one drawn in front still takes the touch.
TEST_F(Dialogs, TheDialogDrawnInFrontIsTheOneTouched) {
    struct Opening {
        const char* what;
        int olderZ;
        int newerZ;
        // The newer one's parent lies behind the older one's.
        bool newerUnderABackNode;
        // Some screens move the counter so that a newer dialog is served after an older one.
        int priorityShift;
        const char* front;
    };
    const Opening openings[] = {
        {"own z", 361, 366, false, 0, "newer"},
        {"older far in front", 20000, 0, false, 0, "newer"},
        {"equal z", 20000, 20000, false, 0, "newer"},
        {"the newer's parent behind", 0, 0, true, 0, "newer"},
        {"served after the older", 20000, 20000, false, 25, "older"},
        {"served after, z already behind", 20000, 341, false, 25, "older"},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.what);
        Node* back = scene->add(Node::create(), 1);
        Node* front = scene->add(Node::create(), 2);
        DialogLayer* older = front->add(make<DialogLayer>(), opening.olderZ);
        addButton(older, screenWideButton("older"));
        // Shifting the counter up by 25 before the newer dialog opens gives it a larger number
        // than the older one has, so it is served later.
        DialogLayer::touchProperty += opening.priorityShift;
        Node* newerParent = opening.newerUnderABackNode ? back : front;
        DialogLayer* newer = newerParent->add(make<DialogLayer>(), opening.newerZ);
        addButton(newer, screenWideButton("newer"));
        wait(0.1);

        std::vector<Node*> order;
        appendInDrawingOrder(scene, order);
        // A later place in the list means drawn later, hence in front. The row's expectation is
        // checked against the drawing first and against the touch after that, so the two cannot
        // drift apart.
        const bool newerInFront = std::ranges::find(order, newer) > std::ranges::find(order, older);
        EXPECT_EQ(newerInFront ? "newer" : "older", std::string(opening.front));
        EXPECT_THAT(tap({50, 50}), ElementsAre(opening.front));

        scene->removeChild(back);
        scene->removeChild(front);
        steps(1);
        // The counter is static and would carry the shift into the next row. Once it is undone,
        // -178 proves that both dialogs gave back their steps.
        DialogLayer::touchProperty -= opening.priorityShift;
        EXPECT_EQ(DialogLayer::touchProperty, -178);
    }
}

TEST_F(Dialogs, ScrollViewsAreRaisedWithTheirMenusButDeafMenusAreNot) {
    DialogLayer* dialog = scene->add(make<DialogLayer>());
    ScrollView* view = dialog->add(ScrollView::create({100, 100}));
    Menu* inside = view->add(Menu::create());
    Menu* deaf = dialog->add(Menu::create());
    deaf->setTouchEnabled(false);
    wait(0.1);
    EXPECT_EQ(view->touchPriority(), -184);
    EXPECT_EQ(inside->touchPriority(), -184);
    EXPECT_EQ(deaf->touchPriority(), Menu::kDefaultPriority);
}

TEST_F(Dialogs, ABlockLayerBlocksOnlyItsRectangle) {
    addButton(scene, screenWideButton("screen"));
    // Anchored at its lower left corner, the block covers x from 100 to 300 and y from 100 to 150.
    // The first tap falls inside it, the second 50 points to its left.
    scene->add(QZBlockLayer::create(kBlack, 200, 50)).at(100, 100).anchor(0, 0);
    EXPECT_THAT(tap({150, 120}), IsEmpty());
    EXPECT_THAT(tap({50, 120}), ElementsAre("screen"));
}

}  // namespace
}  // namespace tide7
