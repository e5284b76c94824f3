// The tutorial's two hands-on lessons.

#include <optional>

#include "Scene/GameScene/GameLayer.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/TeachScene/QZMaskLayer.h"
#include "Scene/TeachScene/TeachFinger.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "objects/Cannon.h"
#include "util/DBTools.h"
#include "util/GameData.h"

namespace tide7 {
namespace {

// The values that index takes during the catch lesson. The step machine adds one whenever
// runCatchLesson answers true, so the order here is the order of play.
enum CatchLesson : int {
    SendFish,
    LetThemSwimIn,
    PointAtSmallFish,
    AwaitFirstShot,
    WatchTheCatch,
    PointAtPlus,
    AwaitFirstPress,
    AwaitSecondPress,
    PointAtBigFish,
    AwaitSecondShot,
    AwaitEmptySea,
};
// Counted from 0 again, because index restarts with each change of step.
enum FireLesson : int { SendShoals, LetShoalsSwimIn, PointAtSea, AwaitHeldFire, LetThemFire };

constexpr int kSmallFish = 6;
constexpr int kBigFish = 15;
constexpr float kSwimInSeconds = 7;
constexpr Size kFishHole{40, 40};
constexpr Point kNoFish{-1, -1};

void sendFish(GameLayer& battle, TopLayer& hud, int routeGroup, int cannonLevel) {
    battle.addFishTeach(routeGroup);
    // A cannon that already has the level needs neither the change nor the write to the database.
    if (player().cannonLevel == cannonLevel) return;
    hud.cannon->changeToLevel(cannonLevel);
    DBTools::saveToDB(DB_ID_CANNON_LEVEL, player().cannonLevel);
}

Point amongSmallFish() {
    std::optional<Point> target;
    for (const fish* swimmer : GameLayer::s_fishList) {
        if (swimmer->getFishType() != kSmallFish) continue;
        // A running halving, not a mean, so fish late in the list weigh more. With x at 0, 100 and
        // 200 it goes 0, 50, 125.
        target = target ? (*target + swimmer->position()) / 2 : swimmer->position();
    }
    return target.value_or(kNoFish);
}

Point atBigFish() {
    Point target = kNoFish;
    for (const fish* swimmer : GameLayer::s_fishList) {
        // With several big fish, the last one in the list wins.
        if (swimmer->getFishType() == kBigFish) target = swimmer->position();
    }
    return target;
}

}  // namespace

// Runs once a tick and handles one sub-step. False means that the same sub-step is tried again on
// the next tick, so the waiting cases must be harmless to repeat, while those that send fish or
// point answer true at once.
bool TeachFlowManager::runCatchLesson(GameLayer& battle, TopLayer& hud, float dt) {
    const auto pointAtFish = [&](Point target) {
        pointAt(battle.gameNode, target, kFishHole, TeachFinger::create(TeachFinger::kFingerType_Fire), {-30, 30});
    };
    switch (index) {
        case SendFish: sendFish(battle, hud, 0, 2); return true;
        case LetThemSwimIn: return swimFor(dt, kSwimInSeconds);
        case PointAtSmallFish:
            pointAtFish(amongSmallFish() + Point(40, -30));
            // Set while the fish stand still and before the shot is awaited, so the rule already
            // holds when the player fires.
            restrictCatch(true, false);
            return true;
        case AwaitFirstShot:
        case AwaitSecondShot: return takeShot();
        case WatchTheCatch: return swimFor(dt, 3);
        case PointAtPlus:
            pointAt(hud.btn_Add->parent(), hud.btn_Add->position(), {50, 50},
                    TeachFinger::create(TeachFinger::kFingerType_ChangeCannon), {-30, 40});
            restrictCatch(false, false);
            return true;
        case AwaitFirstPress: return takePlusPress();
        case AwaitSecondPress:
            // The finger and the hole stay up between the two presses; the second one takes them
            // away.
            if (!takePlusPress()) return false;
            stopPointing();
            return true;
        case PointAtBigFish:
            pointAtFish(atBigFish() + Point(30, -50));
            restrictCatch(false, true);
            return true;
        // The limit to big fish lasts until the sea is empty, and is then lifted before the next
        // lesson sends its shoals.
        case AwaitEmptySea:
            if (!GameLayer::s_fishList.empty()) return false;
            restrictCatch(false, false);
            setNextTeachStep(kTeachStep_ContinueFire);
            // Nothing to advance: the next tick sees the requested step and sets index back to 0
            // itself.
            return false;
        default: return false;
    }
}

bool TeachFlowManager::runFireLesson(GameLayer& battle, TopLayer& hud, float dt) {
    switch (index) {
        case SendShoals: sendFish(battle, hud, 1, 4); return true;
        case LetShoalsSwimIn: return swimFor(dt, kSwimInSeconds);
        case PointAtSea:
            pointAt(battle.gameNode, battle.gameNode->center() + Point(0, -10), {600, 400},
                    TeachFinger::create(TeachFinger::kFingerType_ContinueFire), {0, 30});
            return true;
        case AwaitHeldFire:
            // The shot counts if the last touch began in the hole. The fish are set free, but the
            // finger stays, since this lesson is about holding on.
            if (!maskLayer->getIsTouchedStencil() || !isFire) return false;
            pauseAllFishSwim(false);
            return true;
        case LetThemFire:
            // The wait comes first in the test, so its clock runs on every tick. The lesson ends
            // after 12 seconds or with the last fish, whichever is sooner.
            if (!waitTime(dt, 12) && !GameLayer::s_fishList.empty()) return false;
            stopPointing();
            isFire = false;
            setNextTeachStep(kTeachStep_NoviceGift);
            return false;
        default: return false;
    }
}

// Sums the ticks in one counter shared by the waits, and clears it when the limit is reached. With
// a limit of 3 and ticks of 0.5 the sixth call answers true.
bool TeachFlowManager::waitTime(float dt, float limit) {
    waitElapsed += dt;
    if (waitElapsed < limit) return false;
    waitElapsed = 0;
    return true;
}

bool TeachFlowManager::swimFor(float dt, float seconds) {
    if (!waitTime(dt, seconds)) return false;
    // Frozen so that a hole placed over a fish on the next tick stays over it until a shot sets
    // the shoal moving again.
    pauseAllFishSwim(true);
    return true;
}

bool TeachFlowManager::takeShot() {
    if (!maskLayer->getIsTouchedStencil() || !isFire) return false;
    // The shot is used up here, so the second await needs a new one.
    isFire = false;
    stopPointing();
    pauseAllFishSwim(false);
    return true;
}

bool TeachFlowManager::takePlusPress() {
    if (!maskLayer->getIsTouchedStencil() || !isChangeCannon) return false;
    // Both flags are cleared, so the second press needs its own touch in the hole and its own
    // change of cannon.
    maskLayer->setIsTouchedStencil(false);
    isChangeCannon = false;
    return true;
}

// The hole and the offset are in the coordinates of the given space, but the finger is a child of
// the HUD, so its point goes through world coordinates. An earlier finger is not removed here; the
// lessons call stopPointing before they point again.
void TeachFlowManager::pointAt(Node* space, Point hole, Size holeSize, Node* newFinger, Point fingerOffset) {
    maskLayer->setStencilPosition(space, hole);
    maskLayer->setStencilScale(holeSize);
    Node* hud = maskLayer->parent();
    finger = hud->add(newFinger, kZProps).at(hud->toLocal(space->toWorld(hole + fingerOffset)));
}

void TeachFlowManager::stopPointing() {
    if (finger) finger->removeFromParent();
    if (!maskLayer) return;
    // A touch in the old hole must not count for the next one.
    maskLayer->setIsTouchedStencil(false);
    maskLayer->hideStencil();
}

// Sets both flags in one call, so choosing one kind drops the other; two falses lift the limit.
void TeachFlowManager::restrictCatch(bool small, bool big) {
    catchSmallFish = small;
    catchBigFish = big;
}

}  // namespace tide7
