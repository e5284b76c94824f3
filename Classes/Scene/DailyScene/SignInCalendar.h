#pragma once

#include <array>
#include <cstdint>

namespace tide7 {

enum DayState : int { DayState_NotYet = 0, DayState_Collectable = 1, DayState_Collected = 2, DayState_Missed = 3 };

inline constexpr int kSignInDays = 7;
// Later days cannot be made up for.
inline constexpr int kLastRemedyDay = 5;
using SignInWeek = std::array<DayState, kSignInDays>;

enum class SignInVerdict { TooEarly, NextDayOpen, DaysMissed, StartOver };

// Judges the week `hours` after its last award, and marks the days that have opened or been missed.
SignInVerdict judgeSignIn(SignInWeek& week, std::int64_t hours);

}  // namespace tide7
