#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Scene/PetScene/PetFrames.h"
#include "engine/render/Sprite.h"
#include "util/GameTypes.h"
#include "util/Masked.h"

namespace tide7 {

enum PetStatus : int {
    PetStatus_Stand = 1,
    PetStatus_Disappear = 2,
    PetStatus_Appear = 3,
    PetStatus_Walk = 4,
    PetStatus_Special = 5,
};

enum PetExpressionType : int {
    PetExpressionType_Smile = 1,
    PetExpressionType_ThumbUp = 2,
    PetExpressionType_Sweat = 3,
    PetExpressionType_BlackFace = 4,
    PetExpressionType_Coffee = 5,
    PetExpressionType_Sun = 6,
    PetExpressionType_Eat = 7,
    PetExpressionType_FriedEgg = 8,
    PetExpressionType_Sleep = 9,
};

// A companion: its record (Pet.cpp), and its figure in the battle (PetBattle.cpp).
class Pet : public Sprite, public PetFrames {
public:
    // Of the hints that the HUD puts on a pet.
    static constexpr int kTagFirstHint = 101;
    static constexpr int kTagSecondHint = 102;

    // Steps without a bubble before the pet shows one of its own.
    static constexpr int kIdleSteps = 360;

    static Pet* create() { return make<Pet>(); }

    PetType getType() const { return type; }
    void setType(PetType kind) { type = kind; }
    PetStatus getPetStatus() const { return petStatus; }
    void setPetStatus(PetStatus status) { petStatus = status; }
    // Its home in the battle.
    Point getPos() const { return pos; }
    void setPos(Point home) { pos = home; }

    // Growth: three steps of ten levels.
    int getStep() const { return _getStep(level); }
    bool isAtMaxLevel() const { return level >= maxLevel; }
    // The level within the step.
    int getShowLevel() const;
    std::string getShowLevelStr() const;
    std::string getNexShowLevelStr() const;
    std::string getStepTitleImagePath() const { return stepTitlePaths.at(getStep() - 1); }
    // The experience that the present level costs.
    int getUpdateCoinNum() const;
    // Gains one level at most; the rest waits for the next call.
    void addExp(int amount);
    void levelUpdate();

    // The passive bonus, in percent.
    float getPropertyValue() const { return propertyAt(level); }
    float getPropertyMinValue() const { return propertyAt(minLevel); }
    float getPropertyMaxValue() const { return propertyAt(maxLevel); }
    // The same as a multiplier.
    float getProperty() const;

    // The cycle of animations.
    void autoPetAction();
    void nextPetAction();
    void petMove();
    void stopPetMove();
    void stopPetAction() { stopAllActions(); }

    // Bubbles.
    void doExpression(PetExpressionType expression);
    void expressionCountReduce();
    void setIsDoingExpressionFalse() { isDoingExpression = false; }

    void openPetHourse();
    void useActiveSkill(int step);
    void throwBomb(bool = false);
    void releaseShockWave();

    void onExit() override;

    Masked<int> levelsPerStep;
    Masked<int> level;
    Masked<int> minLevel;
    Masked<int> maxLevel;
    Masked<int> expBase;
    Masked<int> expPerLevel;
    MaskedFloat propertyBase;
    MaskedFloat propertyPerLevel;
    // Collected in the present level.
    Masked<int> exp;
    Masked<bool> isOwn;
    Masked<bool> isAchieveBuy;
    // Deployed in battle.
    Masked<bool> isOut;
    Masked<int> diamondFeedPrice = 40;
    // Experience a diamond. A coin gives one point.
    Masked<int> diamondFeedExpRate = 250;
    Masked<int> coinFeedPrice = 10000;
    PetType type = PetType_None;
    int expressionCount = kIdleSteps;
    bool isDoingExpression = false;
    // By step - 1.
    std::vector<std::string> plistPaths;
    std::vector<std::string> stepTitlePaths;
    // Towards its active skill.
    float energy = 0;

private:
    struct Motion {
        Action* action;
        float seconds;
    };

    int _getStep(int atLevel) const { return (atLevel - 1) / levelsPerStep + 1; }
    float propertyAt(int atLevel) const { return propertyBase + propertyPerLevel * static_cast<float>(atLevel); }

    Motion animation(std::string_view name, int frames) const;
    Motion walkAway() const;
    Motion motionOfStatus() const;
    void showFlyingCannon();

    PetStatus petStatus = PetStatus_Stand;
    Point pos;
    RefPtr<Action> curAction;
    WeakPtr<Sprite> bubble;
    WeakPtr<Sprite> flyingCannon;
};

}  // namespace tide7
