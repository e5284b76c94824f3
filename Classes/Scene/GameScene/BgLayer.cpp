/*
 * Lays the picture of the current ground over the whole screen as a water surface and lets it
 * ripple where the battle asks. Starting it also sets the coin multiple of the ground, by which
 * the battle layer scales its thresholds. From then on each step empties the background queue, and
 * ripple messages become waves in this layer's own coordinates.
 */
#include "Scene/GameScene/BgLayer.h"

#include "Scene/GameScene/GameLayer.h"
#include "objects/RippleSprite.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

// Coarser and calmer than the water behind the menu, because nets stir it all the time.
constexpr float kMeshFactor = 12;
constexpr float kDamping = 0.75f;
constexpr float kLargestOffset = 0.3f;
constexpr unsigned kRippleRadius = 2;

}  // namespace

BgLayer* BgLayer::create() {
    return make<BgLayer>();
}

bool BgLayer::init() {
    if (!Layer::init()) return false;
    bgId = global().curMap;
    global().coinMultiple = Global::multipleMap[bgId];

    const std::string picture = art::kScenery.path(formatText("fishBg_%02d.qzp", bgId));
    rippleSprite =
        add(RippleSprite::createWithFile(picture, kMeshFactor, kDamping, kLargestOffset, kRippleRadius)).centered();
    if (rippleSprite) GameTools::scaleFullScreen(rippleSprite);
    GameTools::scaleFitInScreen(add(Node::create(GameTools::designSize)).anchor(0.5f, 0.5f).centered());

    schedule(&BgLayer::handleMsg);
    setTouchEnabled(true);
    return true;
}

void BgLayer::handleMsg() {
    while (const auto message = msgQueue->pop()) {
        const GameLayer* battle = GameTools::getGameLayer();
        // A message that cannot be shown is dropped, not put back, so old ripples do not pile up
        // until the battle appears.
        if (message->getMesType() != msgType_Ripple || !battle || !rippleSprite) continue;
        if (global().channel == "sorvani") continue;
        rippleSprite->initiateRippleAtLocation(toLocal(battle->gameNode->toWorld({message->getX(), message->getY()})));
    }
}

}  // namespace tide7
