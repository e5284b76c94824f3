/*
 * Checks how saved progress is loaded, kept in range, written back and used by the rules of play.
 * The loading tests write rows with DBTools::saveToDB, call readAllDataFromDB and then look at the
 * objects that own the values: player(), global() and the task and teaching managers. The pausing
 * tests go the other way, changing those objects and driving AppDelegate to see what reaches the
 * database or the host. The last ones set the shared objects up by hand and call a single rule on
 * them.
 */
#include "AppDelegate.h"
#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TaskScene/DailyTaskManager.h"
#include "Scene/TaskScene/TaskRookieManager.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "engine/core/Clock.h"
#include "tests/Classes/CoreTest.h"
#include "util/ConnectUtil.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/MessageQueue.h"
#include "util/ServerHours.h"

namespace tide7 {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::HasSubstr;
using testing::Lt;
using testing::Not;
using Progress = CoreTest;

TEST_F(Progress, SavedRowsReachTheirOwners) {
    // The coins and the server time are too large for 32 bits and the bank has a fraction, so a
    // value that passes through a narrower type on its way shows up below.
    DBTools::saveToDB(DB_ID_COINS, "5000000000");
    DBTools::saveToDB(DB_ID_SERVER_TIME, "1700000000123");
    DBTools::saveToDB(DB_ID_SPE_CANNON_BANK, "12.5");
    // The same 2 must read as off for the music but as on for the paid flag, so the two rows
    // cannot share one conversion to bool.
    DBTools::saveToDB(DB_ID_MUSIC_ON, "2");
    DBTools::saveToDB(DB_ID_PAID_USER, "2");
    DBTools::saveToDB(DB_ID_DAILY_CHECK_TIME, "9");
    DBTools::saveToDB(DB_ID_ROOKIE_MORROW_STATUS, "2");
    DBTools::saveToDB(DB_ID_TEACH_FLOW_OVER, "1");
    // An id outside the known rows has to be passed over without spoiling the loading of the
    // others.
    DBTools::saveToDB(static_cast<DB_ID>(77777), "from a later version");
    DBTools::readAllDataFromDB();
    EXPECT_EQ(player().goldCount, 5'000'000'000);
    EXPECT_EQ(player().serverTime, 1'700'000'000'123);
    EXPECT_EQ(player().cannonLevel, 2) << "an absent row leaves the default";
    EXPECT_EQ(global().speCannonBank, 12.5f);
    EXPECT_FALSE(player().musicOn);
    EXPECT_TRUE(global().paidUser);
    EXPECT_EQ(global().dailyCheckTime, 0);
    EXPECT_EQ(TaskRookieManager::instance()->morrowTask.status, TaskStatus_Complete);
    EXPECT_TRUE(TeachFlowManager::instance()->getIsOverTeach());
}

TEST_F(Progress, HostileRowsAreBroughtIntoRange) {
    // The flag tells which bound to expect. The first two texts do not fit 64 bits, and only the
    // first belongs at the top; the negative numbers and the text that is no number at all belong
    // at the bottom.
    for (const auto& [text, high] :
         {std::pair{"99999999999999999999", true}, {"-99999999999999999999", false}, {"-7", false}, {"[{", false}}) {
        DBTools::writeWhole([text = text] {
            // The loop covers the ids up to DB_ID_NOT_HIT_COUNTS, so a row added after that one is
            // tested only if this bound moves with it.
            for (int id = 0; id <= DB_ID_NOT_HIT_COUNTS; ++id) DBTools::saveToDB(static_cast<DB_ID>(id), text);
        });
        DBTools::readAllDataFromDB();
        EXPECT_EQ(player().level, high ? 99 : 1);
        EXPECT_EQ(player().cannonLevel, high ? 9 : 1);
        EXPECT_EQ(player().onlineAwardStage, high ? 3 : 0);
        EXPECT_EQ(global().curMap, high ? 8 : 0);
        EXPECT_EQ(global().headPortrait, high ? 2 : 1);
        // Unlike its neighbours, this value is not taken to the nearest bound: too high and too
        // low both end at the normal cannon.
        EXPECT_EQ(global().currentProp, msgType_NormalCannon);
        // Nothing below zero, and room above for the sums that play adds.
        const std::int64_t counts[] = {player().diamondCount,   player().experience,
                                       player().baitCount,      player().clockCount,
                                       global().launchCount,    global().onlineSeconds,
                                       global().laserEnergy,    static_cast<std::int64_t>(global().speCannonBank),
                                       player().luckyCannonTime};
        // For the low texts the range from 0 to below 1 leaves just 0. For the high one each count
        // stays below 1073741823, so two of them can be added without overflowing an int.
        EXPECT_THAT(counts, Each(AllOf(Ge(high ? 1 : 0), Lt(high ? INT32_MAX / 2 : 1))));
        EXPECT_THAT(player().goldCount.get(), AllOf(Ge(high ? 1 : 0), Lt(high ? INT64_MAX / 2 : 1)));
        // Times within the clock's years, which the rules can subtract from one another.
        const std::int64_t milliseconds[] = {player().serverTime, player().dailyAwardTime, player().onlineAwardTime,
                                             player().rookieAcceptTime, DailyTaskManager::instance()->lastDrawTime};
        EXPECT_THAT(milliseconds, Each(high ? kLatestMilliseconds : 0));
        const std::int64_t seconds[] = {player().petFeedTime, global().reliefTime, global().lotteryFreeTime,
                                        global().firstLaunchTime, global().firstServerTime};
        EXPECT_THAT(seconds, Each(high ? kLatestMilliseconds / 1000 : 0));
        // -1 is the first run; nothing lies below it.
        EXPECT_GE(global().versionFlag, -1) << text;
    }
}

TEST_F(Progress, PausingAndExitingSaveTheGameOnceItIsLoadedAndOnlyRealCoins) {
    AppDelegate app;
    const auto savedCoinsAfterPause = [&] {
        // With a transaction already open, the pause has to commit by itself; otherwise purge
        // discards its writes and the old row is read back.
        DBTools::begin();
        app.didEnterBackground();
        DBTools::purge();  // As a kill would, this drops whatever was not committed.
        std::string coins = DBTools::readFromDB(DB_ID_COINS);
        app.willEnterForeground();
        return coins;
    };
    // Nothing has been loaded yet, so the player in memory still holds defaults. Saving those on a
    // pause would replace the 800 in the row.
    DBTools::saveToDB(DB_ID_COINS, 800);
    EXPECT_EQ(savedCoinsAfterPause(), "800");

    DBTools::readAllDataFromDB();
    Interface::instance()->loadingEnded();
    player().goldCount += 50;
    EXPECT_EQ(savedCoinsAfterPause(), "850");

    // With noSave set, the coins in memory are not the player's own, so the 100000 must not
    // replace the 850 saved before.
    global().noSave = true;
    player().goldCount = 100000;
    EXPECT_EQ(savedCoinsAfterPause(), "850");

    // The host's own way out.
    global().noSave = false;
    DBTools::readAllDataFromDB();
    player().goldCount = 900;
    // The same bracket of begin and purge as above: exitGame must have committed the 900 before
    // the transaction is thrown away.
    DBTools::begin();
    Interface::instance()->callbackPlatformFunction("exitGame", "");
    DBTools::purge();
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "900");
}

TEST_F(Progress, PausingReportsTheForegroundCoinsBeforeClearingThem) {
    DBTools::readAllDataFromDB();
    global().resumeTime = wallclock::seconds();
    player().goldCount = 4000;
    player().foregroundCoinsWon = 300;
    player().foregroundCoinsSpent = 120;
    AppDelegate().didEnterBackground();
    // The report must carry 300 and 120 while both counters are zero right after the call, which
    // holds only if it is put together before they are cleared.
    EXPECT_THAT(ConnectUtil::instance()->jsonStr, HasSubstr(",4000,0,0,300,120,"));
    EXPECT_EQ(player().foregroundCoinsWon + player().foregroundCoinsSpent, 0);
    EXPECT_THAT(hostCalls, Contains("postSysaddTime 0")) << "the coins are at the top-up's ceiling";
}

TEST_F(Progress, ResumingShowsAnAdvertOnlyOnTheStoresChannels) {
    global().adsOn = true;
    global().channel = "sarnico";
    AppDelegate().willEnterForeground();
    // The channel without adverts has to come first: hostCalls keeps growing, so a showAd from the
    // other channel would still be found here.
    EXPECT_THAT(hostCalls, Not(Contains("showAd")));
    global().channel = "marovin";
    AppDelegate().willEnterForeground();
    EXPECT_THAT(hostCalls, Contains("showAd"));
}

TEST_F(Progress, EachLevelGainedIsAnnouncedUpToTheLast) {
    // Starting from level 1, the first three amounts pay for levels 2, 3 and 4, hence the three
    // messages. The 5600 left over puts the progress at 50.
    player().experience = 5500 + 8420 + 10810 + 5600;
    EXPECT_FLOAT_EQ(global().showNowLevelProsess(), 50);
    EXPECT_EQ(DBTools::readFromDB(DB_ID_LEVEL), "4");
    EXPECT_EQ(queues::hud->size(), 3);
    // More experience than the levels can use must stop the climb at 99, the same top that loading
    // enforces.
    player().experience = INT32_MAX;
    global().showNowLevelProsess();
    EXPECT_EQ(player().level, 99);
}

TEST_F(Progress, BigFishAreCaughtForSureAfterEnoughMisses) {
    global().getCertainlyHit();
    // One count has reached 50 and the next is a single miss short, so fish 27 is certain while
    // fish 28 keeps its ordinary chance.
    global().notHitCount = {50, 49, 0, 0, 0};
    EXPECT_LT(global().getProb(28, 1), 1);
    // The order of these calls matters: the bomb is certain but leaves the count alone, the first
    // shot uses it up, and the same shot again then gets 0.
    EXPECT_EQ(global().getProb(27, BulletType_Bomb), 100);
    EXPECT_EQ(global().getProb(27, 10), 100) << "the bomb should not have used up the misses";
    EXPECT_EQ(global().getProb(27, 10), 0);
}

TEST_F(Progress, TheHostsGoodsListRepricesTheCatalogueUnlessItIsMalformed) {
    const std::string entry = R"({"goodsNum":"777","feeOrder":"1","goodsPriceName":"9 kr"})";
    // The answers are an array instead of an object, an object with one entry that is a plain
    // number, and no JSON at all. The second shows that a valid entry is not applied when its
    // neighbour is malformed.
    for (const std::string& answer : {"[" + entry + "]", R"({"0":)" + entry + R"(,"1":5})", std::string("<html>")}) {
        answers["getGoodsInfo"] = answer;
        global().readGoodsInfo();
        EXPECT_TRUE(Global::s_feeInfo.empty()) << answer;
        EXPECT_NE(ShopManager::instance()->getShopDomainByPayId(1)->count, 777);
    }
    // An entry that merely lacks fields is skipped by itself, and the complete one still counts.
    // That one stands under key 0 but changes pay id 1, so its feeOrder decides, not its key.
    answers["getGoodsInfo"] = R"({"0":)" + entry + R"(,"1":{"goodsPriceName":"free"}})";
    global().readGoodsInfo();
    EXPECT_EQ(ShopManager::instance()->getShopDomainByPayId(1)->count, 777);
    EXPECT_EQ(ShopManager::instance()->getShopDomainByPayId(1)->price, "9 kr");
    EXPECT_NE(ShopManager::instance()->getShopDomainByPayId(0)->price, "free");
}

}  // namespace
}  // namespace tide7
