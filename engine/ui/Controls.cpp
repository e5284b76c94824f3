/*
 * Places a knob on a track and turns touches into a switch state or a slider value. Control holds
 * the geometry and the hit test; its subclasses keep the state, move the knob and then call back.
 */
#include "engine/ui/Controls.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"

namespace tide7 {

Control::Control(Face track, Face knob) : knob_(knob.node) {
    setPlacedByCorner(false);
    setAnchor({0.5f, 0.5f});
    // Must precede placeKnob, which works from the width.
    setSize(track.node ? track.node->size() : Size());
    add(track.node).anchor(0.5f, 0.5f).centered();
    add(knob.node).anchor(0.5f, 0.5f);
    placeKnob(0);
    setTouchEnabled(true);
}

bool Control::touchBegan(const Touch& touch) {
    // Tested by itself because a knob may stick out beyond the track.
    const bool onKnob = knob_ && knob_->containsWorldPoint(touch.location);
    return isShown() && (onKnob || containsWorldPoint(touch.location)) && ScrollView::reveals(this, touch.location);
}

void Control::placeKnob(float share) {
    // The knob's centre stays half a knob away from either end: with a width of 100 and a knob of
    // 20, shares 0, 0.5 and 1 give 10, 50 and 90. shareAt is the inverse.
    place(knob_.get()).at(knobWidth() / 2 + share * (width() - knobWidth()), height() / 2);
}

float Control::shareAt(Point world) const {
    const float travel = width() - knobWidth();
    // A knob as wide as the track has no travel to divide by.
    return travel > 0 ? std::clamp((toLocal(world).x - knobWidth() / 2) / travel, 0.0f, 1.0f) : 0;
}

SwitchControl* SwitchControl::create(Face track, Face knob, std::function<void(bool)> onChange) {
    return make<SwitchControl>(track, knob, std::move(onChange));
}

SwitchControl::SwitchControl(Face track, Face knob, std::function<void(bool)> onChange)
    : Control(track, knob), onChange_(std::move(onChange)) {}

void SwitchControl::setOn(bool on) {
    on_ = on;
    placeKnob(on ? 1 : 0);
}

void SwitchControl::touchEnded(const Touch& touch) {
    // The same test again, so a finger lifted elsewhere flips nothing.
    if (!Control::touchBegan(touch)) return;
    // The callback may release this control.
    const KeepAlive alive(this);
    setOn(!on_);
    if (onChange_) onChange_(on_);
}

SliderControl* SliderControl::create(Face track, Face knob, std::function<void(float)> onChange) {
    return make<SliderControl>(track, knob, std::move(onChange));
}

SliderControl::SliderControl(Face track, Face knob, std::function<void(float)> onChange)
    : Control(track, knob), onChange_(std::move(onChange)) {}

void SliderControl::setValue(float value) {
    share_ = maximum_ > minimum_ ? std::clamp((value - minimum_) / (maximum_ - minimum_), 0.0f, 1.0f) : 0;
    placeKnob(share_);
}

void SliderControl::setRange(float minimum, float maximum) {
    // Read before the limits change, since only the share is stored: 0.5 in 0 to 1 becomes share
    // 0.05 in 0 to 10.
    const float kept = value();
    minimum_ = minimum;
    maximum_ = maximum;
    setValue(kept);
}

bool SliderControl::touchBegan(const Touch& touch) {
    if (!Control::touchBegan(touch)) return false;
    touchMoved(touch);
    return true;
}

void SliderControl::touchMoved(const Touch& touch) {
    const float share = shareAt(touch.location);
    // Stops repeated calls while the finger rests or is past an end.
    if (std::exchange(share_, share) == share) return;
    const KeepAlive alive(this);
    placeKnob(share);
    if (onChange_) onChange_(value());
}

}  // namespace tide7
