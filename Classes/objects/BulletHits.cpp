// A bullet's nets and blasts, and its end.
#include "Scene/GameScene/GameLayer.h"
#include "engine/core/Log.h"
#include "objects/Bullet.h"
#include "objects/Cannon.h"
#include "objects/CollistionUtil.h"
#include "objects/ParticleFactory.h"
#include "util/BattleReports.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {
namespace {

constexpr int kLuckyNetFrames = 21;

Action* blastFrames() {
    return GameTools::createAnimate("Torpedo_bomb", 13, 0.1f);
}

void countMiss() {
    battle::missedInARow(++global().missStreak);
}

}  // namespace

// The hit is marked before the check of `effectOn`, so it counts with effects off too. A piercing
// shell, or one with bounces left, stays unmarked.
void Bullet::bomb(Node* node) {
    if (endsOnHit()) isHit = true;
    if (!player().effectOn) return;
    blastParticle = node->add(ParticleFactory::getBombParticle(position()));
    if (!blastParticle) return;
    blastParticle->setDrawnByMaterial(true);
    blastParticle->settings().life.value = 0.3f;
    blastParticle->settings().duration = 0.2f;
}

// A torpedo takes its own path and spreads no net. Other kinds above level 2 send a ripple at each
// touch, even when they fly on afterwards.
void Bullet::openNet() {
    stopFlight();
    if (type == BulletType_Torpedo) {
        torpedoBlast();
        return;
    }
    if (type > BulletType_Level02) queues::background->post(msgType_Ripple).setX(x()).setY(y());
    if (endsOnHit()) spreadNet();
}

void Bullet::spreadNet() {
    const bool lucky = player().luckyCannonState > 0;
    if (lucky) {
        // Whole-number division, so the net grows at every second level: levels 6 and 7 both give
        // 3 and a scale of 1.0.
        const int growth = player().cannonLevel / 2;
        setScale(0.7f + 0.1f * static_cast<float>(growth));
        bombFrameCount = kLuckyNetFrames;
    }
    // Whatever the net, this frame is the area in which it catches.
    setFrameName("Cannon_01bomb001.png");
    setOpacity(0);
    if (trailParticle) trailParticle->removeFromParent();
    const std::string frames = lucky ? "Luckly_02_bomb" : format("Cannon_0%dbomb", bombid);
    run(GameTools::createAnimate(frames, bombFrameCount, 0.05f), [this] { remove(); });
    run(fadeOut(1.2f));
}

void Bullet::torpedoBlast() {
    run(blastFrames(), changeCannon, [this] { remove(); });
    removeAllChildren();
    catchInBlast(kCoinsOfTorpedo);
    // The HUD has already been sent this sum, so the `remove` that follows the blast reports 0
    // coins for the shot.
    catchThisTime = 0;
}

void Bullet::bombExplode() {
    if (Node* fuse = childByTag(kTagFuse)) fuse->setVisible(false);
    // Leaves by `removeSelf` and not `remove`, so this blast counts neither as a catch nor as a
    // miss in `reportCatch`.
    run(blastFrames(), removeSelf());
    catchInBlast(kCoinsOfShot);
}

void Bullet::catchInBlast(float source) {
    setFrameName("Torpedo_bomb001.png");
    // The loop walks the shared list itself, so `catchState` must not erase the current fish from
    // it.
    for (fish* target : GameLayer::s_fishList) {
        if (!target->getIsCatched() && CollistionUtil::checkCollisionTorpedo(target, this)) target->catchState(this);
    }
    queues::hud->post(msgType_AddCoin).setCount(catchThisTime).setX(source);
}

// With a prop still current, the HUD is asked to restore the cannon; otherwise the two flags that
// mark a prop as armed are cleared here directly.
void Bullet::changeCannon() {
    if (global().currentProp != msgType_None) {
        queues::hud->post(msgType_RestoreCannon);
    } else {
        Cannon::s_isEquipProp = false;
        s_isPrepare = false;
    }
}

void Bullet::reportCatch() const {
    // The prop weapons open no net, so they leave the count of the last net alone. The test relies
    // on their types lying side by side in the enum.
    if (type < BulletType_Torpedo || type > BulletType_Laser) {
        global().lastOneNetCount = oneNetCatchCount;
        battle::caughtInOneNet(oneNetCatchCount);
    }
    battle::caughtByOneShot(catchThisTime);
    if (isCatched) {
        global().missStreak = 0;
    } else {
        countMiss();
    }
}

void Bullet::remove() {
    reportCatch();
    s_isTorpedoBomb = false;
    removeLighning();
}

void Bullet::removeLighning() {
    // Leaving the lists and the parent may drop the last reference, so this one keeps the bullet
    // alive until the method returns.
    const RefPtr<Bullet> self = this;
    for (auto* list : {&GameLayer::s_bulletList, &GameLayer::bullets}) {
        list->remove_if([this](const Bullet* listed) { return listed == this; });
    }
    removeFromParent();
}

}  // namespace tide7
