/*
 * Drags, flicks and taps a horizontal view and checks where its content comes to rest, which
 * touches reach the buttons inside it, and what is drawn. Offsets are negative as the content
 * moves left, and waits let the motion after a release play out.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/OffscreenContext.h"
#include "tests/engine/ui/Finger.h"

namespace tide7 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Given to drag where the release must not set the content coasting, so that the offset can be
// checked exactly.
constexpr int kLongRest = 30;

// A view of 300 x 200 at (100, 100) onto a strip that is 1000 wide.
class ScrollViewTest : public FingerStage {
protected:
    // The member initializer below has already made view when this runs. The offset may rest
    // between 0 and 300 - 1000 = -700.
    ScrollViewTest() { view->setContentSize({1000, 200}); }

    ScrollView* view = scene->add(ScrollView::create({300, 200}, ScrollView::Direction::Horizontal)).at(100, 100);
};

TEST_F(ScrollViewTest, ADragFromAButtonScrollsAndATapPressesWhateverThePriorities) {
    addButton(view->container(), button("pressed")).at(200, 100);
    for (const int priority : {-999, Menu::kDefaultPriority, 1}) {
        SCOPED_TRACE(priority);
        view->setTouchPriority(priority);
        view->setContentOffset({});
        // The button is at x 100 + 200 = 300 and follows the content to 270; the 5 of vertical
        // movement is ignored. The second drag moves by only 4 and still counts as a tap.
        drag({300, 200}, {270, 205}, kLongRest);
        wait(1);
        EXPECT_EQ(view->contentOffset(), Point(-30, 0));
        EXPECT_THAT(events, IsEmpty());

        drag({270, 200}, {274, 200});
        EXPECT_THAT(takeEvents(), ElementsAre("pressed"));
    }
}

TEST_F(ScrollViewTest, WhatIsClippedAwayTakesNoTouch) {
    // The button's centre is at x 420, beyond the view's right edge at 400. Its left part shows,
    // so 390 presses it.
    addButton(view->container(), button("pressed")).at(320, 100);
    tap({420, 200});
    EXPECT_THAT(events, IsEmpty());
    tap({390, 200});
    EXPECT_THAT(events, ElementsAre("pressed"));
}

TEST_F(ScrollViewTest, CoastsAfterAFlickAndComesToRestWithinTheEnds) {
    drag({350, 200}, {330, 200});
    wait(3);
    EXPECT_LT(view->contentOffset().x, -60);
    EXPECT_GT(view->contentOffset().x, -700);

    drag({390, 200}, {0, 200});
    wait(3);
    EXPECT_EQ(view->contentOffset(), view->minOffset());

    view->setContentOffset({});
    drag({150, 200}, {250, 200}, kLongRest);
    EXPECT_GT(view->contentOffset().x, 0);
    wait(1);
    EXPECT_EQ(view->contentOffset(), Point());
}

TEST_F(ScrollViewTest, AGlideOutlastsATapAndStopsAtTheEnd) {
    view->scrollTo({-900, 0}, 0.2f);
    tap({200, 200});
    view->stopDeceleration();
    wait(0.2);
    EXPECT_EQ(view->contentOffset(), Point(-700, 0));
}

TEST_F(ScrollViewTest, FollowsAndClipsUnderScale) {
    const auto context = OffscreenContext::create({960, 640});
    ASSERT_TRUE(context);
    // At scale 2 the view covers (200, 200) to (800, 600) on the screen. A finger's 100 therefore
    // moves the content by 50, and the pixels are read just inside and just outside those edges.
    scene->add(Node::create()).scale(2)->addChild(view);
    view->container()->addChild(ColorLayer::create(kRed, {1000, 1000}));
    drag({600, 300}, {500, 300}, kLongRest);
    EXPECT_EQ(view->contentOffset(), Point(-50, 0));

    director.drawFrame();
    const auto isRed = [&](int x, int y) { return context->renderer().readPixel(x, y).r > 128; };
    EXPECT_TRUE(isRed(202, 202) && isRed(797, 597));
    EXPECT_FALSE(isRed(197, 300) || isRed(802, 300) || isRed(400, 602));
}

}  // namespace
}  // namespace tide7
