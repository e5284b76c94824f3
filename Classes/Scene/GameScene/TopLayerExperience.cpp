/*
 * Turns coins won into experience, laser energy and pet energy, and draws the experience bar with
 * the level. `addExp` hands the new percentage to `setExperiencePercentage`, which stores it and
 * schedules `experienceMsg` to draw it. `takeLevelUp` follows a normal rise with its rewards,
 * while `addLevelByCode` sets a level outright and saves it. `buildExperienceBar` must run before
 * any of the drawing.
 */
#include <algorithm>
#include <numeric>

#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/GameScene/GameLayer.h"
#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/PetScene/Pet.h"
#include "Scene/TaskScene/TaskRookieManager.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"

namespace tide7 {

using namespace hud;

namespace {

// What a pet of the given type, when it is the deployed one, makes of a gain.
int boosted(int gain, Pet* pet, PetType type) {
    // The property is a factor and the result is cut to a whole number: 15 at 1.5 gives 22. No
    // pet, or one of another type, leaves the gain as it is.
    return pet && pet->getType() == type ? static_cast<int>(static_cast<float>(gain) * pet->getProperty()) : gain;
}

}  // namespace

void TopLayer::buildExperienceBar() {
    constexpr int kZFill = -1;
    constexpr int kZLevel = 100;
    Sprite* expSideLeft = kArt.sprite("progressSide.png");
    Sprite* expSideRight = kArt.sprite("progressSide.png")->flipX();
    expMiddle = progressCoverSprite->add(kArt.sprite("progressMiddle.png"), kZFill).anchor(0, 0).hidden();
    expLeftBar =
        progressCoverSprite->add(ProgressTimer::createBar(expSideLeft, {0, 0.5f}), kZFill).anchor(0, 0).at(2, 3);
    expRightBar = progressCoverSprite->add(ProgressTimer::createBar(expSideRight, {1, 0.5f}), kZFill).anchor(1, 0);
    levelLabel = headNode->add(plainLabel("", 28, {60, 34, 2}), kZLevel).at(106, 53).scale(0.6f);
}

void TopLayer::addExp(int coins) {
    constexpr int kCoinsPerPoint = 5;
    constexpr int kNewFishLevel = 5;
    if (isSirenRunning() || coins <= 0) return;
    // The multiple is divided out, so a higher one does not speed up levelling. At a multiple of
    // 2, 100 coins make a gain of 50, which is 10 points of experience without a penguin.
    const int gain = boosted(coins / global().coinMultiple, deployedPet(), PetType_Penguin);
    player().experience += gain / kCoinsPerPoint;
    setExperiencePercentage(global().showNowLevelProsess());
    if (player().level == kNewFishLevel) showHint(Hint::NewFish, btn_TipSel);

    if (!global().laserFiring) {
        // The deployed pet has a single type, so a gain raised for the penguin is not raised again
        // for the cat. No energy is gathered while the laser fires.
        global().laserEnergy += boosted(gain, deployedPet(), PetType_Cat);
        laserProgress->setPercentage(Global::getDegressionResult(showLaserProsess()));
    }
    if (global().useNewPetLayer && !isPetSkillRunning) showPetEnergyProgress(gain);
}

void TopLayer::setExperiencePercentage(float percent) {
    expPercent = std::clamp(percent, 0.0f, 100.0f);
    // The bar is drawn later from `expPercent`, so it shows the latest value, while the level text
    // changes at once.
    scheduleOnce(&TopLayer::experienceMsg, 0);
    levelLabel->setText(toString(player().level));
}

// The bar is two round ends, which grow during its first third, and then a middle that stretches between them.
void TopLayer::experienceMsg() {
    constexpr float kEndsShare = 33;
    const float percent = Global::getDegressionResult(expPercent);
    const float end = expLeftBar->width();
    const Point left = expLeftBar->position();

    const bool hasMiddle = percent > kEndsShare;
    // At 20 percent both ends are 60 percent full; from just above 33 they stay full.
    const float endsPercent = hasMiddle ? 100 : percent * 3;
    expLeftBar->setPercentage(endsPercent);
    expRightBar->setPercentage(endsPercent);
    expMiddle->setVisible(hasMiddle);
    if (!hasMiddle) {
        // Moves the right end along as it fills, so that it keeps touching the left one. This is
        // the position of its right edge.
        expRightBar->setPosition(left.x + 2 * end * endsPercent / 100, left.y);
        return;
    }
    // The remaining 67 percent are spread over the room between the ends: 66 percent gives half of
    // it. The cap is needed because 100 percent would give 67/66.
    const float middle = std::min((percent - kEndsShare) / 66, 1.0f) * (progressCoverSprite->width() - 2 * end);
    expMiddle->setPosition(left.x + end, left.y);
    expMiddle->setScaleX(middle / expMiddle->width());
    // Below 100 percent the right end overlaps the middle by 2 points, which hides the seam. At
    // 100 it is set from the edge of the cover instead.
    expRightBar->setPosition(percent < 100 ? left.x + 2 * end - 2 + middle : progressCoverSprite->width() - 2, left.y);
}

void TopLayer::takeLevelUp() {
    constexpr int kLastEasyLevel = 5;
    const int level = player().level;
    FishSelectManager::instance()->checkAndUnlockFishByLevel();
    setExperiencePercentage(0);
    initHeadPortrait();
    ItemGetTipNode::popUp(this, ITEMGET_TIP_TYPE_LEVEL_UP, levelBonus(level), kZReward);
    msgQueue->post(msgType_AddCoin).setCount(levelBonus(level));
    AchieveManager::instance()->checkAchieve(AchieveType_UserLevel, level);
    addAchieveGuideDialog();
    ConnectUtil::instance()->sendActionLogMsg(actionLogDomain::Action_Type_LevelUp);

    GameLayer* sea = GameTools::getGameLayer();
    // Only a sea whose spawners are running is refilled; stopped ones are not started by a level
    // up.
    if (sea && global().isTide7B && level <= kLastEasyLevel && sea->spawnersRun()) {
        sea->unscheduleSpawners();
        sea->addAllFish();
    }
}

void TopLayer::addLevelByCode(int level) {
    level = std::clamp(level, 1, kMaxPlayerLevel);
    player().level = level;
    TaskRookieManager::instance()->updateTask(level);
    const auto firstLevel = Global::levelAndNetPar.begin();
    // Adds up the entries of the levels already passed: level 3 takes the first two, and level 1
    // takes none and gives 0. The clamp above keeps the end of the range from falling before its
    // start.
    player().experience = std::accumulate(firstLevel, firstLevel + level - 1, 0);
    DBTools::saveToDB(DB_ID_LEVEL, level);
    DBTools::saveToDB(DB_ID_EXP, player().experience);
    AchieveManager::instance()->checkAchieve(AchieveType_UserLevel, level);
    msgQueue->post(msgType_LevelByCode);
}

void TopLayer::initHeadPortrait() {
    const char* pattern = global().headPortrait == 1 ? "head%03d.png" : "female_head%03d.png";
    headSprite->setFrameName(formatText(pattern, portraitNumber(player().level)));
}

}  // namespace tide7
