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
    wait(0.5);
    EXPECT_THAT(tap({50, 50}), IsEmpty());
    addButton(second, screenWideButton("second"));
    wait(0.1);
    EXPECT_THAT(tap({50, 50}), ElementsAre("second")) << "an empty dialog waits for its children";

    scene->removeChild(first);
    scene->removeChild(second);
    EXPECT_EQ(DialogLayer::touchProperty, -178);
    EXPECT_THAT(tap({50, 50}), ElementsAre("screen"));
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
    scene->add(QZBlockLayer::create(kBlack, 200, 50)).at(100, 100).anchor(0, 0);
    EXPECT_THAT(tap({150, 120}), IsEmpty());
    EXPECT_THAT(tap({50, 120}), ElementsAre("screen"));
}

}  // namespace
}  // namespace tide7
