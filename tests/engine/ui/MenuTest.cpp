/*
 * Sends touches and typed text into small scenes and checks what the controls did. Most checks
 * compare events, the list to which callbacks and hooks add a word as they run; takeEvents also
 * empties it, so the next check sees newer words alone. Other checks read an item, a slider's
 * value or a field directly.
 */
#include "engine/ui/Controls.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/Finger.h"

namespace tide7 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using MenuTest = FingerStage;

// Both buttons lie on one spot and the later argument of Menu::create is asked first. With front
// disabled, and then hidden, the same tap falls through to back.
TEST_F(MenuTest, PressesTheFrontButtonThatIsVisibleAndEnabled) {
    MenuItem* back = place(button("back")).at(200, 200);
    MenuItem* front = place(button("front")).at(200, 200);
    Node* panel = scene->add(Node::create());
    Menu* menu = panel->add(Menu::create(back, front));

    tap({200, 200});
    front->setEnabled(false);
    tap({200, 200});
    front->setEnabled(true);
    front->setVisible(false);
    tap({200, 200});
    EXPECT_THAT(takeEvents(), ElementsAre("front", "back", "back"));

    // Front stays hidden, so back alone could answer. Of three taps one gets through: the menu is
    // disabled for the first, the condition is false for the second, and the third finds open true
    // without another call to the menu.
    menu->setEnabled(false);
    tap({200, 200});
    menu->setEnabled(true);
    bool open = false;
    menu->setEnabledWhile([&open] { return open; });
    tap({200, 200});
    open = true;
    tap({200, 200});
    EXPECT_THAT(takeEvents(), ElementsAre("back"));
    panel->setVisible(false);
    tap({200, 200});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(MenuTest, APressIsLostWhenTheFingerLeavesOrTheButtonGoes) {
    MenuItem* item = addButton(scene, button("pressed")).at(200, 200);
    drag({200, 200}, {400, 200});

    touch(TouchPhase::Began, {200, 200});
    EXPECT_TRUE(item->isSelected());
    // A second finger taps the held button, which must not count as a press of it.
    touch(TouchPhase::Began, {210, 200}, 1);
    touch(TouchPhase::Ended, {210, 200}, 1);
    touch(TouchPhase::Cancelled, {200, 200});
    EXPECT_FALSE(item->isSelected());

    touch(TouchPhase::Began, {200, 200});
    item->removeFromParent();
    touch(TouchPhase::Ended, {200, 200});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(MenuTest, ACallbackMayRemoveItsDialogAndReplaceItself) {
    const WeakPtr<Node> dialog = scene->add(Node::create());
    // Clearing the callback from inside must not destroy the closure that is running. Forty
    // characters exceed a string's usual inline buffer, so word owns heap memory that an early end
    // of the closure would release before it is read.
    const auto close = [&, word = std::string(40, 'x')](MenuItem* sender) {
        dialog->removeFromParent();
        sender->setCallback(nullptr);
        if (dialog) events.push_back(word);
    };
    addButton(dialog, MenuItem::createInvisible({100, 100}, close)).at(200, 200);
    tap({200, 200});
    EXPECT_THAT(events, ElementsAre(std::string(40, 'x')));
    EXPECT_FALSE(dialog);
}

TEST_F(MenuTest, ShowsOneFaceAndKeepsANewOneBehindWhatIsOnTheButton) {
    Node* normal = Node::create({80, 40});
    Node* disabled = Node::create({10, 10});
    MenuItem* item = MenuItem::create(normal, normal, disabled, nullptr);
    Node* word = item->add(Node::create());
    item->setSelected(true);
    EXPECT_TRUE(normal->isVisible() && !disabled->isVisible());
    item->setEnabled(false);
    EXPECT_TRUE(!normal->isVisible() && disabled->isVisible());

    // The old node fills two roles, so losing one must not detach it. The new face sets the item's
    // size and goes behind word, which stays the last child.
    item->setNormalFace(Node::create({120, 60}));
    EXPECT_EQ(item->size(), Size(120, 60));
    EXPECT_NE(normal->parent(), nullptr) << "it is still the selected face";
    EXPECT_EQ(item->children().back(), word);
}

TEST_F(MenuTest, AMemberFunctionNamesItsButton) {
    struct Shop {
        void btn_buy(MenuItem* sender) { bought = sender->tag(); }
        int bought = 0;
    } shop;
    MenuItem* item = place(MenuItem::create(nullptr, calls<&Shop::btn_buy>(&shop))).tag(7);
    item->activate();
    EXPECT_EQ(item->names(), "btn_buy");
    EXPECT_EQ(shop.bought, 7);
}

TEST_F(MenuTest, SwitchesFlipAndSlidersFollowTheFinger) {
    bool on = false;
    float value = 0;
    scene->add(SwitchControl::create(Node::create({80, 40}), nullptr, [&](bool now) { on = now; })).at(100, 100);
    // The thumb's centre travels 220 - 20 = 200, from x 300 to 500. At 450 the value is 2 + 0.75 *
    // 4 = 5, and at 0 it is held at the lower end, 2.
    scene->add(SliderControl::create(Node::create({220, 20}), Node::create({20, 20}), [&](float now) { value = now; }))
        .at(400, 100)
        ->setRange(2, 6);
    tap({100, 100});
    drag({100, 100}, {100, 300});
    EXPECT_TRUE(on);
    drag({400, 100}, {450, 300});
    EXPECT_FLOAT_EQ(value, 5);
    drag({400, 100}, {0, 100});
    EXPECT_FLOAT_EQ(value, 2);
}

TEST_F(MenuTest, ATextFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    Keyboard* keyboard = Keyboard::instance();
    keyboard->setVisibilityHook([this](bool shown) { events.push_back(shown ? "show" : "hide"); });
    TextField* field = scene->add(TextField::create("name", 20));
    field->attachKeyboard();
    keyboard->insertText("a鱼儿");
    keyboard->deleteBackward();
    EXPECT_EQ(field->charCount(), 2);
    // The newline ends the input: b is kept, c is dropped and the keyboard hides, so d reaches no
    // field.
    keyboard->insertText("b\nc");
    keyboard->insertText("d");
    EXPECT_EQ(field->text(), "a鱼b");

    field->attachKeyboard();
    field->removeFromParent();
    EXPECT_THAT(events, ElementsAre("show", "hide", "show", "hide"));
    keyboard->setVisibilityHook(nullptr);
}

}  // namespace
}  // namespace tide7
