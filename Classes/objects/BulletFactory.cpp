/*
 * Makes a bullet in two steps: the kind picks the class, then `initWithType` fills in the values
 * from that kind's table row.
 */
#include "objects/BulletFactory.h"

#include "objects/PropLaser.h"
#include "objects/PropLightning.h"
#include "objects/PropYuLei.h"

namespace tide7 {
namespace {

Bullet* makeFor(BulletType kind) {
    switch (kind) {
        case BulletType_Torpedo: return make<PropYuLei>();
        case BulletType_Lightning:
        case BulletType_SpeLightning: return make<PropLightning>();
        case BulletType_Laser: return make<PropLaser>();
        default: return make<Bullet>();
    }
}

}  // namespace

Bullet* BulletFactory::getBullet(BulletType kind) {
    // Keeps the lookup by kind - 1 in `initWithType` within its table.
    if (kind < BulletType_Level01 || kind > kBulletKinds || kind == BulletType_LightningBomb) return nullptr;
    Bullet* bullet = makeFor(kind);
    bullet->initWithType(kind);
    return bullet;
}

}  // namespace tide7
