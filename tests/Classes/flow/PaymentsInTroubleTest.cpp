// Every payment that the game answers is credited once, whatever keeps the save from being written when it comes
// and whether the game then leaves or is killed at a random moment: after the trouble ends, and two more launches.

#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <map>
#include <new>
#include <random>
#include <thread>

#include "tests/Classes/CoreTest.h"
#include "tests/Classes/flow/Launches.h"
#include "tests/Classes/util/StoreTrouble.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/HeldPaymentsFile.h"

namespace tide7 {
namespace {

using Clock = std::chrono::steady_clock;

// The order must match kFaultNames, which is indexed by these values, and the values also seed the
// dice. Most faults are in force before the launch; FillsInPlay, FillsAfterACreditingCommit and
// LockedInPlay begin between two payments.
enum class Fault {
    FullAtLaunch,
    FillsInPlay,
    FillsAfterACreditingCommit,
    AFewKiBFree,
    ReadOnlyFile,
    ReadOnlyIndex,
    LockedAtLaunch,
    LockedInPlay,
    DamagedPage,
    KeylessWithOddIds,
};
// A launch that leaves must exit with status 0, and one to be killed must die by SIGKILL.
enum class Ending { Leaves, KilledAtRandom };

constexpr const char* kFaultNames[] = {"FullAtLaunch",     "FillsInPlay",  "FillsAfterACreditingCommit",
                                       "AFewKiBFree",      "ReadOnlyFile", "ReadOnlyIndex",
                                       "LockedAtLaunch",   "LockedInPlay", "DamagedPage",
                                       "KeylessWithOddIds"};

// Every pay id of the gift, coin, diamond and cannon sheets.
constexpr int kPayIds[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                           14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
// 28 payments, as 15 is not among the ids.
constexpr int kPayments = std::size(kPayIds);
// Paid before the trouble, so that there is a save for it to spoil and goods in it that must not
// be lost.
constexpr int kEarlierPurchase = BuyType_DiamondPack1;
// Faults in play begin before this payment.
constexpr int kFaultFrom = 9;
// 6144 bytes, which the longer receipts soon use up.
constexpr off_t kAFewKiB = 6 << 10;
// Receipts of up to this many letters, some 40 KB in all.
constexpr std::size_t kLongestReceipt = 3000;

// What the payments and the goods of an earlier purchase are seen in.
constexpr DB_ID kGoodsRows[] = {DB_ID_COINS,          DB_ID_DIAMONDS,        DB_ID_CANNON_UNLOCKED,
                                DB_ID_SEAHORSE,       DB_ID_CONCH,           DB_ID_STAR,
                                DB_ID_BAIT,           DB_ID_CLOCK,           DB_ID_BINFEN_GIFT,
                                DB_ID_FESTIVAL_GIFT,  DB_ID_SPE_CANNON_BANK, DB_ID_PAID_USER,
                                DB_ID_GIFT_21_BOUGHT, DB_ID_GIFT_20_BOUGHT,  DB_ID_OWN_PETS};
using Goods = std::map<DB_ID, std::string>;

// Shared by the launches, which are processes of their own, and the test.
struct Diary {
    // The index of the payment last handed over, while answered counts those that returned. Killed
    // inside payment 4 both read 4; killed after it they read 4 and 5. The difference tells
    // whether a payment was interrupted.
    std::atomic<int> started;
    std::atomic<int> answered;
    // Set by the side that wants the lock and awaited by the locker, which answers through locked.
    std::atomic<bool> lockWanted;
    std::atomic<bool> locked;
    // Whether the store still refused commits when the payments were done.
    std::atomic<bool> refused;
};

class PaymentsInTrouble : public CoreTest, public testing::WithParamInterface<std::tuple<Fault, Ending>> {
protected:
    void SetUp() override {
        // Mapped as shared before the first fork, so that what a launch writes here can still be
        // read after it was killed.
        void* memory = mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(memory, MAP_FAILED);
        diary = new (memory) Diary{};
        if (onASmallDisk()) {
            // Mounted before the first launch, so that the whole save lies on the small disk.
            disk = std::make_unique<SmallDisk>(folder);
            if (!disk->mounted()) GTEST_SKIP() << "this user cannot mount a small disk";
        }
    }
    void TearDown() override {
        // Needed when a failed assertion left the test before end(). Only a positive id may be
        // passed on: kill() takes -1 to mean every process it may signal.
        if (locker > 0) release();
        munmap(diary, sizeof(Diary));
    }

    Fault fault() const { return std::get<0>(GetParam()); }
    bool killed() const { return std::get<1>(GetParam()) == Ending::KilledAtRandom; }
    bool onASmallDisk() const {
        return fault() == Fault::FullAtLaunch || fault() == Fault::FillsInPlay ||
               fault() == Fault::FillsAfterACreditingCommit || fault() == Fault::AFewKiBFree;
    }
    std::string save() const { return folder + "Tide7DB.sqlite3"; }

    static void load() { loadTheSave(); }
    // A payment service may report a long receipt with the purchase.
    static void pay(int payId, std::size_t receipt = 4) {
        Interface::instance()->callbackPlatformFunction(
            "payCallBack",
            Interface::createInterfaceJson({{"payID", toString(payId)}, {"payType", std::string(receipt, 'r')}}));
    }
    // The payment's number is the seed, so lengths are the same in each run: payment 1 gives 48271
    // % 3000 = 271 letters, payment 2 gives 542.
    static std::size_t receiptOf(int payment) { return std::minstd_rand(payment)() % kLongestReceipt; }
    static void leave() {
        global().saveBeforeLeaving();
        DBTools::purge();
    }

    // A launch of its own, which ends as it ends.
    template <class Body>
    static int launch(const Body& body) {
        // The child gets a copy of the fixture, and its changes to members are lost with it; only
        // files and the diary come back. The test's own process does not load the save, so each
        // launch starts from a game that has read nothing.
        const pid_t game = fork();
        if (game == 0) {
            body();
            // Ends without destructors, which would otherwise act in the child on its copies of
            // the disk and the trouble.
            std::_Exit(0);
        }
        int status = 0;
        waitpid(game, &status, 0);
        // The raw wait status: 0 only for an exit with status 0.
        return status;
    }

    // Another program that takes the save to itself when asked, and keeps it until it is ended.
    void startLocker(bool exclusive) {
        const std::string file = save();
        // Forked by the test, not by the game, so that the lock outlasts a killed game and
        // release() knows whom to end. The connection is opened after the fork, as SQLite
        // connections must not be carried across one.
        locker = fork();
        if (locker != 0) return;
        while (!diary->lockWanted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        // The exclusive form shuts out readers too, and its select makes sure that the file is
        // really taken. The other keeps a write open without committing it, so the game can still
        // read but not commit.
        const char* lock = exclusive ? "pragma locking_mode=exclusive; begin exclusive; select count(*) from db_sheet"
                                     : "begin immediate; insert or replace into db_sheet values (9999, '')";
        // The game may be using the store at this moment, so it tries until it succeeds. The
        // rollback closes a transaction whose later statement failed; without it the next begin
        // would be refused.
        while (sqlite3_exec(other, lock, nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        diary->locked = true;
        while (true) pause();
    }
    // Returns only once the lock is held, so the next payment is sure to meet it. startLocker()
    // must have run before.
    void lock() const {
        diary->lockWanted = true;
        while (!diary->locked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void release() {
        kill(locker, SIGKILL);
        // Waits until the process is gone, and its locks with it, before anything opens the save
        // again.
        waitpid(locker, nullptr, 0);
        locker = 0;
    }

    // Fills the disk as soon as the count of payments credited has been committed.
    static int traceCommits(unsigned, void* context, void* statement, void*) {
        auto* test = static_cast<PaymentsInTrouble*>(context);
        // Keeps commits before the fault out of account, and those after the disk was filled.
        if (!test->fillAfterCrediting) return 0;
        // Memory from SQLite, which may be null when there is none left. It is freed below on the
        // way out.
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        const std::string_view text = sql ? sql : "";
        if (text.find("values(" + toString(DB_ID_PAYMENTS_CREDITED) + ",") != std::string_view::npos)
            test->credited = true;
        // The event comes when a statement has finished, so the commit is already in the store
        // when the disk fills. Both tests compare exact text and depend on how the game words its
        // statements.
        if (text == "commit" && test->credited) {
            test->fillAfterCrediting = false;
            test->disk->fill();
        }
        sqlite3_free(sql);
        return 0;
    }
    static int watchCommits(sqlite3* store, char**, const sqlite3_api_routines*) {
        // Runs for each connection opened after the registration, which is why playInTrouble()
        // registers it before load().
        sqlite3_trace_v2(store, SQLITE_TRACE_PROFILE, traceCommits, watched);
        return SQLITE_OK;
    }

    void beginInPlay() {
        switch (fault()) {
            case Fault::FillsInPlay: disk->fill(); break;
            case Fault::FillsAfterACreditingCommit: fillAfterCrediting = true; break;
            case Fault::LockedInPlay: lock(); break;
            default: break;
        }
    }

    [[noreturn]] void playInTrouble() {
        // A seed for each combination, such as 7 * 2 + 1 = 15 for LockedInPlay when killed, so the
        // payment chosen is the same in each run. The moment within it still depends on the
        // machine.
        std::mt19937 dice(static_cast<unsigned>(fault()) * 2 + killed());
        // From 0 to 28, where 28 means while leaving. -1 matches no payment.
        const int killAt = killed() ? static_cast<int>(dice() % (kPayments + 1)) : -1;
        if (fault() == Fault::FillsAfterACreditingCommit) {
            watched = this;
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchCommits));
        }
        Clock::time_point start = Clock::now();
        load();
        // The time that loading took is the span for a kill at payment 0. Later ones use the time
        // of the payment before, so the blow falls at about the time of the payment.
        Clock::duration last = Clock::now() - start;
        for (int i = 0; i < kPayments; ++i) {
            // Before the timer is set, so that a kill meant for this payment does not strike while
            // the trouble is being made.
            if (i == kFaultFrom) beginInPlay();
            if (i == killAt) killWithin(last, dice);
            diary->started = i;
            start = Clock::now();
            pay(kPayIds[i], receiptOf(i));
            last = Clock::now() - start;
            // Written only after the call has returned: from here on the payment must be credited.
            diary->answered = i + 1;
        }
        if (killAt == kPayments) killWithin(last, dice);
        diary->refused = !DBTools::canCommit();
        // A launch to be killed waits after this for its timer, so it cannot exit by itself first.
        leave();
        while (killed()) pause();
        std::_Exit(0);
    }

    void damagePage() {
        std::string bytes = files::read(save()).value();
        // The damage goes into the second 4096 bytes, so the file must reach that far.
        ASSERT_GE(bytes.size(), 2 * 4096U);
        undamaged = bytes;
        // Overwrites bytes 4104 to 4167 and leaves the start of the file, with its header, as it
        // was.
        std::fill_n(bytes.begin() + 4096 + 8, 64, '\x5a');
        files::write(save(), bytes);
    }

    void loseTheKey() const {
        sqlite3* other = nullptr;
        sqlite3_open(save().c_str(), &other);
        // Copies the rows into a table without a primary key, whose untyped id column also accepts
        // a text, a fraction and a null, then gives it the old name.
        EXPECT_EQ(sqlite3_exec(other,
                               "create table loose (id, value text); insert into loose select id,value from db_sheet;"
                               "insert into loose values ('abc', 'x'), (3.5, 'y'), (null, 'z');"
                               "drop table db_sheet; alter table loose rename to db_sheet",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(other);
        sqlite3_close(other);
    }

    // Before the launch that meets it. False when this user cannot make it.
    bool beginBeforeLaunch() {
        switch (fault()) {
            case Fault::FullAtLaunch: disk->fill(); break;
            case Fault::AFewKiBFree: disk->fill(kAFewKiB); break;
            case Fault::ReadOnlyFile:
            case Fault::ReadOnlyIndex:
                trouble = std::make_unique<StoreTrouble>(
                    fault() == Fault::ReadOnlyFile ? Trouble::ReadOnlyFile : Trouble::ReadOnlyIndex, save());
                return trouble->holds();
            case Fault::LockedAtLaunch:
                startLocker(true);
                // Waits for the lock, so the launch finds the save taken from its first access.
                lock();
                break;
            // Only starts the process. It takes the lock when beginInPlay() asks for it.
            case Fault::LockedInPlay: startLocker(false); break;
            case Fault::DamagedPage: damagePage(); break;
            case Fault::KeylessWithOddIds: loseTheKey(); break;
            default: break;
        }
        return true;
    }

    // One fault is in force at a time, and the lines for the others do nothing.
    void end() {
        if (disk) disk->makeRoom();
        trouble.reset();
        if (locker > 0) release();
        // Puts back the whole file from before the launch, so a payment written only into the
        // damaged one would be lost here.
        if (!undamaged.empty()) files::write(save(), undamaged);
    }

    static Goods goodsIn(const std::string& file) {
        sqlite3* store = nullptr;
        // Reads the file directly and read-only: going through the game could credit what is still
        // held and change the result.
        sqlite3_open_v2(file.c_str(), &store, SQLITE_OPEN_READONLY, nullptr);
        Goods goods;
        for (const DB_ID id : kGoodsRows) {
            sqlite3_stmt* row = nullptr;
            sqlite3_prepare_v2(store, ("select value from db_sheet where id=" + toString(id)).c_str(), -1, &row,
                               nullptr);
            // A missing row leaves its id out of the map, so it does not equal an empty value.
            if (sqlite3_step(row) == SQLITE_ROW)
                goods[id] = DBTools::decrypt(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
            sqlite3_finalize(row);
        }
        sqlite3_close(store);
        return goods;
    }

    // What the earlier purchase and the first payments give, each credited once on a save without trouble.
    Goods goodsOf(int payments) const {
        // Puts the name beside the folder, "a/" becoming "a-once/", away from the small disk and
        // its trouble.
        const std::string elsewhere = folder.substr(0, folder.size() - 1) + "-once/";
        launch([&] {
            files::setWritableFolder(elsewhere);
            load();
            pay(kEarlierPurchase);
            // The receipts are short here, as their length must make no difference to the goods.
            for (int i = 0; i < payments; ++i) pay(kPayIds[i]);
            leave();
        });
        Goods goods = goodsIn(elsewhere + "Tide7DB.sqlite3");
        // Removed so that a second call, for one payment more, starts from nothing.
        std::filesystem::remove_all(elsewhere);
        return goods;
    }

    Diary* diary = nullptr;
    std::unique_ptr<SmallDisk> disk;
    std::unique_ptr<StoreTrouble> trouble;
    // Empty unless a page was damaged, which is how end() knows whether to restore it.
    std::string undamaged;
    pid_t locker = 0;
    bool fillAfterCrediting = false;
    bool credited = false;
    // Static because the function that SQLite calls for a new connection is handed no context of
    // its own.
    static inline PaymentsInTrouble* watched = nullptr;
};

TEST_P(PaymentsInTrouble, AreCreditedOnceAfterTheTroubleAndTwoLaunches) {
    ASSERT_EQ(launch([] {
                  load();
                  pay(kEarlierPurchase);
                  leave();
              }),
              0);
    if (!beginBeforeLaunch()) GTEST_SKIP() << "this user writes to read-only files";

    // With 0 here, a kill before the first payment would look like one inside it, as answered is 0
    // too.
    diary->started = -1;
    const int status = launch([this] { playInTrouble(); });
    if (killed()) {
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    } else {
        ASSERT_EQ(status, 0);
        ASSERT_EQ(diary->answered, kPayments);
        // A table without its key is repaired at once.
        EXPECT_EQ(diary->refused, fault() != Fault::KeylessWithOddIds) << "the trouble should have held";
    }
    end();
    // The first relaunch takes in what was held, and the second must not credit it again.
    for (int relaunch = 0; relaunch < 2; ++relaunch) {
        ASSERT_EQ(launch([] {
                      load();
                      leave();
                  }),
                  0);
    }

    const int answered = diary->answered;
    const Goods found = goodsIn(save());
    const Goods once = goodsOf(answered);
    // The payment that the kill interrupted may have been credited, once, or not at all: the host was not answered.
    const bool interrupted = diary->started == answered;
    // Half a payment matches neither side: its goods are there in full or not at all.
    EXPECT_TRUE(found == once || (interrupted && found == goodsOf(answered + 1)))
        << answered << " payments answered, " << testing::PrintToString(found) << " against "
        << testing::PrintToString(once);
    // And nothing waits any more.
    EXPECT_EQ(launch([] {
                  // Checked in a launch of its own, so that the test's process does not open the
                  // store through the game.
                  if (DBTools::readFromDB(DB_ID_HELD_PAYMENTS) != "" || heldPaymentsFile::read() != "") std::_Exit(1);
              }),
              0);
    std::printf("%d payments answered, %s\n", answered,
                killed() ? (interrupted ? "killed in one" : "killed between two") : "left");
}

// Ten faults with two endings each give twenty tests.
INSTANTIATE_TEST_SUITE_P(HostCalls, PaymentsInTrouble,
                         testing::Combine(testing::Values(Fault::FullAtLaunch, Fault::FillsInPlay,
                                                          Fault::FillsAfterACreditingCommit, Fault::AFewKiBFree,
                                                          Fault::ReadOnlyFile, Fault::ReadOnlyIndex,
                                                          Fault::LockedAtLaunch, Fault::LockedInPlay,
                                                          Fault::DamagedPage, Fault::KeylessWithOddIds),
                                          testing::Values(Ending::Leaves, Ending::KilledAtRandom)),
                         [](const auto& cell) {
                             return std::string(kFaultNames[static_cast<int>(std::get<0>(cell.param))]) +
                                    (std::get<1>(cell.param) == Ending::Leaves ? "_Leaves" : "_Killed");
                         });

}  // namespace
}  // namespace tide7
