/*
 * Builds a tutorial pointer from two children: a finger or arrow that moves, and a tip that pops
 * up near it. The constructor adds both and then scales the whole node to the screen, so offsets
 * inside it are in design points. The two static makers give the bare parts to callers that want
 * no pointer node.
 */
#include "Scene/TeachScene/TeachFinger.h"

#include "Scene/TeachScene/OptionalGuide.h"
#include "engine/render/Animation.h"
#include "util/GameTools.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Pictures kTeach{"images/Scene/TeachScene/"};

Sprite* alternating(std::string_view first, std::string_view second) {
    Animation* frames = Animation::createFromFiles({kTeach.path(first), kTeach.path(second)}, 0.3f);
    return place(kTeach.sprite(first)).run(forever(animate(frames)));
}

// Shrinks to 0.8, rests, overshoots to 1.1 and settles at 1, in 0.28 seconds altogether.
Action* popIn() {
    return sequence(scaleTo(0.1f, 0.8f), delay(0.05f), scaleTo(0.08f, 1.1f), scaleTo(0.05f, 1));
}

Action* slideToAndFro() {
    constexpr int kSweeps = 99999;
    const float reach = 250 * GameTools::instance()->fitInScale;
    // The first move covers half a sweep in half the time, so the speed stays even. With a reach
    // of 250 the finger goes from 0 to 250, then to -250 and back to 250.
    return sequence(moveBy(0.85f, {reach, 0}),
                    repeat(kSweeps, sequence(moveBy(1.7f, {-2 * reach, 0}), moveBy(1.7f, {2 * reach, 0}))));
}

Placed<OptionalGuide> bubble(std::string_view key) {
    OptionalGuide* tip = OptionalGuide::create();
    // The type goes before the text, which is laid out by it.
    tip->setDialogType(DialogType_BottomLeft);
    tip->setString(dictText(key));
    return place(tip);
}

Placed<Sprite> textBox(std::string_view key) {
    Sprite* box = kTeach.sprite("tip_box.png");
    // Hung by its top edge 30 points below the top of the box, so a longer text grows downwards.
    box->add(wrappedLabel(dictText(key), 20, {220, 0}, Align::Center, OptionalGuide::kTextColor))
        .anchor(0.5f, 1)
        .at(box->width() / 2, box->height() - 30);
    return place(box).anchor(0, 0);
}

}  // namespace

TeachFinger::TeachFinger(kFingerType kind) {
    addFinger(kind);
    add(makeTip(kind)).scale(0).run(easeBackOut(scaleTo(0.3f, 1)));
    GameTools::scaleFitInScreen(this);
}

void TeachFinger::addFinger(kFingerType kind) {
    switch (kind) {
        // The top left corner of the finger's picture sits on the node's position. The tap finger
        // drops in from five times its size.
        case kFingerType_Fire:
        case kFingerType_ChangeCannon: add(makeFinger(kFingerAct_Tap)).anchor(0, 1).scale(5).run(popIn()); break;
        case kFingerType_ContinueFire: add(makeFinger(kFingerAct_Hold)).anchor(0, 1).run(slideToAndFro()); break;
        case kFingerType_MoreHelp: add(makeFinger(kFingerAct_Arrow)).anchor(0.5f, 1).rotation(225); break;
    }
}

Node* TeachFinger::makeFinger(kFingerAct act) {
    switch (act) {
        case kFingerAct_Tap: return alternating("finger_up.png", "finger_down.png");
        case kFingerAct_Hold: return kTeach.sprite("finger_down.png");
        case kFingerAct_Arrow: return alternating("arrow_1.png", "arrow_2.png");
    }
    return nullptr;
}

Node* TeachFinger::makeTip(kFingerType kind) {
    switch (kind) {
        case kFingerType_Fire: return bubble("teachtip_fire").at(60, 10);
        case kFingerType_ChangeCannon: {
            OptionalGuide* tip = bubble("teachtip_changeCannon").at(60, 0);
            // Replaces the size of 20 that setString gives, so it has to follow the making of the
            // bubble.
            if (!isChinese()) tip->setFontSize(17);
            return tip;
        }
        case kFingerType_ContinueFire: return bubble("teachtip_continueFire").at(30, 30);
        case kFingerType_MoreHelp: return textBox("teachtip_moreHelp").at(110, 120);
    }
    return nullptr;
}

}  // namespace tide7
