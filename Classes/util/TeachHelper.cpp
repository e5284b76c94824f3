/*
 * Moves the tutorial on: a finished step is recorded per scene, saved for the battle, and the next
 * is posted to the HUD.
 */
#include "util/TeachHelper.h"

#include "util/DBTools.h"
#include "util/MessageQueue.h"

namespace tide7 {

TeachHelper::TeachHelper() {
    constexpr int kFirstScene = 100;
    constexpr int kLastScene = 105;
    for (int scene = kFirstScene; scene <= kLastScene; ++scene) sceneSteps[scene] = teachStep_Timing;
}

void TeachHelper::runTeach(teachSceneType_ scene) {
    currentScene = scene;
    if (scene == teachSceneType_Battle) queues::hud->post(msgType_TeachBattle).setCount(sceneSteps[scene]);
}

void TeachHelper::finishCurrentStep() {
    // Added in 64 bits and then bounded, so the sum cannot overflow.
    step = static_cast<teachStep_>(saturateToInt(std::int64_t{step} + 1));
    // Stored before `runTeach`, which posts the value from this map.
    sceneSteps[currentScene] = step;
    if (currentScene == teachSceneType_Battle) DBTools::saveToDB(DB_ID_TEACH_STEP, step);
    runTeach(currentScene);
}

}  // namespace tide7
