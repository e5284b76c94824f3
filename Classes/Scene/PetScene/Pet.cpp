/*
 * Turns a pet's level and experience into the texts and numbers on show, and trades experience for
 * levels.
 */
#include "Scene/PetScene/Pet.h"

#include "Scene/AchievementScene/AchieveManager.h"
#include "util/ConnectUtil.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr int kLevelCostFactor = 50;
constexpr int kLastStep = 3;

std::string levelText(int level) {
    return "LV." + toString(level);
}

}  // namespace

int Pet::getShowLevel() const {
    // Levels count from 1: with ten a step, level 10 shows 10 and level 11 shows 1.
    return (level - 1) % levelsPerStep + 1;
}

std::string Pet::getShowLevelStr() const {
    return isAtMaxLevel() ? "MAX" : levelText(getShowLevel());
}

std::string Pet::getNexShowLevelStr() const {
    // The level before the last already announces MAX.
    if (level + 1 >= maxLevel) return "MAX";
    if (getShowLevel() < levelsPerStep) return levelText(getShowLevel() + 1);
    const int nextStep = _getStep(level + 1);
    return nextStep <= kLastStep ? dictText(formatText("pet_step_%d", nextStep)) : "NULL";
}

int Pet::getUpdateCoinNum() const {
    return (expPerLevel * level + expBase) * kLevelCostFactor;
}

void Pet::addExp(int amount) {
    if (isAtMaxLevel()) return;
    exp = saturateToInt(std::int64_t{exp} + amount);
    if (exp < getUpdateCoinNum()) return;
    // The cost goes off before the level rises, because getUpdateCoinNum() grows with the level.
    exp -= getUpdateCoinNum();
    levelUpdate();
    ConnectUtil::instance()->sendActionLog_petUplevel(type, level);
}

void Pet::levelUpdate() {
    if (isAtMaxLevel()) return;
    ++level;
    // The last bar shows full.
    if (isAtMaxLevel()) exp = getUpdateCoinNum();
    AchieveManager::instance()->checkAchieve(AchieveType_PetLevel, level);
}

float Pet::getProperty() const {
    // Bomb uses the plain value; for the others 25 becomes 1.25.
    return type == PetType_Bomb ? getPropertyValue() : 1 + getPropertyValue() / 100;
}

}  // namespace tide7
