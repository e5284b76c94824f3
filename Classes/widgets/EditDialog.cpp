/*
 * Builds a panel with one slider per entry of kRows and writes each slider's value straight into
 * the global state, where it takes effect for whoever reads it next. init creates the rows, and
 * their tags are how slide later finds the track, knob and number again. A touch is claimed
 * wherever it begins; each move is first offered to the knobs, and only when none takes it can it
 * drag the panel.
 */
#include "widgets/EditDialog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/DigitLabel.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "util/Global.h"

namespace tide7 {
namespace {

// Ties a slider to a field of Global by a member pointer, so that a new slider needs only a new
// entry in kRows.
struct Row {
    const char* label;
    float Global::*value;
    float lowest;
    float highest;
};

// From the bottom up.
constexpr Row kRows[] = {
    {"命中率", &Global::tuneHitRate, 0.5f, 2.5f},
    {"普通出鱼时间", &Global::normalSpawnInterval, 2, 4},
    {"鱼群出鱼时间", &Global::schoolSpawnInterval, 2, 6},
    {"鱼速", &Global::tuneFishSpeed, 0.5f, 1.5f},
};

constexpr Size kPanel{420, 320};
constexpr int kTouchPriority = -256;
// Each plus the row's number, which is also its knob's tag.
constexpr int kTrackTag = 1000;
constexpr int kDisplayTag = 100;

std::string picture(const char* name) {
    return std::string("images/EditDialog/") + name;
}

std::string shownValue(int row) {
    return format("%.2f", global().*kRows[row].value);
}

}  // namespace

EditDialog* EditDialog::create() {
    return make<EditDialog>();
}

bool EditDialog::init() {
    panel_ = add(Node::create(kPanel));
    for (int row = 0; row < std::ssize(kRows); ++row) addRow(row);
    auto* close =
        MenuItem::create(picture("delete_up.png"), picture("delete_down.png"), calls<&EditDialog::closeFunc>(this));
    // One step in front of the layer, which claims every touch and would otherwise take those
    // meant for the button.
    addButton(panel_, close, kTouchPriority - 1).anchor(1, 1).at(kPanel.width, kPanel.height).scale(0.7f);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

void EditDialog::addRow(int row) {
    // Rows lie 50 points apart, at heights 30, 80, 130 and 180. A fifth would be at 230, still
    // within the panel's 320.
    const float y = 30 + 50 * static_cast<float>(row);
    panel_
        ->add(Label::create(kRows[row].label, {.size = 24, .color = kYellow, .strokeWidth = 2, .strokeColor = kBlack}))
        .anchor(1, 0.5f)
        .at(100, y);
    Node* track = panel_->add(Sprite::create(picture("SetBg3.png"))).at(170, y).tag(kTrackTag + row);
    // Tagged with the bare row number, which is looked up among the track's children and not the
    // panel's.
    track->add(Sprite::create(picture("up_01.png"))).centered().tag(row);
    DigitLabel* display = DigitLabel::create(shownValue(row), picture("z_number8.png"), {66, 90}, '+');
    panel_->add(display).anchor(0, 0.5f).scale(0.5f).at(245, y).tag(kDisplayTag + row);
}

void EditDialog::closeFunc() {
    removeFromParent(false);
}

bool EditDialog::touchBegan(const Touch& touch) {
    lastTouch_ = toLocal(touch.location);
    return true;
}

void EditDialog::touchMoved(const Touch& touch) {
    for (int row = 0; row < std::ssize(kRows); ++row) {
        if (slide(row, touch.location)) return;
    }
    const Point point = toLocal(touch.location);
    if (!Global::createNodeRect(panel_).contains(point)) return;
    // Moves by the finger's step since the last point, both measured in the layer, which itself
    // stays put while the panel moves.
    panel_->setPosition(panel_->position() + point - lastTouch_);
    lastTouch_ = point;
}

bool EditDialog::slide(int row, Point worldPoint) {
    const Node* track = panel_->childByTag(kTrackTag + row);
    Node* knob = track->childByTag(row);
    const Point point = track->toLocal(worldPoint);
    const float travel = track->width() - knob->width();
    // The first test also keeps the division below from dividing by zero when the knob is as wide
    // as its track.
    if (travel <= 0 || !knob->boundingBox().contains(point)) return false;

    // The knob's centre can go from half its width to that far from the track's end. With a track
    // of 200 and a knob of 40, a touch at 100 gives (100 - 20) / 160 = 0.5, which sets the hit
    // rate to 0.5 + 0.5 * 2 = 1.5.
    const float share = std::clamp((point.x - knob->width() / 2) / travel, 0.0f, 1.0f);
    knob->setX(knob->width() / 2 + share * travel);
    global().*kRows[row].value = kRows[row].lowest + share * (kRows[row].highest - kRows[row].lowest);
    panel_->childByTag<DigitLabel>(kDisplayTag + row)->setText(shownValue(row));
    return true;
}

}  // namespace tide7
