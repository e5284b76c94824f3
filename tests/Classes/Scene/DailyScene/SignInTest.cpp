/*
 * Checks the sign-in calendar and the pet feeding allowance that share one manager. Calendar tests
 * set day states, the last award time and the server time, then let dailyLogic() work out the
 * week; screen tests load the same values from saved rows and tap through the dialog. Online, time
 * moves by changing the player's server time, while the offline feeding test advances the wall
 * clock.
 */
#include "Scene/DailyScene/DailyLayer.h"
#include "Scene/DailyScene/DailyManager.h"
#include "engine/core/Clock.h"
#include "tests/Classes/Scene/RewardsTest.h"
#include "util/ServerHours.h"

namespace tide7 {
namespace {

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kHour = 60 * kMinute;

class SignIn : public RewardsTest {
protected:
    static constexpr std::int64_t kNoon = kLaunchTime * 1000;

    // A digit for each day's state.
    std::string week() const {
        // 0 is a day still to come, 1 can be collected, 2 is collected and 3 was missed.
        std::string days;
        for (int day = 0; day < kSignInDays; ++day) days += toString(int{calendar.getState(day)});
        return days;
    }

    // The last award is placed the given number of hours before launch: 20 opens the next day, 60
    // leaves two days missed.
    void comeBack(const std::string& states, int hours, const std::string& options = "") {
        openMenu("--row 526=3 --row 900=" + states + " --row 309=" + toString(kNoon - hours * kHour) + " " + options);
    }

    static int stamps() {
        return std::ranges::count_if(visibleNodes(),
                                     [](const Node* node) { return node->shownPicture().ends_with("stamp.png"); });
    }

    DailyManager& calendar = *DailyManager::instance();
};

// Hours are compared by number, not by time elapsed. From 0:10 to 12:59 is 12 hours and opens
// nothing, while from 0:50 to 13:10 is a shorter wait but counts as 13 and opens a day. Hour 37
// marks the first missed day, 60 the second, and 108 starts the week over. An award dated 5 hours
// ahead of the server changes nothing; one 37 hours ahead starts over too.
TEST_F(SignIn, TheCalendarFollowsTheServersWholeHours) {
    const struct {
        std::string before;
        std::int64_t lastAward, now;
        std::string after;
        bool canAward, canRemedy;
    } cases[] = {
        {"2000000", 10 * kMinute, 12 * kHour + 59 * kMinute, "2000000", false, false},
        {"2000000", 50 * kMinute, 13 * kHour + 10 * kMinute, "2100000", true, false},
        {"2220000", 0, 36 * kHour, "2221000", true, false},
        {"2220000", 0, 37 * kHour, "2223000", true, true},
        {"2221000", 0, 59 * kHour, "2223000", true, true},
        {"2220000", 0, 60 * kHour, "2223300", true, true},
        {"2220000", 0, 107 * kHour, "2223330", true, true},
        {"2220000", 0, 108 * kHour, "1000000", true, false},
        {"2222220", 0, 40 * kHour, "1000000", true, false},
        {"2222222", 0, 20 * kHour, "2222221", true, false},
        {"2220000", 5 * kHour, 0, "2220000", false, false},
        {"2220000", 37 * kHour, 0, "1000000", true, false},
        {"2220000", kLatestMilliseconds - kNoon, 0, "1000000", true, false},
    };
    openMenu();
    for (const auto& [before, lastAward, now, after, canAward, canRemedy] : cases) {
        SCOPED_TRACE(before + " at hour " + toString(now / kHour));
        for (int day = 0; day < kSignInDays; ++day) calendar.changeState(day, static_cast<DayState>(before[day] - '0'));
        player().dailyAwardTime = kNoon + lastAward;
        player().serverTime = kNoon + now;
        // Works from the states and both times, so all three are set before it.
        calendar.dailyLogic();
        EXPECT_EQ(week(), after);
        EXPECT_EQ(calendar.isCanAward(), canAward);
        EXPECT_EQ(calendar.isCanRemedy(), canRemedy);
    }
}

TEST_F(SignIn, ADamagedCalendarStartsOver) {
    openMenu();
    for (const char* text : {"[2,2", "[2,2,2]", "[2,2,null,0,0,0,0]", "[2,9,0,0,0,0,0]", "[2,[],0,0,0,0,0]", "{}"}) {
        calendar.savedText = text;
        calendar.readState();
        EXPECT_EQ(driver->row(DB_ID_DAILY_STATE), "[ 1, 0, 0, 0, 0, 0, 0 ]") << text;
        // Spoils the stored week, so the next text cannot pass on the row left by this one.
        calendar.changeState(0, DayState_Collected);
    }
}

TEST_F(SignIn, NothingOpensOffline) {
    // Twenty hours would open a new day, so only the missing network keeps the dialog away.
    comeBack("[2,0,0,0,0,0,0]", 20, "--switch isNetwork=0");
    EXPECT_EQ(findNode<DailyLayer>(), nullptr);
}

TEST_F(SignIn, TheLastDayPaysBothAwardsOnce) {
    comeBack("[2,2,2,2,2,2,2]", 20, "--row 304=12");
    // A full week reopens its last day, which leaves six stamps until it is collected again.
    EXPECT_EQ(stamps(), 6);
    ASSERT_TRUE(play("tap btn_item7\ntap btn_getAwardCallBack\nwait 0.5\nexpect row 304 8900\nexpect row 700 1"));
    EXPECT_EQ(findNode<DailyLayer>(), nullptr);
    EXPECT_TRUE(showsText("8900"));
}

TEST_F(SignIn, MissedDaysAreBoughtBack) {
    comeBack("[2,2,2,0,0,0,0]", 60, "--row 304=12 --row 306=20");
    // After 60 hours days four and five are missed. Row 306 falls from 20 to 6, so the two cost 14
    // together.
    ASSERT_TRUE(play("tap dailyRemedyFunc\nexpect row 304 8900\nexpect row 701 1\nexpect row 306 6"));
    EXPECT_EQ(week(), "2222200");
    EXPECT_EQ(stamps(), 5);

    calendar.reset();
    // The layer draws its stamps from the calendar only when told to, so a reset needs this call
    // to show.
    global().dailyLayer->updateLayout();
    EXPECT_EQ(stamps(), 0);
}

TEST_F(SignIn, WhereItStartsABattleTheHudHandsOverTheProp) {
    comeBack("[2,0,0,0,0,0,0]", 20);
    global().dailyItemFlag = true;
    ASSERT_TRUE(play("tap btn_item2"));
    // The tap itself gives nothing yet; the prop arrives once the battle is up.
    EXPECT_EQ(player().starCount, 0);
    ASSERT_TRUE(play("until TopLayer\nwait 0.1"));
    EXPECT_EQ(player().starCount, 1) << "the battle may be left before the pop-up ends";
    driver->wait(6);
    // Still one after the pop-up has had time to end, so it is not handed over twice.
    EXPECT_EQ(player().starCount, 1);
}

class PetFeed : public SignIn {
protected:
    std::vector<int> feed(int times) {
        std::vector<int> statuses;
        while (times-- > 0) {
            // Read before feeding, so each entry tells what that feed was: 0 free, 1 paid, -1
            // refused.
            statuses.push_back(calendar.getRemainStatus(dailyAwardType_PetFeed, player().petFeedTime));
            calendar.feedPets();
        }
        return statuses;
    }
};

TEST_F(PetFeed, IsFreeOnceAndPaidTwiceInTwelveHours) {
    openMenu();
    EXPECT_THAT(feed(4), testing::ElementsAre(0, 1, 1, -1));
    player().serverTime += 11 * kHour;
    // The refused feed must not restart the twelve hours, or the one hour added next would not be
    // enough.
    EXPECT_THAT(feed(1), testing::ElementsAre(-1));
    player().serverTime += kHour;
    EXPECT_THAT(feed(2), testing::ElementsAre(0, 1));
}

TEST_F(PetFeed, IsNeverFreeOfflineButCountsAnewAfterHalfAMinute) {
    openMenu("--switch isNetwork=0");
    EXPECT_THAT(feed(4), testing::ElementsAre(1, 1, 1, -1));
    // Server time stands still here; 29 and 1 on the wall clock make up the half minute.
    wallclock::advance(29);
    EXPECT_THAT(feed(1), testing::ElementsAre(-1));
    wallclock::advance(1);
    EXPECT_THAT(feed(1), testing::ElementsAre(1));
}

}  // namespace
}  // namespace tide7
