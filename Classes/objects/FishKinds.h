#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "util/GameTypes.h"

namespace tide7 {

// Kinds that are named for what they do in the sea.
inline constexpr FishType FishType_LightningCarrier{6};
inline constexpr FishType FishType_Puffer{9};
inline constexpr FishType FishType_BombCarrier{12};
inline constexpr FishType FishType_Dasher{23};
inline constexpr FishType FishType_CrazyShot{24};
inline constexpr FishType FishType_ItemCarrier{25};
inline constexpr FishType FishType_Splitter{29};
inline constexpr int kLastFleeingKind = 4;

// How a kind is drawn.
struct FishLook {
    // By `fishSwimStatus` - 1: swimming, caught, puffing up, swimming puffed up, drawing in.
    std::array<int, 5> frames{8, 6};
    Point anchor{0.5f, 0.5f};
    // For the kinds whose picture is mostly fins and tail.
    Size body;
    float frameSeconds = 0.15f;
};

const FishLook& fishLook(int kind);

// Some tricks of the fish came with later versions of the application.
bool hostIsNewerThan(double version);

}  // namespace tide7
