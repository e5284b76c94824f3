#include "Scene/DailyScene/SignInCalendar.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace tide7 {
namespace {

constexpr int kOpensAfterHours = 13;
constexpr int kOpenUntilHours = 36;
// The first and the last day can never be made up.
constexpr int kFirstRemedyDay = 1;

int firstUncollected(const SignInWeek& week, int from) {
    while (from < kSignInDays && week[from] == DayState_Collected) ++from;
    return from;
}

}  // namespace

SignInVerdict judgeSignIn(SignInWeek& week, std::int64_t hours) {
    // An award is stamped with the server's time, so one far beyond its clock came from an answer that no clock
    // shows, which an earlier version kept. The week starts over rather than stay shut for ever.
    if (hours < -kOpenUntilHours) return SignInVerdict::StartOver;
    if (hours < kOpensAfterHours) return SignInVerdict::TooEarly;

    if (hours <= kOpenUntilHours) {
        if (const int day = firstUncollected(week, 0); day < kSignInDays) week[day] = DayState_Collectable;
        // A full week pays its last award again every day.
        if (week.back() == DayState_Collected) week.back() = DayState_Collectable;
        return SignInVerdict::NextDayOpen;
    }

    const int first = firstUncollected(week, kFirstRemedyDay);
    const auto further = static_cast<int>(std::min<std::int64_t>((hours - kOpenUntilHours) / 24, INT16_MAX));
    logDebug("day::::::::%d", first > kLastRemedyDay ? 0 : first);
    logDebug("offlineDay::::::::%d", further);
    if (first + further > kLastRemedyDay) return SignInVerdict::StartOver;
    std::fill_n(week.begin() + first, further + 1, DayState_Missed);
    return SignInVerdict::DaysMissed;
}

}  // namespace tide7
