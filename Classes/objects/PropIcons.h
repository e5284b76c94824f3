#pragma once

#include "objects/PropBase.h"

// The icons of props that no edition hands out. Their timers run, and change nothing.
namespace tide7 {

class PropLunPan : public PassiveProp<PropLunPan> {};

class PropStarFish : public PassiveProp<PropStarFish> {};

class PropMultiplyCoin : public PassiveProp<PropMultiplyCoin> {
public:
    void startMultiplyCoin() { scheduleOnce(&PropMultiplyCoin::endMultiplyCoin, static_cast<float>(duration)); }
    void endMultiplyCoin() {}

    int duration = 0;
};

class PropPauseTime : public PassiveProp<PropPauseTime> {
public:
    void pauseTime() { scheduleOnce(&PropPauseTime::resumeTime, static_cast<float>(duration)); }
    void resumeTime() {}

    int duration = 10;
};

}  // namespace tide7
