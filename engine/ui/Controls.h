#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace tide7 {

// What switches and sliders share: a track, which gives the size, and a knob on it. Anchored at the centre.
class Control : public Layer {
public:
    bool touchBegan(const Touch& touch) override;

protected:
    Control(Face track, Face knob);

    // 0 is the left end and 1 the right.
    void placeKnob(float share);
    float shareAt(Point world) const;

private:
    float knobWidth() const { return knob_ ? knob_->width() : 0; }

    RefPtr<Node> knob_;
};

// An on/off switch that a tap flips. The callback hears only the player's changes.
class SwitchControl : public Control {
public:
    static SwitchControl* create(Face track, Face knob, std::function<void(bool)> onChange);

    SwitchControl(Face track, Face knob, std::function<void(bool)> onChange);

    bool isOn() const { return on_; }
    void setOn(bool on);

    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& /*touch*/) override {}

private:
    std::function<void(bool)> onChange_;
    bool on_ = false;
};

// A knob that is dragged over a range, at first 0 to 1. The callback hears only the player's changes.
class SliderControl : public Control {
public:
    static SliderControl* create(Face track, Face knob, std::function<void(float)> onChange);

    SliderControl(Face track, Face knob, std::function<void(float)> onChange);

    float value() const { return minimum_ + share_ * (maximum_ - minimum_); }
    void setValue(float value);
    void setRange(float minimum, float maximum);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;

private:
    std::function<void(float)> onChange_;
    float minimum_ = 0;
    float maximum_ = 1;
    float share_ = 0;
};

}  // namespace tide7
