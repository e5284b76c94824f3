/*
 * Exercises the save store against a real SQLite file, including kills, a full disk, lost write
 * permission, damage and tables of the wrong shape. A typical scenario prepares the file, brings
 * trouble upon it, saves through DBTools and then reads back, often after purge() so that the
 * value must come from the file. What the player was told is found in hostCalls. Kills and changes
 * of user happen in child processes, whose memory is lost, so there the file or a pipe carries the
 * result back.
 */
#include "util/DBTools.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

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
        // A connection of its own bypasses whatever DBTools holds in memory or keeps open.
        sqlite3* other = nullptr;
        sqlite3_open((folder + "Tide7DB.sqlite3").c_str(), &other);
        EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        sqlite3_close(other);
    }
    // Counts in the file itself, because readFromDB() gives one value and would not reveal a
    // second row with the same id.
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
        // SIGKILL cannot be caught, so no destructor or exit handler gets to finish a save. A play
        // that raises the signal itself never reaches the raise here.
        const auto playAndDie = [&] {
            play();
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    }
};

TEST_F(Store, KeepsAnyTextAcrossRuns) {
    // The last text is given with its length, as the zero byte inside it would otherwise end it
    // after one character.
    const std::string texts[] = {"", "1", "12", "123", "\"); drop table db_sheet; --", "鱼\xff", {"a\0b", 3}};
    for (const std::string& text : texts) {
        DBTools::saveToDB(DB_ID_COLLECTION, text);
        DBTools::purge();
        EXPECT_EQ(DBTools::readFromDB(DB_ID_COLLECTION, "absent"), text);
    }
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS, "absent"), "absent");
}

TEST_F(Store, EncodingStaysReadableForOldSaves) {
    // The encoded form is pinned because existing saves hold it; a change that still reversed
    // itself would pass a round trip and leave those rows unreadable.
    EXPECT_EQ(DBTools::encrypt("1500"), "YvmZYt==");
    EXPECT_EQ(DBTools::decrypt("YvmZ!Yt=="), "150");
}

TEST_F(Store, AKillInBattleKeepsWhatWasPaidFor) {
    killAfter([] {
        DBTools::begin();
        DBTools::saveToDB(DB_ID_EXP, 10);
        // Inside the open transaction, a whole write also makes lasting what came before it, here
        // the 10. The 20 saved afterwards belongs to the transaction that goes on, and is lost
        // with the kill.
        DBTools::writeWhole([] { DBTools::saveToDB(DB_ID_COINS, 5000); });
        DBTools::saveToDB(DB_ID_EXP, 20);
    });
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "5000");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_EXP), "10") << "the battle's transaction should have gone on";
}

TEST_F(Store, AKillInTheMiddleOfAPackKeepsNoneOfIt) {
    killAfter([] {
        DBTools::writeWhole([] {
            // Neither the end of an inner whole write nor a commit() may make anything lasting
            // while the outer one is still running.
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
    // With the log deleted, the value can come only from the main file. settle() must therefore
    // have ended the open transaction and moved the log's content over.
    std::filesystem::remove(folder + "Tide7DB.sqlite3-wal");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "7");
}

TEST_F(Store, ADamagedFileIsLeftAloneAndThePlayerIsTold) {
    // Two pages of x have no SQLite header. The calls below must still get through, keep the value
    // in memory for this run and leave every byte of the file as it was.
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
    // The first save creates the file and opens the store while there is still room.
    DBTools::saveToDB(DB_ID_COINS, 1);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Just the soft limit drops to zero; the hard limit is kept so that the old value can be
    // restored.
    const rlimit full{0, room.rlim_max};
    // Unless ignored, this signal would end the process at the first write over the limit.
    // Ignored, it lets the write fail with an error that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    DBTools::saveToDB(DB_ID_COINS, 2);
    DBTools::writeWhole([] { DBTools::saveToDB(DB_ID_COINS, 3); });
    setrlimit(RLIMIT_FSIZE, &room);
    EXPECT_THAT(hostCalls, Contains(HasSubstr("not being saved")).Times(1));
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "3");

    // An unrelated save is enough to carry the refused 3 along: after purge() both values are read
    // from the file.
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
    // Some users and systems still get through the obstacle, and then there would be nothing to
    // observe.
    if (!trouble.holds()) GTEST_SKIP() << "this user can still write the file, or the game gives it back its mode";

    DBTools::readAllDataFromDB();
    EXPECT_EQ(player().diamondCount.get(), 100);
    EXPECT_FALSE(DBTools::canCommit());
    DBTools::saveToDB(DB_ID_DIAMONDS, 160);
    DBTools::commit();
    EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), "160");
    // Indexed by the number of the Trouble, so the texts must keep the order of that enum.
    const char* told[] = {"free storage space", "the save file is read-only", "another program",
                          "but Tide7DB.sqlite3-shm beside it cannot"};
    EXPECT_THAT(hostCalls, Contains(HasSubstr(told[static_cast<int>(GetParam())])).Times(1));

    // Nothing is saved again after the obstacle goes: the 160 that waited must reach the file by
    // itself.
    trouble.end();
    EXPECT_TRUE(DBTools::canCommit());
    DBTools::purge();
    EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), "160");
}

INSTANTIATE_TEST_SUITE_P(Store, UnwritableStore,
                         testing::Values(Trouble::FullDisk, Trouble::ReadOnlyFile, Trouble::HeldByAnotherProgram,
                                         Trouble::ReadOnlyIndex),
                         [](const auto& trouble) { return PrintToString(trouble.param); });

// Ids that are not whole numbers can belong to no row of the game; they are all the key cannot hold.
TEST_F(Store, ATableWithoutItsKeyIsRepairedAndKeepsTheNewestRowOfEachId) {
    std::string rows;
    // An id that amounts to a whole number counts as that number: ' 306 ' is 306, 304.0 is 304 and
    // '+702' is 702. So 306 occurs twice, and the later row with 40 must win over the 100.
    const std::pair<const char*, const char*> idsAndValues[] = {
        {"306", "100"},    {"'abc'", "1"}, {"3.5", "2"},  {"null", "3"},   {"x'00'", "4"},
        {"' 306 '", "40"}, {"304.0", "7"}, {"5e40", "5"}, {"'+702'", "9"},
    };
    for (const auto& [id, value] : idsAndValues) {
        rows += format("(%s, '%s'), ", id, DBTools::encrypt(value).c_str());
    }
    // The id column has no key here, which lets the table hold duplicates and ids of any type. The
    // values are encoded as the store would write them, apart from the null.
    onTheFile("create table db_sheet (id, value text); insert into db_sheet (id, value) values " + rows +
              "(701, null)");
    {
        // Until it can be repaired it is read as it will be kept, and not written to.
        StoreTrouble readOnly(Trouble::ReadOnlyFile, folder + "Tide7DB.sqlite3");
        if (!readOnly.holds()) GTEST_SKIP() << "this user writes to read-only files";
        EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), "40");
        EXPECT_EQ(DBTools::readFromDB(DB_ID_TASK_ID, "absent"), "absent") << "from the row of id 'abc'";
        DBTools::readAllDataFromDB();
        EXPECT_EQ(player().diamondCount.get(), 40);
        EXPECT_EQ(player().goldCount.get(), 7);
        DBTools::saveToDB(DB_ID_DIAMONDS, 41);
    }
    // The file is writable again from the end of the block above, and asking whether a commit is
    // possible must now succeed on the repaired table.
    EXPECT_TRUE(DBTools::canCommit());
    DBTools::saveToDB(DB_ID_DIAMONDS, 42);
    DBTools::saveToDB(DB_ID_DIAMONDS, 43);
    DBTools::purge();
    // Two saves of the same id after the repair must replace the row; without a key they could
    // have added rows.
    EXPECT_EQ(rowsWithId(DB_ID_DIAMONDS), 1);
    EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), "43");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "7");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_STAR), "9");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_CONCH, "absent"), "") << "the newest row of id 701 has no value";
    EXPECT_EQ(DBTools::readFromDB(DB_ID_TASK_PROGRESS, "absent"), "absent");
    EXPECT_THAT(hostCalls, Not(Contains(HasSubstr("free storage space"))));
}

// A table that cannot be made again in the store's shape: the repair is left undone, and no room on the disk
// would help.
TEST_F(Store, ATableThatCannotBeRepairedIsNotBlamedOnTheDisk) {
    // A view under the table's name can be read like the table, but it takes no inserts.
    onTheFile("create table rows_of_old (id, value text); insert into rows_of_old values (306, '" +
              DBTools::encrypt("100") + "'); create view db_sheet as select id, value from rows_of_old");
    DBTools::readAllDataFromDB();
    EXPECT_EQ(player().diamondCount.get(), 100);
    EXPECT_FALSE(DBTools::canCommit());
    DBTools::saveToDB(DB_ID_DIAMONDS, 160);
    EXPECT_THAT(hostCalls, Contains(HasSubstr("is damaged")).Times(1));
    EXPECT_THAT(hostCalls, Not(Contains(HasSubstr("free storage space"))));
    // The 160 could not be written anywhere, so after purge() the old 100 is read again.
    DBTools::purge();
    EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), "100");
}

// Root writes to a file whatever its mode says, so each launch of these is played in a process of its own by an
// ordinary user, the owner of the save.
class PlayersLaunches : public Store {
protected:
    static constexpr uid_t kPlayer = 65534;

    // Gives the diamonds that the launch read and what it told the player, a line each.
    std::string launch(const std::function<void()>& play) {
        // Giving up root cannot be undone, so it happens in a child. The parent keeps its rights
        // and can change modes and owners between launches.
        int report[2];
        if (pipe(report) != 0) return "no pipe";
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            // Callers look for a report that begins with "cannot" and skip their test.
            std::string told = asThePlayer() ? "" : "cannot play as an ordinary user\n";
            if (told.empty()) {
                DBTools::readAllDataFromDB();
                // Read before play() runs, so the report shows what the launch found and not what
                // it then saved.
                told = "diamonds " + DBTools::readFromDB(DB_ID_DIAMONDS, "none") + "\n";
                play();
            }
            for (const std::string& call : hostCalls) told += textOfDialog(call);
            const bool sent = write(report[1], told.data(), told.size()) == std::ssize(told);
            // _exit() runs no destructors or exit handlers, so the save stays just as play() left
            // it, log included. The status also carries failed expectations, which the parent
            // could not see otherwise.
            _exit(sent && !HasFailure() ? 0 : 1);
        }
        // While the parent held this end open, its read loop would never see the end of the
        // report.
        close(report[1]);
        std::string told;
        char part[4096];
        // The pipe is emptied before waiting for the child, which could otherwise block on a full
        // pipe while the parent waited for it.
        for (ssize_t size; (size = read(report[0], part, sizeof part)) > 0;) told.append(part, size);
        close(report[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << told;
        return told;
    }

    void setMode(const std::string& path, mode_t mode) const {
        // After a clean exit there is no log to change, so absent files are passed over.
        if (std::filesystem::exists(path)) chmod(path.c_str(), mode);
    }

private:
    static std::string textOfDialog(const std::string& call) {
        constexpr std::string_view kText = "\"content\" : \"";
        // If the text is not found, npos plus the length wraps round to one less than the length,
        // which the next line recognises. A match at 0 gives the length itself.
        const auto start = call.find(kText) + kText.size();
        if (!call.starts_with("showDialog") || start < kText.size()) return "";
        return "told " + call.substr(start, call.find('"', start) - start) + "\n";
    }

    bool asThePlayer() const {
        // An ordinary user has nothing to give up. For root the order below matters: the folder
        // and the groups must be changed before setuid(), which takes away the right to do so.
        if (geteuid() != 0) return true;
        // What is in it was made by the player's launches, or given to another user on purpose.
        return chown(folder.c_str(), kPlayer, kPlayer) == 0 && setgroups(0, nullptr) == 0 && setgid(kPlayer) == 0 &&
               setuid(kPlayer) == 0 && access(folder.c_str(), W_OK | X_OK) == 0;
    }
};

class SaveOfAPlayer : public PlayersLaunches, public testing::WithParamInterface<bool> {};

// A read-only save leaves files beside it that SQLite made with its mode. Once the save itself can be written
// again, so can they; what the log held stays. The parameter: whether the last run before was killed, so that
// its log holds the player's diamonds and every file of the save was made read-only.
TEST_P(SaveOfAPlayer, IsWrittenOnceTheSaveCanBeWhateverItsReadOnlyRunsLeftBesideIt) {
    const bool killed = GetParam();
    const std::string save = folder + "Tide7DB.sqlite3";
    const std::string first = launch([killed] {
        DBTools::saveToDB(DB_ID_DIAMONDS, 100);
        if (!killed) DBTools::purge();
    });
    if (first.starts_with("cannot")) GTEST_SKIP() << first;
    ASSERT_EQ(std::filesystem::exists(save + "-wal"), killed);

    // Runs in the child as the player, so access() answers for that user. The same purchase serves
    // the read-only launch and the writable one.
    const auto buy = [save] {
        EXPECT_EQ(DBTools::canCommit(), access(save.c_str(), W_OK) == 0);
        DBTools::saveToDB(DB_ID_DIAMONDS, 160);
        DBTools::purge();
    };
    // The empty suffix is the save itself, which becomes read-only in both cases; the files beside
    // it do so after a kill.
    for (const char* file : {"", "-wal", "-shm"}) setMode(save + file, killed || !*file ? 0444 : 0644);
    EXPECT_EQ(launch(buy), "diamonds 100\ntold Progress is not being saved: the save file is read-only.\n");
    EXPECT_TRUE(std::filesystem::exists(save + "-shm")) << "the read-only run should have left its index behind";

    // The save alone gets its mode back. The store has to put the files beside it right, and the
    // next launch still finds 100 because the refused 160 never reached the file.
    setMode(save, 0644);
    EXPECT_EQ(launch(buy), "diamonds 100\n");
    EXPECT_EQ(launch([] {}), "diamonds 160\n");
}

INSTANTIATE_TEST_SUITE_P(Store, SaveOfAPlayer, testing::Bool(),
                         [](const auto& killed) { return killed.param ? "AfterAKill" : "AfterAnExit"; });

// Files beside the save that another user owns cannot be given the save's mode: the player is told which, and
// what the log holds is read.
TEST_F(PlayersLaunches, AreToldOfTheFilesBesideTheSaveThatTheyCannotWrite) {
    if (geteuid() != 0) GTEST_SKIP() << "only root gives the files beside the save to another user";
    const std::string save = folder + "Tide7DB.sqlite3";
    // Without purge() the child leaves its log and index behind, and these are then given to root.
    ASSERT_EQ(launch([] { DBTools::saveToDB(DB_ID_DIAMONDS, 100); }), "diamonds none\n");
    // As if root had played on the save and been killed.
    for (const char* file : {"-wal", "-shm"}) ASSERT_EQ(chown((save + file).c_str(), 0, 0), 0);
    const auto buy = [] {
        EXPECT_FALSE(DBTools::canCommit());
        DBTools::saveToDB(DB_ID_DIAMONDS, 160);
    };
    EXPECT_EQ(launch(buy),
              "diamonds 100\ntold Progress is not being saved: the save file can be written, but "
              "Tide7DB.sqlite3-wal, Tide7DB.sqlite3-shm beside it cannot.\n");
}

TEST_F(Store, ADamagedPageIsFoundAtOpenAndTheFileIsLeftAlone) {
    DBTools::writeWhole([] {
        // Enough text to fill several pages, so that one can be spoilt while the first stays
        // whole.
        for (int id = 0; id < 80; ++id) DBTools::saveToDB(static_cast<DB_ID>(id), std::string(200, 'a'));
        DBTools::saveToDB(DB_ID_DIAMONDS, 100);
    });
    // Everything must be in the main file before it is damaged; pages still in the log could hide
    // the damage.
    DBTools::settle();
    DBTools::purge();
    const std::string file = folder + "Tide7DB.sqlite3";
    std::string damaged = files::read(file).value();
    ASSERT_GT(damaged.size(), 3 * 4096U);
    // Overwrites 64 bytes from 4104 on, inside the second 4096. The file still begins like a
    // database, so its header alone does not give the damage away.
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
    // Here the number is buried in a longer text, so hiding just the row that holds it alone would
    // not be enough.
    DBTools::saveToDB(DB_ID_LOG_BATCH, "a,13800001111,b");
    DBTools::readAllDataFromDB();
    // The sink refers to the local string and must be gone before that string is.
    setLogSink(nullptr);
    // Shows that the sink did receive lines; an empty log would pass the next check without
    // proving anything.
    EXPECT_THAT(log, HasSubstr("insert ok. id:321"));
    EXPECT_THAT(log, Not(HasSubstr("13800001111")));
}

}  // namespace
}  // namespace tide7
