/*
 * Shows the charge on the launcher and sends out bolts, which are separate objects. Shots by the
 * prop, shots by the special cannon and leaps between fish all get their bolt from `newBolt` and
 * pass it to `enter`, which adds it to the node and to `GameLayer::bullets`. The charge stays for
 * a second after the prop's shot and is then purged.
 */
#include "objects/PropLightning.h"

#include "Scene/GameScene/GameLayer.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {
namespace {

// Its tip leads, and its tail trails behind.
Bullet* newBolt(BulletType kind, Point from) {
    const bool special = kind == BulletType_SpeLightning;
    Bullet* bolt = place(BulletFactory::getBullet(kind)).anchor(0.5f, 1).at(from);
    bolt->stopAllActions();
    bolt->setFrameName(special ? "speLightning001.png" : "Lightning_launch001.png");
    bolt->run(special ? GameTools::createAnimate("speLightning", 3, 0.05f)
                      : GameTools::createAnimate("Lightning_launch", 7, 0.05f));
    return bolt;
}

void enter(Bullet* bolt, Node* node) {
    node->addChild(bolt, Bullet::kZ);
    bolt->setDrawnByMaterial(true);
    GameLayer::bullets.emplace_back(bolt);
}

}  // namespace

void PropLightning::equipProp(Node* cannon, Point /*point*/) {
    cannon->add(armNew(), kBehindCannonZ).anchor(0.5f, 1).at(cannon->width() / 2, cannon->height() + 55);
}

void PropLightning::useProp(Node* node, Point from, Point to) {
    // The lambda captures nothing, so it needs no member of the charge that `remove` purges.
    run(delay(1), [] {
        changeCannon();
        remove();
    });
    fireBolt(BulletType_Lightning, node, from, to);
}

void PropLightning::fireLighning(Node* node, Point from, Point to) {
    fireBolt(BulletType_SpeLightning, node, from, to);
}

void PropLightning::fireBolt(BulletType kind, Node* node, Point from, Point to) {
    Bullet* bolt = newBolt(kind, from);
    // The position is that of the tip, so the bolt's own height is added to let the tail clear the
    // flight distance too.
    bolt->aim(from, to, bolt->height() + flightDistance(node));
    GameMusic::playEffect(MUSIC_EFT_ID_LIGHTNING_FIRE);
    bolt->launch();
    enter(bolt, node);
}

// With a first fish but no second, nothing happens.
void PropLightning::genLightning(Node* node, fish* first, fish* second) {
    if (!first) {
        GameLayer::bullets.clear();
    } else if (second) {
        Bullet* bolt = newBolt(BulletType_Lightning, first->position());
        bolt->aim(first->position(), second->position(), first->position().distanceTo(second->position()));
        // The leap lasts 0.05 seconds whatever the distance.
        bolt->run(moveTo(0.05f, second->position()), [bolt] { bolt->removeLighning(); });
        enter(bolt, node);
    }
}

void PropLightning::remove() {
    global().currentProp = msgType_None;
    purge();
}

void PropLightning::back() {
    queues::hud->post(msgType_RestoreCannon);
}

}  // namespace tide7
