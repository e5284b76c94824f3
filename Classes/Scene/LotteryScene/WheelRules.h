#pragma once

#include <array>

#include "util/GameTypes.h"

// The prize wheel's tables, draws and mechanics. Angles are degrees; sector 0 is centred on top, and the
// others follow clockwise.
namespace tide7 {

inline constexpr int kWheelSectors = 9;
inline constexpr int kSectorDegrees = 360 / kWheelSectors;

struct WheelPrize {
    int id;
    AwardType awardType;
    int count;
    // The chance of each of the inner ring's multipliers, in percent.
    std::array<int, kWheelSectors> weights;
};

using WheelPrizes = std::array<WheelPrize, kWheelSectors>;
using WheelMultipliers = std::array<int, kWheelSectors>;

// clang-format off
inline constexpr WheelMultipliers LunpanMultiplyData =
                                    { 1, 10,  2, 20,  5, 15,  3,  8, 30};
inline constexpr WheelPrizes LunpanData = {{
    { 1, AwardType_Coin,       100, {22, 10, 15,  5, 15,  5, 15, 10,  3}},
    { 2, AwardType_Coin,       200, {29, 10, 15,  5, 10,  5, 15, 10,  1}},
    { 3, AwardType_Coin,       500, {39,  5, 20,  0, 10,  1, 20,  5,  0}},
    { 4, AwardType_Coin,      1000, {59,  1, 20,  0,  5,  0, 10,  5,  0}},
    { 5, AwardType_Coin,      2500, {64,  0, 20,  0,  5,  0, 10,  1,  0}},
    { 6, AwardType_Coin,      5000, {84,  0, 10,  0,  1,  0,  5,  0,  0}},
    { 9, AwardType_Star,         1, {96,  0,  3,  0,  0,  0,  1,  0,  0}},
    {10, AwardType_Conch,        1, {96,  0,  3,  0,  0,  0,  1,  0,  0}},
    {11, AwardType_SeaHorse,     1, {96,  0,  3,  0,  0,  0,  1,  0,  0}},
}};
// clang-format on

// A ring speeds up evenly from rest, and then slows evenly to rest. Clockwise is positive.
struct RingMotion {
    float acceleration = 0;
    float speedUpSeconds = 0;
    float slowDownSeconds = 0;

    float topSpeed() const { return acceleration * speedUpSeconds; }
};

// A ring's angle is that of the point on it which rests under the pointer.
struct WheelSpin {
    int outerAngle = 0;
    int innerAngle = 0;
    int outerIndex = 0;
    int innerIndex = 0;
    RingMotion outer;
    RingMotion inner;
};

// In an order in which every prize has the same chance of every place.
WheelPrizes shuffled(WheelPrizes prizes);
int getIdByAngle_out(int angle);
// The inner sector that a percent point, from 1 to 100, gives for the prize.
int multiplierSector(const WheelPrize& prize, int percent);
// Turns by `degrees`, and by as many whole turns more as it takes to leave time for slowing down.
RingMotion motionOver(int degrees, float speedUpSeconds);
// The spin that follows the last one.
WheelSpin drawSpin(const WheelPrizes& ring, const WheelSpin& last);

}  // namespace tide7
