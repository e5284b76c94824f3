/*
 * Tests the game's small widgets and custom actions one at a time, by what can be observed from
 * outside: text, positions, rotation, a drawn pixel or a tuned value. Most tests put a node into
 * the scene, let a set time pass and compare it with a figure worked out by hand. The times matter
 * as much as the figures, since they pick the moment of an animation at which its formula gives a
 * round result.
 */
#include <set>
#include <tuple>

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/CoreTest.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "widgets/CustomActions.h"
#include "widgets/EditDialog.h"
#include "widgets/GraySprite.h"
#include "widgets/NotiveScrollview.h"
#include "widgets/QZAnimation.h"
#include "widgets/QZTextFieldTTF.h"

namespace tide7 {
namespace {

using SmallWidgets = CoreTest;

// The length cases fit a sum of the characters already there and the bytes being typed. 鱼 has
// three bytes, so with a limit of five it still goes in after two characters (2 + 3) but not after
// three (3 + 3). The rule cases turn on the first character of an insertion: a number field takes
// "1a" and refuses "a1".
TEST_F(SmallWidgets, AFieldTakesWhatItsRuleAndLengthAllow) {
    const struct {
        inputConfine rule;
        const char* before;
        const char* typed;
        bool taken;
    } cases[] = {
        {inputConfine_None, "1234", "5", true},  {inputConfine_None, "12345", "6", false},
        {inputConfine_None, "鱼鱼", "鱼", true}, {inputConfine_None, "123", "鱼", false},
        {inputConfine_Number, "", "1.5", true},  {inputConfine_Number, "", "1a", true},
        {inputConfine_Number, "", "a1", false},  {inputConfine_Number, "", "-", false},
        {inputConfine_Alnum, "", "鱼", false},   {inputConfine_Alnum2, "", "a鱼", true},
    };
    for (const auto& [rule, before, typed, taken] : cases) {
        auto* field = QZTextFieldTTF::textFieldWithPlaceHolder("", 30);
        field->initField(rule);
        field->setMaxCharCount(5);
        field->setText(before);
        field->insertText(typed);
        EXPECT_EQ(field->text(), before + std::string(taken ? typed : "")) << before << " + " << typed;
    }
}

// A line break is neither a digit nor within the limit of two, yet it must get through, because it
// is what releases the keyboard. Showing the cursor twice must not add a second child, and the
// cursor has to follow the text when a character is deleted.
TEST_F(SmallWidgets, AFullFieldStillTakesTheReturnKeyAndKeepsOneCursorAtItsEnd) {
    QZTextFieldTTF* field = scene->add(QZTextFieldTTF::textFieldWithPlaceHolder("", 30));
    field->initField(inputConfine_Number);
    field->setMaxCharCount(2);
    field->attachKeyboard();
    field->showCursor();
    const std::size_t parts = field->children().size();
    field->showCursor();
    EXPECT_EQ(field->children().size(), parts);

    field->insertText("12");
    field->insertText("\n");
    EXPECT_FALSE(field->hasKeyboard());
    field->deleteBackward();
    EXPECT_EQ(field->text(), "1");
    EXPECT_FLOAT_EQ(field->children().back()->boundingBox().x, field->width());
    EXPECT_FLOAT_EQ(field->children().back()->boundingBox().center().y, field->height() / 2);
}

TEST_F(SmallWidgets, AGreySpriteDrawsItsLuminanceWhateverItsOpacity) {
    EXPECT_EQ(GraySprite::create("images/absent.png"), nullptr);
    const auto context = OffscreenContext::create({96, 64});
    ASSERT_TRUE(context);
    SpriteFrame* red = SpriteFrame::create(Texture::create(Image({8, 8}, kRed)));
    // Scaled a hundredfold, the 8 by 8 picture covers the middle of the frame, where the pixel is
    // read. Red counts for 0.299 in the usual luminance formula, and 0.299 x 255 is about 76. An
    // opacity of zero does not fade it.
    scene->add(GraySprite::createWithSpriteFrame(red)).centered().scale(100).opacity(0);
    director.drawFrame();
    const Color drawn = context->renderer().readPixel(48, 32);
    for (const int part : {drawn.r, drawn.g, drawn.b}) EXPECT_NEAR(part, 76, 1);
}

// The three actions run one after the other from 10 degrees. Speeding up from 0 at 360 per second
// squared gives 180 after one second and 720 after two, hence 190 and 730. Slowing from 720 adds
// 540 and then 720 in all, hence 1270 and 1450. The last turns backwards by 360 - 180 = 180 in its
// first second, back to 1270.
TEST_F(SmallWidgets, TheWheelsTurnsFollowTheirFormulas) {
    Node* wheel = scene->add(Node::create()).rotation(10);
    wheel->run(RotateAccelerate::action(0, 360, 2), RotateDecelerate::action(720, 360),
               RotateDecelerate::action(-360, -360));
    for (const float expected : {190, 730, 1270, 1450, 1270}) {
        wait(1);
        EXPECT_NEAR(wheel->rotation(), expected, 0.1);
    }
}

// The second number is the half width and the third the distance from the centre to a focus, not
// the half height. That height is the root of 250² - 150², which is 200, so the top lies at 300 +
// 200 = 500. Each second covers a quarter of the four-second round.
TEST_F(SmallWidgets, AnOrbitRunsClockwiseFromTheLeft) {
    Node* bait = scene->add(Node::create());
    bait->run(OrbTuoyuanBy::actionWithDuration(4, {{400, 300}, 250, 150}));
    for (const Point expected : {Point(400, 500), Point(650, 300), Point(400, 100), Point(150, 300)}) {
        wait(1);
        EXPECT_LT(bait->position().distanceTo(expected), 0.1);
    }
}

TEST_F(SmallWidgets, TheTickerShowsEachWordOnceBeforeAnyRepeats) {
    Global::s_shopRollWordMap = {{0, "甲甲甲甲甲"}, {1, "乙乙乙乙乙"}, {2, "丙丙丙丙丙"}};
    Node* ticker = scene->add(NotiveScrollview::createObj(NOTIVESCROLLVIEWTYPE_SHOP));
    Node* strip = static_cast<ScrollView*>(ticker->children().front().get())->container();
    // After two seconds of rest, 2.2 more bring the word half way along its path from 495 to -110,
    // which is 192.5. The waits in the loop add up to 63.4 s, a whole cycle, so each pass meets
    // the next word at its middle again.
    wait(2 + 2.2);
    const Node* word = strip->children().back();
    std::set<std::string> shown;
    for (int cycle = 0; cycle < 3; ++cycle) {
        EXPECT_TRUE(word->isVisible());
        EXPECT_NEAR(word->x(), 495 - (110 + 495) / 2, 12);
        shown.insert(word->shownText());
        wait(4.4);
        EXPECT_FALSE(word->isVisible());
        wait(59);
    }
    EXPECT_EQ(shown.size(), 3u);
}

// The target has no size of its own when the first reticle is made. Enlarging it later does not
// set that one moving, so the order of creation and resizing matters here.
TEST_F(SmallWidgets, TheReticleSweepsItsTargetAndRestsOnASmallOne) {
    Node* target = scene->add(Node::create());
    const Node* resting = QZAnimation::create(QZAnimateType_Aim, target);
    target->setSize({resting->width() + 300, resting->height() + 200});
    const Node* sweeping = QZAnimation::create(QZAnimateType_Aim, target);
    wait(1.5);
    EXPECT_LT(sweeping->position().distanceTo(sweeping->center() + Point(300, 120)), 0.1);
    EXPECT_EQ(resting->position(), resting->center());
}

// "OK" is no picture name and is written as text at size 20, while the path of a PNG becomes a
// sprite.
TEST_F(SmallWidgets, AButtonsFaceIsAPictureOnlyWhenItIsNamedAsOne) {
    ASSERT_TRUE(Image({40, 30}, kRed).save(folder + "face.png"));
    const std::string face = folder + "face.png";
    MenuItem* item = GameTools::createQZMenuItem(face, "OK", face, face, nullptr);
    const Node* label = item->normalFace()->children().at(0).get();
    EXPECT_NE(dynamic_cast<const Label*>(label), nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<const Label*>(label)->fontSize(), 20);
    EXPECT_NE(dynamic_cast<const Sprite*>(item->selectedFace()->children().at(0).get()), nullptr);
}

TEST_F(SmallWidgets, TuningKnobsReachBothEndsOfTheirRanges) {
    Node* panel = scene->add(EditDialog::create())->children().front();
    const std::tuple<float Global::*, float, float> rows[] = {{&Global::tuneHitRate, 0.5f, 2.5f},
                                                              {&Global::normalSpawnInterval, 2, 4},
                                                              {&Global::schoolSpawnInterval, 2, 6},
                                                              {&Global::tuneFishSpeed, 0.5f, 1.5f}};
    for (int row = 0; row < std::ssize(rows); ++row) {
        const auto& [value, lowest, highest] = rows[row];
        const Node* track = panel->childByTag(1000 + row);
        const Node* knob = track->childByTag(row);
        for (const auto& [direction, expected] : {std::pair(1, highest), std::pair(-1, lowest)}) {
            Point finger = track->toWorld(knob->position());
            director.postTouch(TouchPhase::Began, 0, finger);
            // The finger is always put one point beyond the knob's present place, as many times as
            // the track is wide. That reaches the end from wherever the knob starts, and further
            // pulling must not carry the value past its limit.
            for (int i = 0; i < track->width(); ++i) {
                finger = track->toWorld(knob->position() + Point(direction, 0));
                director.postTouch(TouchPhase::Moved, 0, finger);
                steps(1);
            }
            director.postTouch(TouchPhase::Ended, 0, finger);
            steps(1);
            EXPECT_FLOAT_EQ(global().*value, expected) << row;
        }
    }
    EXPECT_EQ(panel->position(), Point());

    // A knob leaves the point where the touch began as it was, so the panel then follows from there.
    const Node* track = panel->childByTag(1000);
    const Point began = track->toWorld(track->childByTag(0)->position());
    director.postTouch(TouchPhase::Began, 0, began);
    director.postTouch(TouchPhase::Moved, 0, began + Point(5, 0));
    steps(1);
    EXPECT_FLOAT_EQ(panel->position().x, 0);
    director.postTouch(TouchPhase::Moved, 0, {20, 300});
    director.postTouch(TouchPhase::Ended, 0, {20, 300});
    steps(1);
    EXPECT_EQ(panel->position(), Point(20, 300) - began);
}

}  // namespace
}  // namespace tide7
