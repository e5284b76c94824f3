#include "widgets/QZBlockLayer.h"

#include "util/GameTools.h"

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
    return GameTools::getNodeRect(this).contains(touch.location);
}

}  // namespace tide7
