/*
 * Fills, fires and drains the laser bar at the bottom of the screen. showLaserProsess() turns the
 * collected energy into a percentage and, once full, posts msgType_LaserFull, whose handler calls
 * armLaser() and then laserFull(). drainLaser() empties the bar again through the scheduled
 * cleanLaserProgess(). managePropCatch() stays unscheduled from that post until the drain is over.
 */
#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/TopLayer.h"
#include "engine/render/Animation.h"
#include "objects/Cannon.h"
#include "objects/PropLaser.h"

namespace tide7 {

using namespace hud;

namespace {

// For one point of the bar.
float drainSeconds() {
    // laserDrainStep is in hundredths of a second: a step of 5 gives 0.05 s a point, so 5 s for a
    // full bar.
    return static_cast<float>(global().laserDrainStep) * 0.01f;
}

}  // namespace

void TopLayer::buildLaserBar() {
    constexpr int kZGauge = -10;
    laserProgress = addGauge(bottomNode->add(kArt.sprite("laserDown.png"), kZGauge).centered(0, 2));
    laserProgress->setPercentage(Global::getDegressionResult(showLaserProsess()));
}

float TopLayer::showLaserProsess() {
    Global& game = global();
    if (!isLaserFull()) return 100 * static_cast<float>(game.laserEnergy) / static_cast<float>(game.laserMax);
    game.laserEnergy = game.laserMax;
    if (!game.laserFiring && game.currentProp != msgType_Torpedo && petSkillSeconds <= 0) {
        msgQueue->post(msgType_LaserFull);
        // Picked-up torpedoes and lightning stay in the cache until cleanLaserProgess() schedules
        // the catch again.
        unschedule(&TopLayer::managePropCatch);
    }
    return 100;
}

// False while a laser is firing.
bool TopLayer::armLaser() {
    if (global().laserFiring) return false;
    cannon->handoffLaser(bottomNode);
    global().currentProp = msgType_None;
    return true;
}

void TopLayer::laserFull() {
    if (laserFullSprite) return;
    std::vector<std::string> frames;
    for (int frame = 1; frame <= 4; ++frame) frames.push_back(kArt.path(formatText("laser_0%d.png", frame)));
    laserFullSprite = bottomNode->add(Sprite::create(frames.front()))
                          .centered(0, 8)
                          .run(forever(animate(Animation::createFromFiles(frames, 0.05f))));
}

void TopLayer::drainLaser() {
    if (laserFullSprite) laserFullSprite->removeFromParent();
    laserFullSprite = nullptr;
    laserProgress->setPercentage(100);
    schedule(&TopLayer::cleanLaserProgess, drainSeconds());
}

// By the time that has passed, since a point's time is no whole number of steps.
void TopLayer::cleanLaserProgess(float elapsed) {
    laserProgress->setPercentage(laserProgress->percentage() - elapsed / drainSeconds());
    // Zeroed on every step, so energy gathered while the bar drains does not count towards the
    // next laser.
    global().laserEnergy = 0;
    if (laserProgress->percentage() > 0) return;
    unschedule(&TopLayer::cleanLaserProgess);
    schedule(&TopLayer::managePropCatch);
}

void TopLayer::cleanLaserEquipment() {
    PropLaser::purge();
}

}  // namespace tide7
