#pragma once

#include "engine/render/Sprite.h"
#include "util/GameTypes.h"
#include "util/Masked.h"

namespace tide7 {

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

// A companion: its record, and its figure in the battle.
class Pet : public Sprite {
public:
    PetType getType() const { return type; }
    // Its growth step, 1 to 3.
    int getStep() const;
    // Its passive bonus.
    float getProperty() const;
    void addExp(int amount);
    void levelUpdate();

    void doExpression(PetExpressionType expression);
    void expressionCountReduce();
    void releaseShockWave();
    void throwBomb();

    PetType type = PetType_None;
    Masked<int> level;
    Masked<int> exp;
    bool isOwn = false;
    bool isAchieveBuy = false;
    // Deployed in battle.
    bool isOut = false;
    // Towards its active skill.
    float energy = 0;
};

}  // namespace tide7
