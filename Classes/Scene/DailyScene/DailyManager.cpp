/*
 * Keeps the seven-day sign-in calendar and the allowance for feeding pets. readState restores the
 * calendar and dailyLogic compares it with the hours since the last sign-in, which decides whether
 * a day can be collected or missed days made up. The two may be called in either order, as an
 * early judgement is put off until the calendar is read. For the pets, getRemainStatus leaves its
 * answer in global, and feedPets acts on it.
 */
#include "Scene/DailyScene/DailyManager.h"

#include <algorithm>

#include "Interface.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/JsonText.h"
#include "util/ServerHours.h"

namespace tide7 {
namespace {

// Only the last day has a second award: 8888 coins and one sea horse.
constexpr DailyDomain dailyData[kSignInDays] = {
    {0, AwardType_Coin, 1888, 2},
    {1, AwardType_Star, 1, 8},
    {2, AwardType_Coin, 5888, 5},
    {3, AwardType_Coin, 8888, 8},
    {4, AwardType_Conch, 1, 6},
    {5, AwardType_Coin, 10000, 10},
    {6, AwardType_Coin, 8888, 15, AwardType_SeaHorse, 1},
};

struct TimedAward {
    int id;
    int minimumHours;
    int maximumHours;
    int limit;
};

// By `dailyAwardType_`.
constexpr TimedAward dailyAwardData[] = {{100, 12, 9999, 1}, {101, 12, 9999, 3}, {102, 12, 36, 1}};

constexpr int kOfflineFeedSeconds = 30;

void saveFeedCount(int count) {
    player().petFeedCount = count;
    DBTools::saveToDB(DB_ID_PET_FEED_COUNT, count);
}

void saveSignInTime(std::int64_t milliseconds) {
    player().dailyAwardTime = milliseconds;
    DBTools::saveToDB(DB_ID_DAILY_AWARD_TIME, milliseconds);
}

}  // namespace

void DailyManager::readState() {
    const JsonText saved = JsonText::parse(savedText);
    for (int day = 0; day < kSignInDays; ++day) {
        const int state = saved[day].asInt();
        // The number must give back the very text it was read from, so an entry such as 2x is
        // refused. One bad entry starts the whole calendar again, including the days already read.
        if (saved[day].asString() != toString(state) || state < DayState_NotYet || state > DayState_Missed) {
            reset();
            break;
        }
        states[day] = static_cast<DayState>(state);
    }
    calendarRead = true;
    // The flag is cleared before the call, so a judgement that was put off runs once.
    if (std::exchange(judgementOwed, false)) dailyLogic();
}

void DailyManager::loadDailyReward() {
    for (const DailyDomain& reward : dailyData) rewards[reward.day] = reward;
}

void DailyManager::saveState() {
    std::vector<JsonText> days;
    for (const int state : states) days.emplace_back(state);
    savedText = JsonText::array(days).compact();
    DBTools::saveToDB(DB_ID_DAILY_STATE, savedText);
}

void DailyManager::reset() {
    canAward = true;
    canRemedy = false;
    // Names only day 0; the other days take the enum's zero value.
    states = {DayState_Collectable};
    saveSignInTime(0);
    saveState();
}

void DailyManager::dailyLogic() {
    if (!calendarRead) {
        judgementOwed = true;
        return;
    }
    // Cleared first, so that being offline or too early leaves nothing to collect.
    canAward = canRemedy = false;
    const bool offline = !Interface::isSwitchOn("isNetwork");
    logDebug("DailyManager::::%d", offline);
    if (offline) return;

    const std::int64_t hours = serverHoursSince(player().dailyAwardTime);
    logDebug("interval::::::::::::::::%d", saturateToInt(hours));
    switch (judgeSignIn(states, hours)) {
        case SignInVerdict::TooEarly: break;
        case SignInVerdict::NextDayOpen:
            canAward = true;
            saveState();
            break;
        case SignInVerdict::DaysMissed: canAward = canRemedy = true; break;
        case SignInVerdict::StartOver: reset(); break;
    }
}

void DailyManager::changeState(int day, DayState state) {
    // A day outside the calendar throws here and nothing is saved.
    states.at(day) = state;
    saveState();
}

void DailyManager::saveAwardTime() {
    ConnectUtil::instance()->requestServerTime();
    saveSignInTime(player().serverTime);
}

const DailyDomain* DailyManager::getRewardByID(int day) const {
    const auto found = rewards.find(day);
    return found == rewards.end() ? nullptr : &found->second;
}

void DailyManager::getRemedyAward() {
    canRemedy = false;
    DBTools::writeWhole([this] {
        int lastCredited = 0;
        for (const auto& [day, reward] : rewards) {
            if (states[day] != DayState_Collectable && states[day] != DayState_Missed) continue;
            global().getAward(reward.awardType, reward.amount);
            // The map runs in rising order of days, so this ends as the latest day paid.
            lastCredited = day;
        }
        // With days 2 and 3 missed and day 4 collectable, three awards are paid and the first five
        // entries become collected.
        std::fill_n(states.begin(), lastCredited + 1, DayState_Collected);
        saveAwardTime();
        saveState();
    });
}

RemainStatus DailyManager::getRemainStatus(dailyAwardType_ kind, std::int64_t lastFreeSeconds) {
    // Must be set before isCanAward, which reads the kind from the member.
    awardKind = kind;
    ConnectUtil::instance()->requestServerTime();
    RemainStatus status = RemainStatus_Free;
    if (!isCanAward(lastFreeSeconds)) {
        // The test for None comes first because that kind may not be used as an index into the
        // table.
        const bool belowLimit = kind != dailyAwardType_None && player().petFeedCount < dailyAwardData[kind].limit;
        status = belowLimit ? RemainStatus_Paid : RemainStatus_UsedUp;
    }
    global().petFeedRemain = status;
    return status;
}

bool DailyManager::isCanAward(std::int64_t lastFreeSeconds) {
    if (awardKind != dailyAwardType_PetFeed) return false;
    if (Interface::isSwitchOn("isNetwork")) {
        // Both times are compared in whole hours, and the division drops the rest: 7199 seconds
        // count as hour 1. A last free feed in hour 2000 allows the next from hour 2012.
        const bool free =
            wholeHours(player().serverTime) - lastFreeSeconds / 3600 >= dailyAwardData[awardKind].minimumHours;
        if (free) saveFeedCount(0);
        return free;
    }
    // Offline no feed is free, but the count starts again once 30 seconds have passed: after a
    // check at 1000, at 1030 and not at 1029.
    if (const std::int64_t now = wallclock::seconds(); global().dailyCheckTime <= now - kOfflineFeedSeconds) {
        saveFeedCount(0);
        global().dailyCheckTime = now;
        DBTools::saveToDB(DB_ID_DAILY_CHECK_TIME, now);
    }
    return false;
}

// Relies on a getRemainStatus call just before it. Charges nothing itself for a paid feed.
void DailyManager::feedPets() {
    if (global().petFeedRemain == RemainStatus_UsedUp) return;
    if (global().petFeedRemain == RemainStatus_Free) {
        // The server's time is in milliseconds, the feed time in seconds, as isCanAward expects.
        player().petFeedTime = player().serverTime / 1000;
        DBTools::saveToDB(DB_ID_PET_FEED_TIME, player().petFeedTime);
    }
    // Free feeds count too: under a limit of 3, one free feed leaves two paid ones.
    saveFeedCount(player().petFeedCount + 1);
}

}  // namespace tide7
