#pragma once

#include "engine/core/Ref.h"

namespace tide7 {

// The first-play tutorial: a machine of steps that runs over the battle HUD.
class TeachFlowManager : public Ref, public Singleton<TeachFlowManager> {
public:
    enum kTeachStep : int {
        kTeachStep_Start = 0,
        kTeachStep_CatchFish = 1,
        kTeachStep_ContinueFire = 2,
        kTeachStep_FishHelp = 3,
        kTeachStep_LotteryHelp = 4,
        kTeachStep_PetHelp = 5,
        kTeachStep_ShopHelp = 6,
        kTeachStep_NoviceGift = 7,
    };

    void startTeach();
    void endTeach();
    void saveDB();

    kTeachStep getTeachStep() const { return teachStep; }
    kTeachStep getNextTeachStep() const { return nextTeachStep; }
    void setNextTeachStep(kTeachStep step) { nextTeachStep = step; }
    int getIsOverTeach() const { return isOverTeach; }
    void setIsOverTeach(int over) { isOverTeach = over; }

    // What the player has done.
    void setIsFire(bool fired) { isFire = fired; }
    void setIsChangeCannon(bool changed) { isChangeCannon = changed; }
    void setIsTouchPause(bool touched) { isTouchPause = touched; }

    // How the catch rule bends while the tutorial runs.
    float getPropRate() const { return propRate; }
    bool getCatchSmallFish() const { return catchSmallFish; }
    bool getCatchBigFish() const { return catchBigFish; }

private:
    kTeachStep teachStep = kTeachStep_Start;
    kTeachStep nextTeachStep = kTeachStep_Start;
    int isOverTeach = 0;
    bool isFire = false;
    bool isChangeCannon = false;
    bool isTouchPause = false;
    float propRate = 3;
    bool catchSmallFish = false;
    bool catchBigFish = false;
};

}  // namespace tide7
