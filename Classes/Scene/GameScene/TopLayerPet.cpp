/*
 * Puts the chosen pet on the screen, fills its energy and runs its skills. changePetByType() swaps
 * petNode, which holds either a deployed pet or a penguin that marks the empty place;
 * deployedPet() tells them apart. showPetEnergyProgress() adds energy and at the maximum starts
 * the skill, after which cleanPetEnergy() drains the bar. Timed skills share petSkillSeconds,
 * which tickPetSkillClock() counts down before it undoes their effects.
 */
#include <algorithm>

#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/PetScene/Pet.h"
#include "Scene/PetScene/PetManager.h"
#include "objects/Cannon.h"
#include "util/ConnectUtil.h"

namespace tide7 {

using namespace hud;

namespace {

constexpr int kZBar = 1;
constexpr int kTagBar = 10;

float energyPercent(const Pet& pet) {
    // An energy of 7000 out of 35000 gives 20.
    return pet.energy * 100 / static_cast<float>(PetManager::instance()->maxEnergy);
}

}  // namespace

Pet* TopLayer::deployedPet() const {
    return petNode && petNode->isOut ? petNode.get() : nullptr;
}

void TopLayer::changePetByType(PetType type) {
    if (petNode) {
        // The placeholder counts as no pet: asking for none again changes nothing, while asking
        // for the penguin itself still deploys it.
        if (type == (petNode->isOut ? petNode->getType() : PetType_None)) return;
        petNode->removeFromParent();
    }
    PetManager* pets = PetManager::instance();
    if (type == PetType_None) pets->takeBackCurPet();
    // Without a pet, the penguin's node marks the place where one would sit.
    petNode = type == PetType_None ? pets->getPetByType(PetType_Penguin) : pets->comeOutPetByType(type);
    if (!petNode) return;
    if (type != PetType_None) {
        AchieveManager::instance()->checkAchieve(AchieveType_PetOut, 1);
        addAchieveGuideDialog();
        ConnectUtil::instance()->sendActionLog_petActive(type, petNode->level);
    }

    const Point home(my_NodeDown->width() / 7, 0);
    petNode->removeFromParent();
    place(petNode.get()).scale(1).anchor(0.5f, 0).at(home);
    petNode->setPos(home);
    petNode->autoPetAction();
    fitted(my_NodeDown->add(petNode.get()));
    // The node comes from PetManager and may have been shown before, so a bar from then has to go
    // before a new one is added.
    petNode->removeChildByTag(kTagBar);
    if (deployedPet() && global().useNewPetLayer) buildPetEnergyBar();
}

void TopLayer::buildPetEnergyBar() {
    // Set before energyPercent() divides by it below.
    PetManager::instance()->maxEnergy = 35000;
    Node* dial = petNode->add(kArt.sprite("laserDown.png"), kZBar, kTagBar)
                     .scale(0.5f)
                     .anchor(0.5f, 0)
                     .at(petNode->width() / 2, petNode->height() - 10);
    dial->add(kArt.sprite("petEnergy.png")).at(dial->width() / 2, 30);
    petEnergyBar = addGauge(dial);
    petEnergyBar->setPercentage(energyPercent(*petNode));
}

void TopLayer::showPetEnergyProgress(int amount) {
    Pet* pet = deployedPet();
    if (!pet) return;
    const auto full = static_cast<float>(PetManager::instance()->maxEnergy);
    pet->energy = std::min(pet->energy + static_cast<float>(amount), full);
    if (pet->energy >= full) usePetActiveSkill();
    if (petEnergyBar) petEnergyBar->setPercentage(energyPercent(*pet));
    PetManager::instance()->savePetInfo();
}

void TopLayer::usePetActiveSkill() {
    if (!petNode || petNode->getStep() <= 0) return;
    petNode->useActiveSkill(petNode->getStep());
    // Each 0.05 s takes 3 points off, so a full bar needs 34 steps, about 1.7 s.
    schedule(&TopLayer::cleanPetEnergy, 0.05f);
    isPetSkillRunning = true;
}

void TopLayer::usePetActiveSkill(MenuItem* button) {
    if (petNode) petNode->useActiveSkill(button->tag());
}

void TopLayer::cleanPetEnergy() {
    // Repeated on each step, so energy gained during the drain is lost.
    if (Pet* pet = deployedPet()) pet->energy = 0;
    if (petEnergyBar) petEnergyBar->setPercentage(petEnergyBar->percentage() - 3);
    if (petEnergyBar && petEnergyBar->percentage() > 0) return;
    unschedule(&TopLayer::cleanPetEnergy);
    isPetSkillRunning = false;
}

void TopLayer::startPetSpread() {
    cannon->handoffSpeSpread(bottomNode, 0, 0);
    restoreAfterPetSpread = true;
    startPetSkillClock(5);
    cleanLaserEquipment();
}

void TopLayer::startPetShockWave() {
    if (Pet* pet = deployedPet()) pet->releaseShockWave();
    // While a laser is firing armLaser() refuses, and laserSkillOn is left as it was.
    if (armLaser()) PetManager::instance()->laserSkillOn = true;
}

void TopLayer::startPetBoost() {
    PetManager::instance()->catchBoostOn = true;
    startPetSkillClock(10);
}

void TopLayer::startPetSkillClock(int seconds) {
    isPetSkillClockOn = true;
    // A skill started during another one replaces the remaining time. A value above 0 also keeps
    // showLaserProsess() from announcing a full laser.
    petSkillSeconds = seconds;
    showPetSkillClock();
}

void TopLayer::showPetSkillClock() {
    // Moves above the prop clock when that is visible, so the two do not overlap.
    const float lift = propClock->isVisible() ? petSkillClock->height() + 5 : 0;
    petSkillClock->setY(btn_Coin->height() + lift);
    petSkillClock->setVisible(true);
    petSkillLabel->setNumber(petSkillSeconds);
}

void TopLayer::tickPetSkillClock(float dt) {
    if (isPetSkillClockOn && petSecondTimer.fires(dt)) petSkillLabel->setNumber(--petSkillSeconds);
    if (petSkillSeconds > 0) return;
    // With a full laser the flag stays set, and later ticks try again until the cannon can be
    // restored.
    if (restoreAfterPetSpread && !isLaserFull()) {
        msgQueue->post(msgType_RestoreCannon);
        restoreAfterPetSpread = false;
    }
    isPetSkillClockOn = false;
    PetManager::instance()->catchBoostOn = false;
    petSecondTimer.reset();
    petSkillClock->setVisible(false);
}

}  // namespace tide7
