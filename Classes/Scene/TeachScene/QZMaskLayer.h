#pragma once

#include <cstdint>

#include "widgets/DialogLayer.h"

namespace tide7 {

// The tutorial's mask: it claims every touch but those that begin in the rectangle around its one round hole.
class QZMaskLayer : public DialogLayer {
public:
    static QZMaskLayer* create() { return make<QZMaskLayer>(); }

    bool init() override;
    void onEnter() override;
    bool touchBegan(const Touch& touch) override;

    // The hole's centre, as a point of `space`.
    void setStencilPosition(const Node* space, Point point);
    // In design points.
    void setStencilScale(Size hole);
    void hideStencil();
    void setMaskOpacity(std::uint8_t opacity) { shade->setOpacity(opacity); }

    // The last touch began in the hole.
    bool getIsTouchedStencil() const { return isTouchedStencil; }
    void setIsTouchedStencil(bool touched) { isTouchedStencil = touched; }

private:
    bool isTouchedStencil = false;
    WeakPtr<Node> clipper, shade, stencil;
};

}  // namespace tide7
