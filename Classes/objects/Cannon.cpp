// Aiming, firing and charging. Levels and weapons are in CannonSwitch.cpp.
#include "objects/Cannon.h"

#include <cmath>

#include "Scene/GameScene/GameLayer.h"
#include "objects/PropLaser.h"
#include "objects/PropLightning.h"
#include "objects/PropYuLei.h"
#include "util/BattleReports.h"
#include "util/ConnectUtil.h"
#include "util/GameData.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {
namespace {

constexpr float kLowestAimDegrees = 15;
constexpr float kRecoilPoints = 5;
constexpr int kNewfoundlandBounces = 3;
constexpr int kBouncyCannonBounces = 4;

bool areShotsFree() {
    return global().freeShots || !battle::tutorialOver();
}

// Exactly 90 degrees, a level barrel, does not count as upward.
bool pointsUpward(float rotation) {
    return std::fabs(rotation) < 90;
}

// Each of the two happens once, until a paid shot arms it again.
void offerCoins() {
    Node* hud = battle::hud();
    // Returning before the exchanges keeps both offers armed while another prompt is open, so they
    // can still come later.
    if (!hud || hud->childByTag(kTagPrompt) || hud->childByTag(kTagGiftDialog)) return;
    if (std::exchange(global().coinShortDialogArmed, false)) global().dialogWhenAbsenceCoin(hud, false);
    if (std::exchange(global().outOfCoinsLogArmed, false))
        ConnectUtil::instance()->sendActionLogMsg(actionLogDomain::Action_Type_OutOfCoins);
}

}  // namespace

void Cannon::launchBullet(Node* node, Point aim, int level) {
    if (s_cannon && s_cannon->tryLaunch(node, aim, level)) return;
    // The next touch may try again.
    global().lightningFired = false;
    global().laserFiring = false;
}

// True only when a projectile was launched. The aim must be stored before `isCanFireByAngle` is
// asked, because that method reads `s_firePos` and `s_rotation`.
bool Cannon::tryLaunch(Node* node, Point aim, int level) {
    // The latch is opened by an action on the cannon itself. If all actions were stopped, nothing
    // would open it, so an idle cannon opens it here.
    if (actionCount() == 0) prepareFinish();
    const GameLayer* battle = GameTools::getGameLayer();
    // A prop weapon has one shot: with `unfiredProp` already cleared, a second attempt is refused
    // until the weapon changes.
    if (!battle || isPrepareUnFinish() || (holdsProp() && unfiredProp == msgType_None)) return false;

    const Point start = battle->gameNode->toLocal(parent()->toWorld(position()));
    if (aim == start) return false;
    s_firePos = parent()->toLocal(battle->gameNode->toWorld(aim));
    s_rotation = toDegrees(std::atan2(aim.x - start.x, aim.y - start.y));
    if (global().currentProp == msgType_Laser && !isCanFireByAngle()) return false;

    // The recoil runs even when the shot is then refused for its cost or its angle, because
    // `fireBomb` at its end gives the player the reason. Free shots skip both checks.
    playFire();
    if (!areShotsFree() && !(isCanFireByAngle() && canAffordShot())) return false;
    if (holdsProp()) unfiredProp = msgType_None;
    launchProjectile(node, start, aim, level);
    return true;
}

// The bounces of the map apply to the normal cannon only; the special shells bring their own
// number. The bomb cannon launches nothing here.
void Cannon::launchProjectile(Node* node, Point from, Point to, int level) {
    const int groundBounces = global().curMap == mapType_Newf ? kNewfoundlandBounces : 0;
    switch (type) {
        case CannonType_Normal: return Bullet::addNormal(node, from, to, level, groundBounces);
        case CannonType_Torpedo: return PropYuLei::instance()->useProp(node, from, to);
        case CannonType_Lightning: return PropLightning::instance()->useProp(node, from, to);
        case CannonType_Laser: return PropLaser::instance()->useProp(node, from, to);
        case CannonType_SpeLightning: return PropLightning::instance()->fireLighning(node, from, to);
        case CannonType_SpeSpread: return Bullet::addSpreadBullet(node, from, to, BulletType_SpeSpread);
        case CannonType_SpeBouncy: return Bullet::addNormal(node, from, to, BulletType_SpeBouncy, kBouncyCannonBounces);
        case CannonType_SpeLucky: return Bullet::addNormal(node, from, to, BulletType_SpeLucky, 0);
        case CannonType_SpePuncture: return Bullet::addNormal(node, from, to, BulletType_SpePuncture, 0);
        case CannonType_BombCannon: return;
    }
}

// The absolute values lose the difference between up and down, so `pointsUpward` has to rule out
// downward aims. An aim 100 across and 20 up is about 11 degrees and is refused; 100 across and 30
// up is about 17 and passes.
bool Cannon::isCanFireByAngle() const {
    const Point toAim = s_firePos - position();
    return pointsUpward(s_rotation) &&
           toDegrees(std::atan2(std::fabs(toAim.y), std::fabs(toAim.x))) >= kLowestAimDegrees;
}

bool Cannon::canAffordShot() const {
    return player().goldCount >= score;
}

// Turning takes 0.1 seconds and the kick 0.05 each way, so `fireBomb` charges about 0.2 seconds
// after the touch. The latch is closed at once and opens again after `intervalLanch`, counted from
// the same moment.
void Cannon::playFire() {
    if (!pointsUpward(s_rotation)) return;
    const Point kick = Point(std::sin(toRadians(s_rotation)), std::cos(toRadians(s_rotation))) * kRecoilPoints;
    prepareUnFinish();
    run(rotateTo(0.1f, s_rotation), spawn(scaleTo(0.05f, 1, 0.9f), moveBy(0.05f, -kick)),
        spawn(scaleTo(0.05f, 1), moveBy(0.05f, kick)), [this] { fireBomb(); });
    stopActionByTag(kTagInterval);
    run(tagged(kTagInterval, sequence(delay(intervalLanch), prepareFinish)));
}

void Cannon::fireBomb() {
    // Only level 1 counts as broke, since a higher cannon can still step down to a cheaper one.
    const bool broke = !canAffordShot() && player().cannonLevel == 1;
    if (battle::tutorialOver() && (broke || !isCanFireByAngle())) {
        if (broke) offerCoins();
        failShot();
        return;
    }
    if (global().isTide7B) global().coinShortDialogArmed = true;
    battle::shotFired();
    global().outOfCoinsLogArmed = true;
    GameMusic::playEffect(MUSIC_EFT_ID_FIRE);

    if (!areShotsFree()) {
        // Coins are checked again because they may have changed during the recoil. A cannon that
        // is too dear is sent down a level, and nothing is charged.
        if (!canAffordShot()) {
            queues::hud->post(msgType_CannonDown);
            return;
        }
        queues::hud->post(msgType_AddCoin).setCount(-score).setX(kCostOfShot);
    }
    playMuzzleFlash();
}

void Cannon::failShot() {
    GameMusic::playEffect(MUSIC_EFT_ID_FIRE_FAIL);
    clearFire();
    battle::shotRefused();
}

void Cannon::playMuzzleFlash() {
    constexpr int kLongBarrelLevel = 5;
    clearFire();
    const std::string frames = player().luckyCannonState > 0 ? "Luckly_01_prepare" : "Cannon_01prepare";
    // A negative value lifts the flash. With a cannon 100 high and a flash 40 high, it sits at 90
    // on level 5 and at 75 on the others.
    const float sunk = player().cannonLevel == kLongBarrelLevel ? -10 : 5;
    Sprite* flash = Sprite::createWithFrameName(frames + "001.png");
    s_bombFrame = add(flash)
                      .anchor(0.5f, 0)
                      .at(width() / 2, height() - flash->height() / 2 - sunk)
                      .run(GameTools::createAnimate(frames, 3, 0.05f), removeSelf());
}

void Cannon::clearFire() {
    // The weak pointer is empty once the flash has removed itself, so calling this twice does no
    // harm.
    if (s_bombFrame) s_bombFrame->removeFromParent();
}

}  // namespace tide7
