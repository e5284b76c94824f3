#pragma once

#include "engine/scene/Layer.h"

namespace tide7 {

// The base of every modal dialog: a shade that claims each touch that its own controls do not take. For as
// long as it exists it holds one step of touch priority, so that a newer dialog is in front of an older one.
// Whoever opens a dialog may give it a z of its own; on entering, the dialog still takes the place in the drawing
// that its touch priority gives it among the dialogs on the screen, so that the one in front takes the touch.
class DialogLayer : public ColorLayer {
public:
    static constexpr int kPriorityStep = 5;
    // The touch priority of the newest dialog.
    static inline int touchProperty = -178;

    DialogLayer();

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& /*touch*/) override { return true; }

    // Puts the menus, controls and scroll views below `node` one step in front of `priority`.
    void enableChildTouch(Node* node, int priority);
    // Raises the dialog's own controls, 0.1 s after it has entered.
    void tick();
    // Raises a control that the dialog builds anew once it is open, as its first controls were. A fixed priority
    // in front of every dialog would let it take the touches of a newer dialog drawn over it.
    void raiseRebuilt(Node* control);

    // Whether a dialog that is shown is drawn over the node. A control that is served before every dialog yields
    // to such a dialog, which is in front of it.
    static bool isDrawnOver(Node* node);

protected:
    ~DialogLayer() override;

private:
    // In front of the dialogs that are served after it, behind those served before it.
    void drawWhereTouched();
};

}  // namespace tide7
