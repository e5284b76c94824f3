#pragma once

#include <cstdint>

// What the processor can do, asked of the kernel.
namespace tide7 {

// Of either word size.
enum CpuFamily : int { kCpuFamilyOther = 0, kCpuFamilyArm = 1 };
inline constexpr std::uint64_t kCpuFeatureNeon = 4;

CpuFamily android_getCpuFamily();
std::uint64_t android_getCpuFeatures();

}  // namespace tide7
