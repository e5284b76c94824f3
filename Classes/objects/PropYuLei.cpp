/*
 * Slides a new torpedo into the launcher and later turns that same object into the shot. It counts
 * as unprepared until the 1.5-second slide ends in `setPrepare`.
 */
#include "objects/PropYuLei.h"

#include "Scene/GameScene/GameLayer.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"

namespace tide7 {

void PropYuLei::equipProp(Node* node, Point point) {
    constexpr int kAboveCannonZ = 1001;
    GameMusic::playEffect(MUSIC_EFT_ID_YULEI_LAUNCH);
    PropYuLei* torpedo = armNew();
    setUnprepare();
    node->add(torpedo, kAboveCannonZ)
        .at(point.x, point.y - torpedo->height() / 2)
        .run(moveTo(1.5f, node->center()), setPrepare);
}

void PropYuLei::useProp(Node* node, Point from, Point to) {
    const Node* sea = GameTools::getGameLayer()->gameNode;
    GameMusic::playEffect(MUSIC_EFT_ID_YULEI_FIRE);
    // From here on it is a shot like any other, which the next arming leaves alone.
    _instance = nullptr;
    // A slide that is still running would drag the torpedo off its course.
    stopAllActions();
    // The torpedo stays under `node`, so the start is converted from the game node's space through
    // world space.
    setPosition(node->toLocal(sea->toWorld(from)));
    aim(from, to, flightDistance(sea));
    launchTorpedo(to);
    add(Sprite::createWithFrameName("Torpedo_launch001.png"))
        .anchor(0.5f, 1)
        .at(width() / 2, 37)
        .run(forever(GameTools::createAnimate("Torpedo_launch", 6, 0.05f)));
    GameLayer::s_bulletList.emplace_back(this);
}

}  // namespace tide7
