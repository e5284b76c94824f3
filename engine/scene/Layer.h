#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace tide7 {

// A node of the window's size, placed by its corner, that can take touches and the back key.
class Layer : public Node {
public:
    enum class TouchMode {
        // Asked in order of priority; follows a touch if `touchBegan` says so.
        Single,
        // Follows every touch that no single-touch layer swallowed.
        Multi
    };

    static Layer* create();

    Layer();

    // Touches arrive while this is on and the layer is in the running scene, visible or not.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    TouchMode touchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    // Lowest first. Among equals, the layer that last entered or changed its priority is first.
    int touchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    // Whether a touch that this layer follows is kept from those behind it. On at first.
    bool swallowsTouches() const { return swallows_; }
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }

    virtual bool touchBegan(const Touch& /*touch*/) { return false; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    // Focus was lost, or the layer stopped taking touches before the finger lifted.
    virtual void touchCancelled(const Touch& touch) { touchEnded(touch); }

    bool isBackKeyEnabled() const { return backKeyEnabled_; }
    void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }
    // True takes the key; false hands it to the listener behind.
    virtual bool backPressed() { return false; }

    void onEnter() override;
    void onExit() override;

private:
    TouchMode touchMode_ = TouchMode::Single;
    int touchPriority_ = 0;
    bool touchEnabled_ = false;
    bool swallows_ = true;
    bool backKeyEnabled_ = false;
};

// A layer filled with its colour at its opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color fill);
    static ColorLayer* create(Color fill, Size size);

    explicit ColorLayer(Color fill = kClear) { setFill(fill); }

    // Sets the colour, and the opacity from its alpha.
    void setFill(Color fill);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace tide7
