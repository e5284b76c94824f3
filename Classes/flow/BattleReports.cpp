// Where the battle objects' reports go.

#include "util/BattleReports.h"

#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/CollectScene/CollectManager.h"
#include "Scene/GameScene/ItemGetTipNode.h"
#include "Scene/GameScene/SmallGame.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/PetScene/Pet.h"
#include "Scene/PetScene/PetManager.h"
#include "Scene/TaskScene/DailyTaskManager.h"
#include "Scene/TaskScene/TaskManager.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "util/GameTools.h"

namespace tide7::battle {
namespace {

constexpr int kMissesToSweat = 3;
constexpr int kMissesToSulk = 10;

}  // namespace

// The two managers count apart, so a catch has to be reported to both.
void countCatchForTasks(int fishKind) {
    TaskManager::instance()->catchFish(fishKind);
    DailyTaskManager::instance()->catchFish(fishKind);
}

void countCatchForCollection(int fishKind) {
    CollectManager::instance()->collectFish(fishKind);
}

void crazyShotFishCaught() {
    SmallGame::getInstance()->initWithMode(GameTools::getGameLayer(), GameMode_CrazyShot);
}

// Begins the continuous-fire time that shotRefused ends, and tells the tutorial that a shot was
// made.
void shotFired() {
    TaskManager::instance()->beginAddContinueFireTime();
    TeachFlowManager::instance()->setIsFire(true);
}

void shotRefused() {
    TaskManager::instance()->endAddContinueFireTime();
}

void caughtInOneNet(int fish) {
    AchieveManager::instance()->checkAchieve(AchieveType_OneNetCatch, fish);
}

void caughtByOneShot(int fish) {
    AchieveManager::instance()->checkAchieve(AchieveType_BigWinStreak, fish);
}

// The pet sweats, and then sulks.
void missedInARow(int misses) {
    // The achievement check gets every reported count, with or without a pet.
    AchieveManager::instance()->checkAchieve(AchieveType_MissStreak, misses);
    Pet* pet = PetManager::instance()->getCurPet();
    // Equality makes each expression a single event in a streak reported miss by miss: 3 brings
    // the sweat, 4 to 9 nothing, 10 the sulk, and 11 onwards nothing more.
    if (pet && misses == kMissesToSweat) pet->doExpression(PetExpressionType_Sweat);
    if (pet && misses == kMissesToSulk) pet->doExpression(PetExpressionType_BlackFace);
}

void bubblePropPicked(int bubbleType) {
    // The tip needs the top layer as its parent, so a pick-up outside a battle scene shows none.
    if (TopLayer* hud = GameTools::getTopLayer()) ItemGetTipNode::popUp(hud, ITEMGET_TIP_TYPE_BUBBLE_PROP, bubbleType);
}

bool tutorialOver() {
    return isTutorialOver();
}

// Null when the running scene has no top layer, or when no scene is running.
Node* hud() {
    return GameTools::getTopLayer();
}

CatchLesson catchLesson() {
    const TeachFlowManager* tutorial = TeachFlowManager::instance();
    // The values fill the struct by position, so their order must follow its fields: small fish,
    // big fish, prop rate.
    return {tutorial->getCatchSmallFish(), tutorial->getCatchBigFish(), tutorial->getPropRate()};
}

bool petBoostsCatch() {
    return PetManager::instance()->catchBoostOn;
}

bool petKeepsLaser() {
    return PetManager::instance()->laserSkillOn;
}

// Clears the very flag that petKeepsLaser reads, so that one answers false until the skill is
// switched on again.
void laserGone() {
    PetManager::instance()->laserSkillOn = false;
}

}  // namespace tide7::battle
