/*
 * Draws a spin's outcome first and then works out motions that end on it. The prize comes from the
 * outer ring's angle, the multiplier from that prize's weights. The outer ring turns clockwise and
 * the inner one against it.
 */
#include "Scene/LotteryScene/WheelRules.h"

#include <cmath>
#include <utility>

#include "util/RandomValue.h"

namespace tide7 {
namespace {

constexpr int kTurn = 360;
// In degrees a second, each second.
constexpr float kAcceleration = 360;

// Adds up to two seconds, in steps of 0.0001.
float drawSpeedUpSeconds(float least) {
    return least + createRandomValueInt(0, 20000) * 0.0001f;
}

int turnsWhileSpeedingUp(float seconds) {
    return static_cast<int>(kAcceleration / 2 * seconds * seconds) / kTurn;
}

// How far the outer ring's resting point moves on. It keeps clear of the sectors' edges.
int drawOuterAdvance(int from) {
    const int advance = createRandomValueInt(720, 1800);
    // Places the point within its sector, where 20 is the centre. From 0, an advance of 740 gives
    // 0, an edge, so it becomes 750 and gives 10.
    const int intoSector = (from + advance + kSectorDegrees / 2) % kSectorDegrees;
    return intoSector < 5 || intoSector > 35 ? advance + 10 : advance;
}

}  // namespace

WheelPrizes shuffled(WheelPrizes prizes) {
    for (int place = 1; place < kWheelSectors; ++place) std::swap(prizes[place], prizes[rng::between(0, place)]);
    return prizes;
}

int getIdByAngle_out(int angle) {
    // The half sector centres sector 0 on the top: 345 gives 365 / 40 = 9, which wraps to 0.
    // Angles must not be negative.
    return (angle % kTurn + kSectorDegrees / 2) / kSectorDegrees % kWheelSectors;
}

int multiplierSector(const WheelPrize& prize, int percent) {
    for (int sector = 0; sector < kWheelSectors; ++sector) {
        // For weights 22, 10, 15, a percent of 30 leaves 8, then -2, so sector 1 is chosen. A
        // weight of 0 is never chosen while percent starts above 0.
        percent -= prize.weights[sector];
        if (percent <= 0) return sector;
    }
    return 0;
}

RingMotion motionOver(int degrees, float speedUpSeconds) {
    const float meanSpeed = kAcceleration * speedUpSeconds / 2;
    // Mean speed is half the top speed in both phases. For 360 degrees and 2 seconds it is 360,
    // which leaves -1; two added turns make it 1.
    float slowDownSeconds = std::abs(degrees) / meanSpeed - speedUpSeconds;
    while (slowDownSeconds <= 0) slowDownSeconds += kTurn / meanSpeed;
    return {degrees < 0 ? -kAcceleration : kAcceleration, speedUpSeconds, slowDownSeconds};
}

WheelSpin drawSpin(const WheelPrizes& ring, const WheelSpin& last) {
    WheelSpin spin;
    const int advance = drawOuterAdvance(last.outerAngle);
    spin.outerAngle = (last.outerAngle + advance) % kTurn;
    spin.outerIndex = getIdByAngle_out(spin.outerAngle);
    spin.innerIndex = multiplierSector(ring[spin.outerIndex], createRandomValueInt(1, 100));
    spin.innerAngle = kSectorDegrees * spin.innerIndex + createRandomValueInt(-10, 10);
    const int innerTurnsSpared = createRandomValueInt(0, 1) + advance / kTurn + 1;

    const float outerSeconds = drawSpeedUpSeconds(1.5f);
    const int outerTurns = turnsWhileSpeedingUp(outerSeconds) + createRandomValueInt(0, 1) + 6;
    // The disc's rotation is minus its angle, so advancing the resting point by 750 means turning
    // by whole turns less 750.
    spin.outer = motionOver(outerTurns * kTurn - advance, outerSeconds);

    const float innerSeconds = drawSpeedUpSeconds(2.5f);
    const int innerTurns = turnsWhileSpeedingUp(innerSeconds) + createRandomValueInt(0, 3) + 11 - innerTurnsSpared;
    spin.inner = motionOver(last.innerAngle - spin.innerAngle - innerTurns * kTurn, innerSeconds);
    return spin;
}

}  // namespace tide7
