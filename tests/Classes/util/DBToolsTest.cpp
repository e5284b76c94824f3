#include "util/DBTools.h"

#include <sys/resource.h>

#include <csignal>

#include "engine/core/Log.h"
#include "tests/Classes/CoreTest.h"

namespace tide7 {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Store : public CoreTest {
protected:
    // Plays in another process, which is then killed.
    static void killAfter(const std::function<void()>& play) {
        const auto playAndDie = [&] {
            play();
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    }
};

TEST_F(Store, KeepsAnyTextAcrossRuns) {
    const std::string texts[] = {"", "1", "12", "123", "\"); drop table db_sheet; --", "鱼\xff", {"a\0b", 3}};
    for (const std::string& text : texts) {
        DBTools::saveToDB(DB_ID_COLLECTION, text);
        DBTools::purge();
        EXPECT_EQ(DBTools::readFromDB(DB_ID_COLLECTION, "absent"), text);
    }
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS, "absent"), "absent");
}

TEST_F(Store, EncodingStaysReadableForOldSaves) {
    EXPECT_EQ(DBTools::encrypt("1500"), "YvmZYt==");
    EXPECT_EQ(DBTools::decrypt("YvmZ!Yt=="), "150");
}

TEST_F(Store, AKillInBattleKeepsWhatWasPaidFor) {
    killAfter([] {
        DBTools::begin();
        DBTools::saveToDB(DB_ID_EXP, 10);
        DBTools::writeWhole([] { DBTools::saveToDB(DB_ID_COINS, 5000); });
        DBTools::saveToDB(DB_ID_EXP, 20);
    });
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "5000");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_EXP), "10") << "the battle's transaction should have gone on";
}

TEST_F(Store, AKillInTheMiddleOfAPackKeepsNoneOfIt) {
    killAfter([] {
        DBTools::writeWhole([] {
            DBTools::writeWhole([] { DBTools::saveToDB(DB_ID_COINS, 5000); });
            DBTools::commit();
            std::raise(SIGKILL);
        });
    });
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS, "absent"), "absent");
}

TEST_F(Store, SettlingPutsEverythingIntoTheOneFile) {
    killAfter([] {
        DBTools::begin();
        DBTools::saveToDB(DB_ID_COINS, 7);
        DBTools::settle();
    });
    std::filesystem::remove(folder + "Tide7DB.sqlite3-wal");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "7");
}

TEST_F(Store, ADamagedFileIsLeftAloneAndThePlayerIsTold) {
    const std::string damaged(8192, 'x');
    files::write(folder + "Tide7DB.sqlite3", damaged);
    DBTools::readAllDataFromDB();
    DBTools::begin();
    DBTools::writeWhole([] { DBTools::saveToDB(DB_ID_COINS, 1); });
    DBTools::settle();
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "1") << "the siren game parks the real coins here";
    DBTools::purge();
    EXPECT_EQ(files::read(folder + "Tide7DB.sqlite3"), damaged);
    EXPECT_THAT(hostCalls, Contains(HasSubstr("not being saved")));
}

TEST_F(Store, AFullDiskIsToldOnceAndWhatItRefusedIsSavedWhenThereIsRoom) {
    DBTools::saveToDB(DB_ID_COINS, 1);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    const rlimit full{0, room.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    DBTools::saveToDB(DB_ID_COINS, 2);
    DBTools::writeWhole([] { DBTools::saveToDB(DB_ID_COINS, 3); });
    setrlimit(RLIMIT_FSIZE, &room);
    EXPECT_THAT(hostCalls, Contains(HasSubstr("not being saved")).Times(1));
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "3");

    DBTools::saveToDB(DB_ID_EXP, 4);
    DBTools::purge();
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "3");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_EXP), "4");
}

TEST_F(Store, TheLogShowsNothingPersonal) {
    std::string log;
    setLogLevel(LogLevel::Debug);
    setLogSink([&](LogLevel, std::string_view line) { log += line; });
    DBTools::saveToDB(DB_ID_MOBILE, "13800001111");
    DBTools::saveToDB(DB_ID_LOG_BATCH, "a,13800001111,b");
    DBTools::readAllDataFromDB();
    setLogSink(nullptr);
    EXPECT_THAT(log, HasSubstr("insert ok. id:321"));
    EXPECT_THAT(log, Not(HasSubstr("13800001111")));
}

}  // namespace
}  // namespace tide7
