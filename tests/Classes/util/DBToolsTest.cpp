#include "util/DBTools.h"

#include <sys/resource.h>

#include <csignal>

#include "engine/core/Log.h"
#include "tests/Classes/CoreTest.h"
#include "tests/Classes/util/StoreTrouble.h"
#include "util/GameData.h"

namespace tide7 {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Store : public CoreTest {
protected:
    // The player is told in the language of the device.
    Store() { player().init(); }

    // Runs SQL on the save as another program would.
    void onTheFile(const std::string& sql) const {
        sqlite3* other = nullptr;
        sqlite3_open((folder + "Tide7DB.sqlite3").c_str(), &other);
        EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        sqlite3_close(other);
    }
    int rowsWithId(DB_ID id) const {
        sqlite3* other = nullptr;
        sqlite3_open((folder + "Tide7DB.sqlite3").c_str(), &other);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(other, ("select count(*) from db_sheet where id=" + toString(id)).c_str(), -1, &count,
                           nullptr);
        sqlite3_step(count);
        const int rows = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        sqlite3_close(other);
        return rows;
    }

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

class UnwritableStore : public Store, public testing::WithParamInterface<Trouble> {};

TEST_P(UnwritableStore, AnIntactSaveIsReadAndItsSavesWaitForACommitThatSucceeds) {
    DBTools::saveToDB(DB_ID_DIAMONDS, 100);
    DBTools::purge();
    StoreTrouble trouble(GetParam(), folder + "Tide7DB.sqlite3");
    if (!trouble.holds()) GTEST_SKIP() << "this user writes to read-only files";

    DBTools::readAllDataFromDB();
    EXPECT_EQ(player().diamondCount.get(), 100);
    EXPECT_FALSE(DBTools::canCommit());
    DBTools::saveToDB(DB_ID_DIAMONDS, 160);
    DBTools::commit();
    EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), "160");
    const char* told[] = {"free storage space", "read-only", "another program"};
    EXPECT_THAT(hostCalls, Contains(HasSubstr(told[static_cast<int>(GetParam())])).Times(1));

    trouble.end();
    EXPECT_TRUE(DBTools::canCommit());
    DBTools::purge();
    EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), "160");
}

INSTANTIATE_TEST_SUITE_P(Store, UnwritableStore,
                         testing::Values(Trouble::FullDisk, Trouble::ReadOnlyFile, Trouble::HeldByAnotherProgram),
                         [](const auto& trouble) { return PrintToString(trouble.param); });

TEST_F(Store, ATableWithoutItsKeyIsRepairedAndKeepsTheNewestRowOfEachId) {
    const std::string rows = "('" + DBTools::encrypt("100") + "'), ('" + DBTools::encrypt("40") + "')";
    onTheFile("create table db_sheet (id, value text); insert into db_sheet (value) values " + rows +
              "; update db_sheet set id=306");
    {
        // Until it can be repaired it is read, and not written to.
        StoreTrouble readOnly(Trouble::ReadOnlyFile, folder + "Tide7DB.sqlite3");
        if (!readOnly.holds()) GTEST_SKIP() << "this user writes to read-only files";
        EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), "40");
        DBTools::readAllDataFromDB();
        EXPECT_EQ(player().diamondCount.get(), 40);
        DBTools::saveToDB(DB_ID_DIAMONDS, 41);
    }
    EXPECT_TRUE(DBTools::canCommit());
    DBTools::saveToDB(DB_ID_DIAMONDS, 42);
    DBTools::saveToDB(DB_ID_DIAMONDS, 43);
    DBTools::purge();
    EXPECT_EQ(rowsWithId(DB_ID_DIAMONDS), 1);
    EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), "43");
}

TEST_F(Store, ADamagedPageIsFoundAtOpenAndTheFileIsLeftAlone) {
    DBTools::writeWhole([] {
        for (int id = 0; id < 80; ++id) DBTools::saveToDB(static_cast<DB_ID>(id), std::string(200, 'a'));
        DBTools::saveToDB(DB_ID_DIAMONDS, 100);
    });
    DBTools::settle();
    DBTools::purge();
    const std::string file = folder + "Tide7DB.sqlite3";
    std::string damaged = files::read(file).value();
    ASSERT_GT(damaged.size(), 3 * 4096U);
    std::fill_n(damaged.begin() + 4096 + 8, 64, '\x5a');
    files::write(file, damaged);

    DBTools::readAllDataFromDB();
    EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS, "absent"), "absent");
    EXPECT_THAT(hostCalls, Contains(HasSubstr("is damaged")).Times(1));
    EXPECT_FALSE(DBTools::canCommit());
    DBTools::saveToDB(DB_ID_DIAMONDS, 5);
    DBTools::settle();
    DBTools::purge();
    EXPECT_EQ(files::read(file), damaged);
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
