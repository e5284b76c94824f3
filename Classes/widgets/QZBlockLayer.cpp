#include "widgets/QZBlockLayer.h"

#include "util/GameTools.h"
#include "widgets/DialogLayer.h"

namespace tide7 {

QZBlockLayer* QZBlockLayer::create(Color fill, float width, float height) {
    return make<QZBlockLayer>(fill, Size(width, height));
}

QZBlockLayer::QZBlockLayer(Color fill, Size size) : ColorLayer(fill) {
    setSize(size);
    setTouchPriority(kPriority);
    setTouchEnabled(true);
}

bool QZBlockLayer::touchBegan(const Touch& touch) {
    // A dialog over the block takes the touch, though the block is served before it.
    return GameTools::getNodeRect(this).contains(touch.location) && !DialogLayer::isDrawnOver(this);
}

}  // namespace tide7
