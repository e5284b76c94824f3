#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace tide7 {

class GameLayer;
class Node;
class QZMaskLayer;
class TopLayer;

// The first-play tutorial: a machine of steps that runs over the battle. A new player meets only the novice gift;
// the lessons and help pages are for saves that stopped in them.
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

    // The HUD calls this for each battle until the tutorial is over; the requested step starts from its beginning.
    void startTeach();
    void endTeach();
    void saveDB();
    void btn_skipCallBack();

    kTeachStep getTeachStep() const { return teachStep; }
    kTeachStep getNextTeachStep() const { return nextTeachStep; }
    // The next tick switches to it.
    void setNextTeachStep(kTeachStep step) { nextTeachStep = step; }
    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    int getIsOverTeach() const { return isOverTeach; }
    void setIsOverTeach(int over) { isOverTeach = over; }

    // What the player has done.
    bool getIsFire() const { return isFire; }
    void setIsFire(bool fired) { isFire = fired; }
    bool getIsChangeCannon() const { return isChangeCannon; }
    void setIsChangeCannon(bool changed) { isChangeCannon = changed; }
    bool getIsTouchPause() const { return isTouchPause; }
    void setIsTouchPause(bool touched) { isTouchPause = touched; }

    // How the catch rule bends while the tutorial runs: a factor on every chance, or one kind alone and surely.
    float getPropRate() const { return propRate; }
    void setPropRate(float rate) { propRate = rate; }
    bool getCatchSmallFish() const { return catchSmallFish; }
    void setCatchSmallFish(bool only) { catchSmallFish = only; }
    bool getCatchBigFish() const { return catchBigFish; }
    void setCatchBigFish(bool only) { catchBigFish = only; }

private:
    static constexpr int kZProps = 20000;

    void handleMsg(float dt);
    // The skip button and the mask.
    void addProps(TopLayer& hud);
    void removeProps();
    void nextIndex() { ++index; }
    bool waitTime(float dt, float limit);
    static void pauseAllFishSwim(bool pause);

    // The lessons. Each of these answers whether its sub-step is done.
    bool runCatchLesson(GameLayer& battle, TopLayer& hud, float dt);
    bool runFireLesson(GameLayer& battle, TopLayer& hud, float dt);
    bool swimFor(float dt, float seconds);
    bool takeShot();
    bool takePlusPress();
    void pointAt(Node* space, Point hole, Size holeSize, Node* newFinger, Point fingerOffset);
    void stopPointing();
    void restrictCatch(bool small, bool big);

    void openPage(TopLayer& hud);

    kTeachStep teachStep = kTeachStep_Start;
    kTeachStep nextTeachStep = kTeachStep_Start;
    // The sub-step within the running step.
    int index = 0;
    int isOverTeach = 0;
    bool isFire = false;
    bool isChangeCannon = false;
    bool isTouchPause = false;
    float propRate = 3;
    bool catchSmallFish = false;
    bool catchBigFish = false;
    float waitElapsed = 0;
    // Children of the HUD.
    WeakPtr<Node> finger;
    WeakPtr<Node> skipMenu;
    WeakPtr<QZMaskLayer> maskLayer;
};

inline bool isTutorialOver() {
    return TeachFlowManager::instance()->getIsOverTeach() != 0;
}

}  // namespace tide7
