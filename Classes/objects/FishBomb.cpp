/*
 * Builds a towed bomb as a tree: the rope is the object itself, the body hangs on it, and the body
 * carries the glow and the spark. `initObj` sets the pointers through which the other methods
 * reach these children.
 */
#include "objects/FishBomb.h"

#include "objects/ParticleFactory.h"
#include "widgets/Ui.h"

namespace tide7 {

FishBomb* FishBomb::create(int kind) {
    auto* bomb = make<FishBomb>();
    bomb->initObj(kind);
    return bomb;
}

void FishBomb::initObj(int kind) {
    if (kind != BulletType_Bomb && kind != BulletType_LightningBomb) return;
    const std::string name = kind == BulletType_Bomb ? "fishbomb_bomb" : "fishbomb_lightning";
    initWithType(static_cast<BulletType>(kind));
    setPicture(art::kBattle.path("fishbomb_rope.png"));

    bombSp = add(art::kBattle.sprite(name + ".png")).at(width() / 2, height() + 5);
    lightSp = bombSp->add(art::kBattle.sprite(name + "light.png")).centered().opacity(0);
    bombSp->run(forever(scaleTo(0.6f, 0.8f), easeBackOut(scaleTo(0.4f, 1)), delay(0.8f)));
    // Both loops last 1.8 s (0.6 + 0.4 + 0.8 and 0.65 + 1.15), so the flash stays in step with the
    // body's pulse. Change both sums together.
    bombSp->run(forever(
        delay(0.65f), [this] { createBgLight(); }, delay(1.15f)));
    if (kind == BulletType_Bomb) emitter = bombSp->add(ParticleFactory::getFishBombParticle());
    setEmitterPos(false);
}

void FishBomb::setEmitterPos(bool flipped) {
    if (emitter) emitter->setPosition(flipped ? 6 : 59, 60);
}

void FishBomb::createBgLight() {
    if (!lightSp) return;
    // The last step restores the scale of 1 from which the next flash grows.
    lightSp->run(fadeIn(0.15f), easeSineOut(spawn(scaleTo(0.7f, 1.9f), fadeOut(0.6f))), scaleTo(0, 1));
}

}  // namespace tide7
