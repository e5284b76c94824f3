#pragma once

#include <map>

#include "engine/core/Ref.h"

namespace tide7 {

// The tutorial's scenes are numbered 100 to 105. Only the battle has steps.
enum teachSceneType_ : int { teachSceneType_Battle = 102, teachSceneType_None = 999 };

enum teachStep_ : int { teachStep_Timing = 1, teachStep_Reward = 2, teachStep_FirstTask = 3, teachStep_Done = 4 };

// The progress of the scripted battle tutorial. It posts each step to the HUD, which performs it and reports back.
class TeachHelper : public Singleton<TeachHelper> {
public:
    TeachHelper();

    void runTeach(teachSceneType_ scene);
    void finishCurrentStep();

    teachStep_ getTeachStep() const { return step; }
    void setTeachStep(teachStep_ value) { step = value; }
    // 1 once the tutorial is finished, -1 before.
    int getIsFinishTeach() const { return finished; }
    void setIsFinishTeach(int value) { finished = value; }
    bool getIsTiming() const { return timing; }
    void setIsTiming(bool value) { timing = value; }

    // Seconds of tutorial play. The HUD counts them while timing.
    float timer = 0;

private:
    teachSceneType_ currentScene = teachSceneType_None;
    teachStep_ step = teachStep_Timing;
    std::map<int, teachStep_> sceneSteps;
    int finished = -1;
    bool timing = false;
};

}  // namespace tide7
