#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Scene/DailyScene/SignInCalendar.h"
#include "engine/core/Ref.h"
#include "util/GameTypes.h"

namespace tide7 {

// One day's reward. A second amount of 0 is no second award.
struct DailyDomain {
    int day = 0;
    AwardType awardType{};
    int amount = 0;
    // In diamonds.
    int remedyPrice = 0;
    AwardType secondAwardType{};
    int secondAmount = 0;
};

enum dailyAwardType_ : int {
    dailyAwardType_None = -1,
    dailyAwardType_Basic = 0,
    dailyAwardType_PetFeed = 1,
    dailyAwardType_SignIn = 2,
};

enum RemainStatus : int { RemainStatus_UsedUp = -1, RemainStatus_Free = 0, RemainStatus_Paid = 1 };

// The seven-day sign-in, and the limit on feeding pets for coins. Both go by the server's clock.
class DailyManager : public Singleton<DailyManager> {
public:
    // Restores the calendar from `savedText`.
    void readState();
    void loadDailyReward();
    void saveState();
    // Judges the calendar by the latest server time. Until the calendar has been read, it waits.
    void dailyLogic();
    void reset();

    bool isCanAward() const { return canAward; }
    void setCanAward(bool can) { canAward = can; }
    bool isCanRemedy() const { return canRemedy; }
    DayState getState(int day) const { return states.at(day); }
    void changeState(int day, DayState state);
    void saveAwardTime();
    const DailyDomain* getRewardByID(int day) const;
    // Credits the missed days. The caller has charged their price.
    void getRemedyAward();

    RemainStatus getRemainStatus(dailyAwardType_ kind, std::int64_t lastFreeSeconds);
    // Whether the kind last given to `getRemainStatus` is free again.
    bool isCanAward(std::int64_t lastFreeSeconds);
    void feedPets();

    std::string savedText;

private:
    bool canAward = false;
    bool canRemedy = false;
    bool calendarRead = false;
    bool judgementOwed = false;
    SignInWeek states{};
    dailyAwardType_ awardKind = dailyAwardType_None;
    std::map<int, DailyDomain> rewards;
};

}  // namespace tide7
