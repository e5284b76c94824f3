#pragma once

#include "engine/scene/Layer.h"

namespace tide7 {

// A developer's panel of four sliders that tune a running battle: hit rate, the two spawn intervals and
// fish speed. The panel can be dragged out of the way.
class EditDialog : public Layer {
public:
    static EditDialog* create();

    bool init() override;
    // Leaves the parent without clean-up, so that whoever keeps the dialog can show it again.
    void closeFunc();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;

private:
    void addRow(int row);
    // False when the touch is not on this row's knob.
    bool slide(int row, Point worldPoint);

    WeakPtr<Node> panel_;
    Point lastTouch_;
};

}  // namespace tide7
