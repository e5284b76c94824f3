// The game is killed at a random moment of fishing and paying, again and again on one save.

#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>

#include "Interface.h"
#include "tests/Classes/flow/Launches.h"
#include "tests/Classes/util/StoreTrouble.h"
#include "tests/driver/GameTest.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"

namespace tide7 {
namespace {

using Clock = std::chrono::steady_clock;

// What fishing leaves alone, or nearly: diamonds, the five props, and the marks of the two one-time packs.
using Goods = std::array<std::int64_t, 8>;
constexpr DB_ID kGoodsRows[] = {DB_ID_DIAMONDS, DB_ID_STAR,  DB_ID_SEAHORSE,       DB_ID_CONCH,
                                DB_ID_BAIT,     DB_ID_CLOCK, DB_ID_GIFT_20_BOUGHT, DB_ID_GIFT_21_BOUGHT};
constexpr std::size_t kFirstMark = 6;

struct Pack {
    BuyType id;
    std::int64_t coins;
    Goods goods;
};
constexpr Pack kPacks[] = {{BuyType_BinfenGift, 50000, {60, 5, 5, 5, 5, 5}},
                           {BuyType_ChaozhiGift, 45000, {50, 2, 2, 2, 2, 2}},
                           {BuyType_GoatYearGift, 88888, {88, 0, 0, 8, 8, 8, 1, 0}},
                           {BuyType_FirstPayGift, 50000, {0, 5, 5, 5, 5, 5, 0, 1}}};

struct Holdings {
    Goods goods{};
    std::int64_t coins = 0;
    std::int64_t spentOnShots = 0;

    static Holdings now() {
        const GameData& user = player();
        return {{user.diamondCount, user.starCount, user.seaHorseCount, user.conch, user.baitCount, user.clockCount,
                 global().yangYearBought, global().firstPayBought},
                user.goldCount,
                user.bombCoinTotal};
    }

    Holdings with(const Pack& pack) const {
        Holdings sum = *this;
        sum.coins += pack.coins;
        for (std::size_t i = 0; i < goods.size(); ++i) {
            sum.goods[i] = i < kFirstMark ? goods[i] + pack.goods[i] : goods[i] | pack.goods[i];
        }
        return sum;
    }
};

// What the game held after each step, in memory that outlives its process.
struct Diary {
    static constexpr int kLength = 1 << 16;

    Holdings steps[kLength];
    std::atomic<int> count;
    // The step that ended the last payment.
    std::atomic<int> confirmed;
    std::atomic<int> payments;
    std::atomic<const Pack*> beingPaid;
    // Payments confirmed in a launch that met a full disk, which the store may have taken only in part.
    std::atomic<int> heldCount;
    std::atomic<const Pack*> held[256];
};

// Some launches meet a disk that is full from their start or fills in their play, and room again after them.
enum class DiskFault { None, FullAtLaunch, FillsInPlay };

class KillTest : public GameTest {
protected:
    static constexpr int kStepsAtRisk = 5 * 60 + 1;

    void SetUp() override {
        ASSERT_TRUE(mkdtemp(folder.data()));
        disk = std::make_unique<SmallDisk>(folder + "/", "16m");
        void* memory = mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(memory, MAP_FAILED);
        diary = static_cast<Diary*>(memory);
    }

    void TearDown() override {
        disk.reset();
        munmap(diary, sizeof(Diary));
        std::filesystem::remove_all(folder);
        for (const std::string suffix : {"", "-wal", "-shm"}) std::filesystem::remove(folder + "-copy" + suffix);
    }

    void note() {
        if (diary->count == Diary::kLength) std::exit(EXIT_FAILURE);
        diary->steps[diary->count] = Holdings::now();
        ++diary->count;
    }

    void touch(TouchPhase phase, Point location) {
        driver->touch(phase, location);
        note();
    }

    void fish(int steps) {
        touch(TouchPhase::Began, {480, 400});
        while (steps-- > 0) touch(TouchPhase::Moved, {300.0f + steps % 360, 400});
        touch(TouchPhase::Ended, {480, 400});
    }

    // Up to the release of the host's button, which pays.
    Point beginPayment(const Pack& pack) {
        Interface::callPlatformFunction("startPay", toString(pack.id));
        const Point button = centerOf(findNode("host_confirm"));
        touch(TouchPhase::Began, button);
        return button;
    }

    void payAsTheHostDoes(const Pack& pack) {
        Interface* game = Interface::instance();
        game->callbackPlatformFunction("payCallBack", Interface::createInterfaceJson({{"payID", toString(pack.id)}}));
        game->callbackPlatformFunction("submitPay", toString(pack.id));
        note();
    }

    // The kill comes within the time that the last payment, or the last stretch of fishing, took.
    [[noreturn]] void playUntilKilled(unsigned seed, bool whilePaying, bool inBattle, DiskFault fault) {
        launch("--save-dir " + folder + " --seed " + toString(seed) + " --row 1301=1 --row 1100=1 --row 521=[0,2]" +
               " --row 523=1 --row 538=1 --row 526=0 --row 545=0 --row 546=0" + (seed == 0 ? " --row 304=9000" : ""));
        if (fault == DiskFault::FullAtLaunch) disk->fill();
        if (!play("until MainMenuLayer 30")) std::exit(EXIT_FAILURE);
        if (inBattle) global().startGame(false);
        driver->wait(1);
        note();

        std::mt19937 dice(seed);
        const unsigned fatalTurn = 1 + dice() % 3;
        Clock::duration fishing{}, paying{};
        for (unsigned turn = 0;; ++turn) {
            if (turn == fatalTurn && !whilePaying) killWithin(fishing, dice);
            Clock::time_point start = Clock::now();
            if (inBattle) fish(static_cast<int>(dice() % (3 * kStepsAtRisk)));
            fishing = Clock::now() - start;

            if (turn == 1 && fault == DiskFault::FillsInPlay) disk->fill();
            const Pack& pack = kPacks[dice() % std::size(kPacks)];
            // On a full disk the game's messages may cover the host's sheet, so its button is left aside.
            const Point button = fault == DiskFault::None ? beginPayment(pack) : Point{};
            diary->beingPaid = &pack;
            if (turn == fatalTurn && whilePaying) killWithin(paying, dice);
            start = Clock::now();
            if (fault == DiskFault::None) {
                touch(TouchPhase::Ended, button);
            } else {
                payAsTheHostDoes(pack);
            }
            paying = Clock::now() - start;
            diary->confirmed = diary->count - 1;
            if (fault != DiskFault::None && diary->heldCount < std::ssize(diary->held))
                diary->held[diary->heldCount++] = &pack;
            diary->beingPaid = nullptr;
            ++diary->payments;
        }
    }

    // From a copy beside the disk, so that the game itself has to recover what it left.
    std::string query(const std::string& sql) const {
        sqlite3* store = nullptr;
        sqlite3_open((folder + "-copy").c_str(), &store);
        std::string answer;
        const auto take = [](void* text, int, char** columns, char**) {
            *static_cast<std::string*>(text) += columns[0];
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(store, sql.c_str(), take, &answer, nullptr), SQLITE_OK) << sqlite3_errmsg(store);
        sqlite3_close(store);
        return answer;
    }

    Holdings stored() const {
        for (const std::string suffix : {"", "-wal"}) {
            std::filesystem::copy(folder + "/Tide7DB.sqlite3" + suffix, folder + "-copy" + suffix,
                                  std::filesystem::copy_options::overwrite_existing);
        }
        EXPECT_EQ(query("pragma integrity_check"), "ok");
        const auto number = [this](DB_ID id) {
            return toInt64(DBTools::decrypt(query("select value from db_sheet where id=" + toString(id))));
        };
        Holdings holdings{.coins = number(DB_ID_COINS), .spentOnShots = number(DB_ID_BOMB_COINS_TOTAL)};
        std::ranges::transform(kGoodsRows, holdings.goods.begin(), number);
        return holdings;
    }

    // The store must hold the goods of some step since the last payment and within the last 5 s, with its coins.
    void expectNothingLost() const {
        // The store is written in the middle of a step, which may go on to fire a shot or catch a fish.
        constexpr std::int64_t kCoinsInAStep = 1000;
        const int atRisk = std::max(0, diary->count - 1 - kStepsAtRisk);
        std::vector<Holdings> allowed(diary->steps + std::max<int>(atRisk, diary->confirmed),
                                      diary->steps + diary->count);
        if (const Pack* pack = diary->beingPaid) allowed.push_back(allowed.back().with(*pack));

        const Holdings found = stored();
        const auto matches = [&](const Holdings& held) {
            return held.goods == found.goods && std::abs(held.coins - found.coins) <= kCoinsInAStep;
        };
        EXPECT_TRUE(std::ranges::any_of(allowed, matches))
            << "stored " << found.coins << testing::PrintToString(found.goods) << ", last held " << allowed.back().coins
            << testing::PrintToString(allowed.back().goods);
        EXPECT_GE(found.spentOnShots, diary->steps[atRisk].spentOnShots);
    }

    std::string folder = std::filesystem::temp_directory_path() / "tide7-kills-XXXXXX";
    Diary* diary = nullptr;
    std::unique_ptr<SmallDisk> disk;
};

TEST_F(KillTest, LosesNoPurchaseAndAtMostFiveSecondsOfFishing) {
    const char* asked = std::getenv("TIDE7_KILLS");
    const int kills = asked ? toInt(asked) : 4;
    int inPayment = 0;
    int withShots = 0;
    int onAFullDisk = 0;
    int heldPayments = 0;
    // What the launch after a full disk holds once it has credited the payments that the disk refused.
    std::vector<Holdings> awaited;
    const Pack* interrupted = nullptr;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + toString(kill));
        diary->count = diary->confirmed = diary->heldCount = 0;
        diary->beingPaid = nullptr;
        DiskFault fault = DiskFault::None;
        if (disk->mounted() && kill % 3 == 2 && kill + 1 < kills)
            fault = kill / 3 % 2 == 0 ? DiskFault::FullAtLaunch : DiskFault::FillsInPlay;
        const pid_t game = fork();
        if (game == 0) playUntilKilled(kill, kill % 2 == 1, kill % 4 != 3 && fault == DiskFault::None, fault);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The goods of a payment that the store took with the disk full may wait in it for the next launch.
        if (fault == DiskFault::None) expectNothingLost();
        if (!awaited.empty()) {
            const Holdings& start = diary->steps[0];
            EXPECT_TRUE(std::ranges::any_of(awaited,
                                            [&start](const Holdings& held) {
                                                return std::equal(held.goods.begin(), held.goods.begin() + kFirstMark,
                                                                  start.goods.begin()) &&
                                                       held.coins == start.coins;
                                            }))
                << "started with " << start.coins << testing::PrintToString(start.goods) << ", not " << awaited[0].coins
                << testing::PrintToString(awaited[0].goods);
            awaited.clear();
        }
        inPayment += diary->beingPaid != nullptr;
        withShots += diary->steps[diary->count - 1].spentOnShots > diary->steps[0].spentOnShots;
        const Pack* interruptedBefore = std::exchange(interrupted, diary->beingPaid.load());
        if (fault == DiskFault::None) continue;

        disk->makeRoom();
        ++onAFullDisk;
        heldPayments += diary->heldCount;
        // Every payment confirmed in it, once, on what it started with; no fishing changed that. A disk full from
        // the start also kept the launch from crediting what the kill before it may have left held.
        Holdings start = diary->steps[0];
        for (int held = 0; held < diary->heldCount; ++held) start = start.with(*diary->held[held]);
        awaited = {start};
        if (fault == DiskFault::FullAtLaunch && interruptedBefore) awaited.push_back(start.with(*interruptedBefore));
        if (const Pack* pack = diary->beingPaid) {
            for (std::size_t known = awaited.size(), i = 0; i < known; ++i) awaited.push_back(awaited[i].with(*pack));
        }
    }
    EXPECT_GT(withShots, 0);
    std::printf(
        "%d kills, %d of them in a payment and %d after shots; %d payments confirmed; %d launches on a full "
        "disk held %d payments\n",
        kills, inPayment, withShots, diary->payments.load(), onAFullDisk, heldPayments);
}

}  // namespace
}  // namespace tide7
