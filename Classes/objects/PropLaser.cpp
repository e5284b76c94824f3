/*
 * Takes the laser from arming through charging and firing to the return of the cannon. `equipProp`
 * hangs a new beam on the cannon, `useProp` waits out the charge, and `actionSet` starts the
 * firing frames, the hits and the clock. The beam ends through `finish`, reached either by the
 * timed sequence in `actionSet` or by the limit in `handleMsg`.
 */
#include "objects/PropLaser.h"

#include "Scene/GameScene/GameLayer.h"
#include "engine/audio/Audio.h"
#include "util/BattleReports.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {
namespace {

constexpr float kChargeSeconds = 0.2f;
constexpr float kLongestSeconds = 2.5f;
// Above this player level the firing time stays what it last was.
constexpr int kLastTimedLevel = 10;

// Both calls are static, so the messages in `back` still go out after `remove` has purged the
// beam.
void finish() {
    PropLaser::remove();
    PropLaser::back();
}

}  // namespace

void PropLaser::equipProp(Node* cannon, Point /*point*/) {
    PropLaser* beam = cannon->add(armNew(), kBehindCannonZ).at(cannon->width() / 2, cannon->height() + 5);
    GameLayer::s_propBulletList.emplace_back(beam);
}

void PropLaser::useProp(Node* /*node*/, Point /*from*/, Point /*to*/) {
    run(delay(kChargeSeconds), [this] { actionSet(); });
}

void PropLaser::actionSet() {
    total = 0;
    stopActionByTag(kTagFrames);
    setFrameName("Laser_launch001.png");
    setScale(1, 2);
    run(tagged(kTagFrames, forever(GameTools::createAnimate("Laser_launch", 6, 0.05f))));
    if (!battle::petKeepsLaser()) cleanLaser();

    if (const int level = player().level; level <= kLastTimedLevel) {
        // Whole-number division gives 2 seconds up to level 6 (25 - 5 = 20) and 1 second from
        // level 7 (25 - 6 = 19) to level 10.
        const int tenths = 25 - (level - 1);
        global().laserDrainStep = tenths / 10;
    }
    run(
        delay(static_cast<float>(global().laserDrainStep)), [this] { stopActionByTag(kTagFrames); },
        GameTools::createAnimate("Laser_end", 4, 0.1f), finish);
    run(delay(0.1f), sendMsg);
    schedule(&PropLaser::handleMsg);
}

void PropLaser::handleMsg(float dt) {
    total += dt;
    if (total < kLongestSeconds) return;
    // `finish` purges this object, so nothing may touch a member after it.
    cleanLaser();
    finish();
}

void PropLaser::sendMsg() {
    queues::battle->post(msgType_LaserHitStart);
}

void PropLaser::cleanLaser() {
    queues::hud->post(msgType_LaserEnd);
}

void PropLaser::remove() {
    global().currentProp = msgType_None;
    battle::laserGone();
    purge();
}

void PropLaser::back() {
    queues::hud->post(msgType_RestoreCannon);
    queues::battle->post(msgType_LaserHitStop);
}

void PropLaser::disarm() {
    audio::stopEffect(global().laserLoopEffect);
    battle::laserGone();
    global().laserFiring = false;
    if (!GameLayer::s_propBulletList.empty()) queues::battle->post(msgType_LaserHitStop);
    purge();
}

}  // namespace tide7
