/*
 * Checks the usage log from an event to its acceptance by the server. An event becomes a record in
 * a batch, which is posted or waits in the store; `steps` lets the replies arrive, and only then
 * do posted records leave the batch. The log is a single shared instance, so its counters carry on
 * between the calls of a test.
 */
#include <algorithm>

#include "engine/core/Clock.h"
#include "tests/Classes/OnlineTest.h"
#include "util/ConnectUtil.h"
#include "util/GameTools.h"

namespace tide7 {
namespace {

using testing::HasSubstr;

class UsageLog : public OnlineTest {
protected:
    static ConnectUtil& log() { return *ConnectUtil::instance(); }
    // A record ends with a bar, so counting bars counts records.
    static auto recordsIn(const std::string& batch) { return std::ranges::count(batch, '|'); }
    // Of the last record, from 1.
    static std::string column(int number) {
        std::vector<std::string> columns;
        GameTools::split(log().logDomain.directGetDomainStr(), ',', columns);
        return columns.at(number - 1);
    }
    void setNetwork(const char* state) { answers["getSwitchValue isNetwork"] = state; }
};

TEST_F(UsageLog, ARecordHasItsColumns) {
    wallclock::set(1000);
    global().resumeTime = 900;
    global().onlineSeconds = 7;
    log().sendActionLog_payComplete(4, "card", actionLogDomain::Money_Type_RealMoney, "0.99", 500);
    const std::string now = GameTools::getNowTime();
    // The 100 is the clock's 1000 less the resume time of 900, followed by the 7 online seconds.
    // The runs of commas are empty columns: 19 before "card", which is column 31, and 9 after it.
    EXPECT_EQ(requests.at(0).body, "data=game,1,1," + now + ",02:00-123,model,pelora,1.82,1,apk,1," +
                                       std::string(19, ',') + "card," + std::string(9, ',') +
                                       "4,1,0.99,500,100,7,0,0,,,3,|&sendtime=" + now);

    log().showAdv(3, 2);
    // These columns held "card", 4, 1 and 500 for the payment; they must be blank again for the
    // next event.
    EXPECT_EQ(column(31) + column(41) + column(42) + column(44), "");
    EXPECT_EQ(column(43), "2");
    for (const int position : {0, 10, 11, -40}) log().openAdv(position, 1);
    // The payment, not yet accepted, and the shown advert make two, so none of these positions
    // adds a record.
    EXPECT_EQ(log().jsonCount, 2);
}

TEST_F(UsageLog, RecordsWaitInTheStoreForANetwork) {
    setNetwork("0");
    log().sendActionLog_acceptTask(1);
    setNetwork("1");
    // With `true` the record is only stored, even though the network is back.
    log().sendActionLogMsg(actionLogDomain::Action_Type_Exit, true);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(recordsIn(DBTools::readFromDB(DB_ID_LOG_BATCH)), 2);
    EXPECT_EQ(DBTools::readFromDB(DB_ID_LOG_COUNT), "2");

    log().sendActionLog_completeTask(1);
    EXPECT_EQ(recordsIn(requests.at(0).body), 3);
    steps(1);
    // The default "absent" tells an emptied entry from a missing one.
    EXPECT_EQ(DBTools::readFromDB(DB_ID_LOG_BATCH, "absent"), "");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_LOG_COUNT), "0");
}

TEST_F(UsageLog, AcceptanceRemovesOnlyWhatWasPosted) {
    log().sendActionLog_achieveGot(111);
    // Added while the first post is still unanswered, so the acceptance of that post must leave it
    // waiting.
    log().sendActionLogMsg(actionLogDomain::Action_Type_Exit, true);
    steps(1);
    EXPECT_EQ(log().jsonCount, 1);
    EXPECT_EQ(log().jsonStr, log().logDomain.directGetDomainStr() + "|");

    log().sendActionLog_achieveGot(222);
    log().sendActionLog_achieveGot(333);
    steps(2);
    ASSERT_EQ(requests.size(), 3u);
    // The second post takes the waiting record and 222; 333 comes too late for it and travels
    // alone.
    EXPECT_EQ(recordsIn(requests[2].body), 1);
    EXPECT_THAT(requests[2].body, HasSubstr(",333,"));
    EXPECT_EQ(log().jsonCount, 0);
}

TEST_F(UsageLog, AFullBatchDropsEventsUntilItIsAccepted) {
    Servers::current().actionLog = services->baseUrl() + "gone/";
    for (int event = 0; event < 302; ++event) log().sendActionLog_petGot(1);
    steps(2);
    EXPECT_EQ(recordsIn(log().jsonStr), 301);
    // The batch stops at 301 records, and the dropped event uses up no order number.
    EXPECT_EQ(log().msgOrderId, 301);

    Servers::current().actionLog = services->baseUrl();
    log().sendActionLog_petGot(1);
    steps(1);
    EXPECT_EQ(log().jsonCount, 0);
}

using UsageLogAtStart = CoreTest;

// The stored batch has not been loaded yet, so writing now would replace "old,|" and lose those
// records.
TEST_F(UsageLogAtStart, NothingIsWrittenBeforeTheStoreHasBeenRead) {
    DBTools::saveToDB(DB_ID_LOG_BATCH, "old,|");
    ConnectUtil::instance()->sendActionLogMsg(actionLogDomain::Action_Type_Exit, true);
    EXPECT_EQ(DBTools::readFromDB(DB_ID_LOG_BATCH), "old,|");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_LOG_ORDER_ID), "");
}

}  // namespace
}  // namespace tide7
