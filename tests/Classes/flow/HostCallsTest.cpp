/*
 * Plays the host platform: it hands named calls to Interface::callbackPlatformFunction and checks
 * what the player, the save and the host then show. A test writes rows with DBTools::saveToDB,
 * loads them as a launch would, makes its calls and reads the rows back. Where a payment must
 * survive a crash, the paying launch runs in a child process that kills itself, so only files pass
 * from it to the test. The test then ends the trouble it made, loads again and compares the
 * diamonds with the starting balance plus the counts in the goods list. That order matters, since
 * a load while the store still refuses writes can credit nothing.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "Scene/GameScene/SmallGame.h"
#include "Scene/ShopScene/ShopManager.h"
#include "objects/CannonManager.h"
#include "tests/Classes/CoreTest.h"
#include "tests/Classes/flow/Launches.h"
#include "tests/Classes/util/StoreTrouble.h"
#include "util/ConnectUtil.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/HeldPaymentsFile.h"

namespace tide7 {
namespace {

using testing::HasSubstr;

// Its helpers are static so that the capture-free lambdas run in child processes can use them.
class HostCalls : public CoreTest {
protected:
    // Called again in the same process it stands for the next launch, as it sets the player up
    // anew and reads the store again.
    static void load() { loadTheSave(); }
    static std::string call(const std::string& name, const std::string& argument = "") {
        return Interface::instance()->callbackPlatformFunction(name, argument);
    }
    // The id travels as a JSON string, not as a number: 5 is sent as "5".
    static void pay(int payId) {
        call("payCallBack", Interface::createInterfaceJson({{"payID", toString(payId)}, {"payType", "card"}}));
    }
    // Takes the amount from the goods list, so expectations follow the list instead of repeating
    // its numbers. The result is used unchecked: ask only for ids in the list, after load() has
    // filled it.
    static int countOf(int payId) { return ShopManager::instance()->getShopDomainByPayId(payId)->count; }
    // A launch after a saved balance of 100 diamonds and one purchase of each of the first three diamond packs, with
    // nothing left held beside the save.
    static void expectTheThreePacksOnAHundred() {
        // Must come first: it credits what is held and also fills the list that countOf() reads
        // below.
        load();
        EXPECT_EQ(player().diamondCount.get(),
                  100 + countOf(BuyType_DiamondPack1) + countOf(BuyType_DiamondPack2) + countOf(BuyType_DiamondPack3));
        EXPECT_EQ(heldPaymentsFile::read(), "");
    }
    // A launch after a saved balance of 100 diamonds and one purchase of the first diamond pack.
    static void expectOnePackOnAHundred() {
        load();
        EXPECT_EQ(player().diamondCount.get(), 100 + countOf(BuyType_DiamondPack1));
        // The balance in memory can be right while the row is not, so the stored one is compared
        // as well.
        DBTools::purge();
        EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), toString(100 + countOf(BuyType_DiamondPack1)));
    }
};

TEST_F(HostCalls, ArgumentsAreOneLineInKeyOrderAndAnAbsentFunctionAnswersBraces) {
    // The keys are given as title, content, btn and come out sorted. The line break in the content
    // leaves as a backslash and an n, which keeps the whole argument on one line.
    EXPECT_EQ(Interface::createInterfaceJson({{"title", ""}, {"content", "x\n"}, {"btn", "ok"}}),
              R"({   "btn" : "ok",   "content" : "x\n",   "title" : ""})");
    // No pairs at all give the JSON text null, not an empty object.
    EXPECT_EQ(Interface::createInterfaceJson({}), "null");
    EXPECT_EQ(Interface::callPlatformFunction("absent"), "{}");
}

TEST_F(HostCalls, PacksPayTheirCountAndTheLargeOnesDoubleInASale) {
    load();
    player().coinSalesDouble = 1;
    player().diamondSalesDouble = 1;
    // Each pair is a pay id and the factor expected in a sale: 1 to 3 pay their count once, while
    // 4, 11 and 12 pay it twice. Only the first pair names its type, and the braces after it take
    // theirs from it.
    for (const auto& [payId, times] : {std::pair(1, 1), {2, 1}, {3, 1}, {4, 2}, {11, 2}, {12, 2}}) {
        const std::int64_t before = player().goldCount;
        pay(payId);
        // The balance before is read from memory and the one after from the store, so this also
        // fails if the payment was credited but not written, or if the two had already drifted
        // apart.
        EXPECT_EQ(toInt64(DBTools::readFromDB(DB_ID_COINS)) - before, times * countOf(payId)) << payId;
    }
    for (const auto& [payId, times] : {std::pair(5, 1), {6, 1}, {7, 1}, {8, 2}, {13, 2}, {14, 2}}) {
        const int before = player().diamondCount;
        pay(payId);
        EXPECT_EQ(toInt(DBTools::readFromDB(DB_ID_DIAMONDS)) - before, times * countOf(payId)) << payId;
    }
    // The log holds the plain count of the last pack paid, 14, although the player was credited
    // twice that.
    EXPECT_EQ(ConnectUtil::instance()->logDomain.count, countOf(14));
    EXPECT_EQ(DBTools::readFromDB(DB_ID_PAID_USER), "1");
}

TEST_F(HostCalls, GiftPacksPayCoinsAndUpgradesStopAtTheHighestCannon) {
    load();
    // For these ids only a gain in coins is asked for, not its size.
    for (const int payId : {0, 9, 10, 16, 17, 18, 19, 20, 21, 22, 23}) {
        const std::int64_t before = player().goldCount;
        pay(payId);
        EXPECT_GT(player().goldCount, before) << payId;
    }
    const int unlocked = player().unlockedCannon;
    pay(BuyType_CannonUpgrade1);
    EXPECT_EQ(player().unlockedCannon, unlocked + 1);
    // The same upgrade is paid five times and the level is compared for equality, so both stopping
    // short of the highest cannon and going past it fail.
    for (int again = 0; again < 5; ++again) pay(BuyType_CannonUpgrade5);
    EXPECT_EQ(player().unlockedCannon, kMaxCannonLevel);
}

TEST_F(HostCalls, HostileArgumentsAreNoPayment) {
    load();
    // Several of these come close to a valid id. "1x" would be 1 to a parser that stops at the
    // first letter, and 4294967297 is 2^32 + 1, which becomes 1 when cut to 32 bits. 15 lies in a
    // gap between the ids in use, and 29 is one past the last.
    for (const char* argument : {"", "{}", "[]", "0", "%n%s", R"({"payID": ""})", R"({"payID": "x"})",
                                 R"({"payID": "1x"})", R"({"payID": [1]})", R"({"payID": "-1"})", R"({"payID": "15"})",
                                 R"({"payID": "29"})", R"({"payID": "4294967297"})", R"({"payID": null, "pos": {}})"}) {
        // Each of the 14 arguments goes to all five names, one of them a name that the game does
        // not know, and each of the 70 calls must answer "-1".
        for (const char* name : {"payCallBack", "submitPay", "upLoginStatus", "ShowAdv", "unknown"}) {
            EXPECT_EQ(call(name, argument), "-1") << name << ' ' << argument;
        }
    }
    // The save starts empty, so a single coin or diamond credited by one of the calls would show
    // here.
    EXPECT_EQ(player().goldCount, 0);
    EXPECT_EQ(player().diamondCount, 0);
    EXPECT_FALSE(global().paidUser);
    EXPECT_EQ(ConnectUtil::instance()->jsonCount, 0);
}

TEST_F(HostCalls, CallsBeforeTheEndOfLoadingWaitForTheSavedBalance) {
    // A balance that is in the store but not yet in the player. Crediting the calls below at once
    // would start from the wrong sum.
    DBTools::saveToDB(DB_ID_COINS, 70);
    pay(BuyType_CoinPack1);
    call("upLoginStatus", "1");
    // A second login report on purpose: the total below has room for one award of 5000 only.
    call("upLoginStatus", "1");
    call("submitPay", "20");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "70");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_GIFT_20_BOUGHT), "");
    load();
    // 70 saved, the pack's count and one award. submitPay adds no coins to this sum, and shows in
    // the gift's own row instead.
    EXPECT_EQ(toInt(DBTools::readFromDB(DB_ID_COINS)), 70 + countOf(BuyType_CoinPack1) + 5000);
    EXPECT_EQ(DBTools::readFromDB(DB_ID_GIFT_20_BOUGHT), "1");
}

// Each trouble goes through the whole course in one process: a purchase refused, a payment that
// arrives all the same, and the recovery.
class PaymentsOnAnUnwritableStore : public HostCalls, public testing::WithParamInterface<Trouble> {};

TEST_P(PaymentsOnAnUnwritableStore, NoPurchaseStartsAndOneThatArrivesIsCreditedOnceItCanBeStored) {
    // Written before the trouble begins, as the store takes nothing afterwards.
    DBTools::saveToDB(DB_ID_DIAMONDS, 100);
    DBTools::purge();
    // Held by pointer so that the trouble can be ended in the middle of the test.
    auto trouble = std::make_unique<StoreTrouble>(GetParam(), folder + "Tide7DB.sqlite3");
    if (!trouble->holds()) GTEST_SKIP() << "this user writes to read-only files";
    load();
    const int diamonds = 100 + countOf(BuyType_DiamondPack1);

    EXPECT_FALSE(Interface::startPay(toString(BuyType_DiamondPack1)));
    // A false answer is not enough: the host must not have been asked to start the purchase
    // either, and the player is told why.
    EXPECT_THAT(hostCalls, testing::Not(testing::Contains(HasSubstr("startPay"))));
    EXPECT_THAT(hostCalls, testing::Contains(HasSubstr("nothing can be bought")));
    pay(BuyType_DiamondPack1);
    // One more attempt while the trouble lasts, which must not credit the payment either.
    DBTools::commit();
    EXPECT_EQ(player().diamondCount.get(), 100) << "a credit that the store cannot keep is no credit";
    // A limit on the size of files leaves no room beside the store either.
    const char* told = GetParam() == Trouble::FullDisk ? "keep the game open" : "kept safe";
    // Exactly one such message, so a repeat at the commit above would fail.
    EXPECT_THAT(hostCalls, testing::Contains(HasSubstr(told)).Times(1));

    trouble.reset();
    // Nothing here asks for the payment to be credited. 180 steps of play alone must bring the
    // next attempt.
    steps(3 * 60);
    EXPECT_EQ(player().diamondCount.get(), diamonds) << "the store should have been tried again";
    EXPECT_TRUE(Interface::startPay(toString(BuyType_DiamondPack1)));
    DBTools::purge();
    EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), toString(diamonds));
    // An entry left in this row would be credited again by the next launch.
    EXPECT_EQ(DBTools::readFromDB(DB_ID_HELD_PAYMENTS), "");
}

// The printed trouble becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(HostCalls, PaymentsOnAnUnwritableStore,
                         testing::Values(Trouble::FullDisk, Trouble::ReadOnlyFile, Trouble::HeldByAnotherProgram),
                         [](const auto& trouble) { return PrintToString(trouble.param); });

// Used by TEST_P with a trouble as parameter and by TEST_F without one. The TEST_F tests must not
// call GetParam().
class HeldPayments : public HostCalls, public testing::WithParamInterface<Trouble> {
protected:
    // Loads, pays and dies in a child process. SIGKILL runs no handler and no destructor, so what
    // survives is what pay() had put into files by the time it returned. The test's own player
    // stays as it was.
    void payAndDie() const {
        const auto pay = [] {
            load();
            // Qualified because the lambda around it is itself called pay.
            HostCalls::pay(BuyType_DiamondPack1);
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(pay(), testing::KilledBySignal(SIGKILL), "");
    }
    // Call it only after the trouble has ended, since it loads the save and expects that load to
    // credit the payment.
    void expectCreditedOnce() {
        expectOnePackOnAHundred();
        EXPECT_EQ(heldPaymentsFile::read(), "");
    }
};

TEST_P(HeldPayments, OutliveTheProcessBesideTheStore) {
    DBTools::saveToDB(DB_ID_DIAMONDS, 100);
    DBTools::purge();
    // Made in the test's process, not in the child, so that it outlasts the kill and is ended
    // here.
    StoreTrouble trouble(GetParam(), folder + "Tide7DB.sqlite3");
    if (!trouble.holds()) GTEST_SKIP() << "this user writes to read-only files";
    payAndDie();
    trouble.end();
    expectCreditedOnce();
}

// A player who keeps a copy of them and puts it back after they were credited.
TEST_F(HeldPayments, AreSpentOnceTheStoreHasTheirGoods) {
    DBTools::saveToDB(DB_ID_DIAMONDS, 100);
    DBTools::purge();
    StoreTrouble trouble(Trouble::HeldByAnotherProgram, folder + "Tide7DB.sqlite3");
    payAndDie();
    trouble.end();
    // Copied before the load that credits the payment, while the list still names it.
    const std::optional<std::string> copy = files::read(folder + "held-payments");
    ASSERT_TRUE(copy);
    expectCreditedOnce();
    files::write(folder + "held-payments", *copy);
    load();
    // The list put back names a payment that is already credited, so the balance stays at one
    // pack, not two.
    EXPECT_EQ(player().diamondCount.get(), 100 + countOf(BuyType_DiamondPack1));
}

// Whatever lies beside the store under that name: the store's own list is credited, once.
TEST_F(HeldPayments, BesideTheStoreMayBeDamage) {
    DBTools::saveToDB(DB_ID_DIAMONDS, 100);
    DBTools::purge();
    const auto payAndDie = [] {
        // Paid without loading first, and with a store that works, so the payment waits in the
        // store's own list.
        HostCalls::pay(BuyType_DiamondPack1);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(payAndDie(), testing::KilledBySignal(SIGKILL), "");
    const std::string aside = folder + "held-payments";
    // A well-formed list naming another pack, 8. If it were believed, the balance would differ
    // from the single pack expected.
    files::write(aside, R"(["{\"payID\": \"8\"}"])");
    // Stretches the file to 256 GiB, nearly all of it a hole. Code that read it whole would need
    // that much memory.
    std::filesystem::resize_file(aside, std::uintmax_t{256} << 30);
    expectCreditedOnce();
}

INSTANTIATE_TEST_SUITE_P(HostCalls, HeldPayments, testing::Values(Trouble::ReadOnlyFile, Trouble::HeldByAnotherProgram),
                         [](const auto& trouble) { return PrintToString(trouble.param); });

// A limit on the size of files would refuse even the room taken beforehand, so this one is a real full disk.
TEST_F(HeldPayments, OutliveTheProcessOnAFullDisk) {
    // Mounted before the first row is saved, so that the store itself lies on the small disk.
    const SmallDisk disk(folder);
    if (!disk.mounted()) GTEST_SKIP() << "this user cannot mount a small disk";
    DBTools::saveToDB(DB_ID_DIAMONDS, 100);
    // A load while the disk still has space. The next one, in the child, runs on a full disk,
    // where no more room could be taken.
    load();
    DBTools::purge();
    disk.fill();
    payAndDie();
    disk.makeRoom();
    expectCreditedOnce();
}

// The store stops taking commits in the middle of play. No purchase starts, and one that arrives anyway is kept.
class StoreLostInPlay : public HostCalls {
protected:
    // The store works during load() and is lost only afterwards. The callback runs in the child,
    // so whatever it sets in memory is gone after the kill, while what it does to a disk remains.
    void payAndDie(const std::function<void()>& loseTheStore) const {
        // An exit status of its own. A purchase that starts ends the child without the expected
        // signal, and the 3 in the failure report tells why.
        constexpr int kStartedAPurchase = 3;
        DBTools::saveToDB(DB_ID_DIAMONDS, 100);
        DBTools::purge();
        const auto pay = [&] {
            load();
            loseTheStore();
            if (Interface::startPay(toString(BuyType_DiamondPack1))) std::_Exit(kStartedAPurchase);
            HostCalls::pay(BuyType_DiamondPack1);
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(pay(), testing::KilledBySignal(SIGKILL), "");
    }
    void expectCreditedOnce() {
        expectOnePackOnAHundred();
        EXPECT_EQ(DBTools::readFromDB(DB_ID_HELD_PAYMENTS), "");
    }

    // Set in the child only: the test's own pointer stays null, and there is nothing to end before
    // the next load. It is a member because the trouble must outlast the callback that makes it.
    std::unique_ptr<StoreTrouble> trouble;
};

TEST_F(StoreLostInPlay, ToAnotherProgram) {
    payAndDie([this] {
        trouble = std::make_unique<StoreTrouble>(Trouble::HeldByAnotherProgram, folder + "Tide7DB.sqlite3");
    });
    expectCreditedOnce();
}

TEST_F(StoreLostInPlay, ToAFullDisk) {
    const SmallDisk disk(folder);
    if (!disk.mounted()) GTEST_SKIP() << "this user cannot mount a small disk";
    payAndDie([&disk] { disk.fill(); });
    // Unlike a trouble held by the child, the files that fill the disk are still there after the
    // kill.
    disk.makeRoom();
    expectCreditedOnce();
}

// The store takes the payment, then refuses its goods, which are credited in play; the next payment is put aside.
TEST_F(StoreLostInPlay, BetweenAPaymentAndItsGoods) {
    DBTools::saveToDB(DB_ID_DIAMONDS, 100);
    DBTools::purge();
    const auto payTwiceAndDie = [this] {
        load();
        // Crediting asks the host whether there is a network.
        Interface::setHost([this](const std::string& name, const std::string&) -> std::optional<std::string> {
            // Starts the trouble at the first such question only. It comes while the first payment
            // is being credited, so that payment is already stored and its goods are not.
            if (name == "getSwitchValue" && !trouble)
                trouble = std::make_unique<StoreTrouble>(Trouble::HeldByAnotherProgram, folder + "Tide7DB.sqlite3");
            return std::nullopt;
        });
        pay(BuyType_DiamondPack1);
        // This payment finds the store refusing from the start, while the one before met the
        // trouble halfway through.
        pay(BuyType_DiamondPack2);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(payTwiceAndDie(), testing::KilledBySignal(SIGKILL), "");
    load();
    EXPECT_EQ(player().diamondCount.get(), 100 + countOf(BuyType_DiamondPack1) + countOf(BuyType_DiamondPack2));
}

// The room beside the store that a payment used comes back when the store takes it, in loading too.
TEST_F(HeldPayments, FindRoomAgainWhenTheDiskFillsOnceMoreInLoading) {
    const SmallDisk disk(folder);
    if (!disk.mounted()) GTEST_SKIP() << "this user cannot mount a small disk";
    DBTools::saveToDB(DB_ID_DIAMONDS, 100);
    DBTools::purge();
    const auto onAFullDisk = [&disk] {
        load();
        disk.fill();
        // The disk is full, so this payment uses the room taken beside the store while there was
        // space.
        pay(BuyType_DiamondPack1);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(onAFullDisk(), testing::KilledBySignal(SIGKILL), "");
    disk.makeRoom();
    // As a host delivers a pending purchase at start-up.
    const auto fillingInLoading = [&disk] {
        // Answered before loading and while there is space. The disk then fills before load(), and
        // the third pack comes after it, when it needs the room that the first pack used.
        pay(BuyType_DiamondPack2);
        disk.fill();
        load();
        pay(BuyType_DiamondPack3);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(fillingInLoading(), testing::KilledBySignal(SIGKILL), "");
    disk.makeRoom();
    expectTheThreePacksOnAHundred();
}

TEST_F(HeldPayments, WithLongReceiptsOnAFullDiskAreKeptAndThePlayerToldWhenTheyNoLongerCanBe) {
    const SmallDisk disk(folder);
    if (!disk.mounted()) GTEST_SKIP() << "this user cannot mount a small disk";
    // One text for all the payments below. With 3000 letters each, they use up the room far sooner
    // than short ones would.
    const std::string order = Interface::createInterfaceJson({{"payID", "5"}, {"payType", std::string(3000, 'r')}});
    const auto toldToKeepItOpen = [this] {
        return std::ranges::any_of(
            hostCalls, [](const std::string& told) { return told.find("keep the game open") != std::string::npos; });
    };
    DBTools::saveToDB(DB_ID_DIAMONDS, 100);
    DBTools::purge();
    const auto payEightAndDie = [&] {
        load();
        disk.fill();
        for (int payment = 0; payment < 8; ++payment) call("payCallBack", order);
        // Asked in the child, as its list of host calls is lost with it. A message that came too
        // early ends it with status 1 instead of the signal.
        if (toldToKeepItOpen()) std::_Exit(1);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(payEightAndDie(), testing::KilledBySignal(SIGKILL), "");
    disk.makeRoom();
    load();
    // Eight orders with the same text are eight payments: equal arguments must not be merged into
    // one.
    EXPECT_EQ(player().diamondCount.get(), 100 + 8 * countOf(BuyType_DiamondPack1));

    disk.fill();
    // Forgets earlier messages, so that the counts below cover this full disk only.
    hostCalls.clear();
    // Pays until the player is told that no more can be kept. The limit of 100 ends the loop if
    // that message does not come.
    for (int payment = 0; payment < 100 && !toldToKeepItOpen(); ++payment) call("payCallBack", order);
    EXPECT_THAT(hostCalls, testing::Contains(HasSubstr("kept safe")).Times(1));
    EXPECT_THAT(hostCalls, testing::Contains(HasSubstr("keep the game open")).Times(1))
        << "when the room beside the store is used up";
}

// A huge sparse file of that name takes no room on the disk, nor may its holes be filled when the disk is full; an
// empty folder of that name is no room either.
TEST_F(HeldPayments, InPlaceOfASparseFileOrAFolderAreKeptOnAFullDisk) {
    using PutInPlace = std::function<void(const std::string&)>;
    // Gives the path a length of 200 GiB with hardly a block behind it, so its size says nothing
    // about the room it holds.
    const PutInPlace sparse = [](const std::string& path) {
        files::write(path, "");
        std::filesystem::resize_file(path, std::uintmax_t{200} << 30);
    };
    const PutInPlace folderOf = [](const std::string& path) { std::filesystem::create_directory(path); };
    // Both are declared as PutInPlace because two lambdas differ in type and could not share this
    // list.
    for (const PutInPlace& putInPlace : {sparse, folderOf}) {
        // A new disk in each round, gone at the round's end, so the folder does not meet the
        // leftovers of the sparse file.
        const SmallDisk disk(folder, "2m");
        if (!disk.mounted()) GTEST_SKIP() << "this user cannot mount a small disk";
        DBTools::saveToDB(DB_ID_DIAMONDS, 100);
        DBTools::purge();
        // Both names are taken, the list's and the room's, so neither can be used as it is found.
        for (const std::string name : {"held-payments", "held-payments.room"}) putInPlace(folder + name);
        const auto payThreeAndDie = [&disk] {
            load();
            disk.fill();
            for (const int pack : {BuyType_DiamondPack1, BuyType_DiamondPack2, BuyType_DiamondPack3}) pay(pack);
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(payThreeAndDie(), testing::KilledBySignal(SIGKILL), "");
        disk.makeRoom();
        expectTheThreePacksOnAHundred();
        DBTools::purge();
    }
}

// Neither stops the game in open(), nor leads its writes out of the save folder.
TEST_F(HeldPayments, AFifoOrALinkInTheirPlaceIsNoList) {
    const std::string outside = folder + "outside/";
    std::filesystem::create_directory(outside);
    for (const std::string name : {"held-payments", "held-payments.room"}) {
        // The targets do not exist, so a write that followed a link would create a file in the
        // outside folder, which must still be empty after the payment.
        std::filesystem::create_symlink(outside + name, folder + name);
    }
    DBTools::saveToDB(DB_ID_DIAMONDS, 100);
    DBTools::purge();
    StoreTrouble trouble(Trouble::HeldByAnotherProgram, folder + "Tide7DB.sqlite3");
    payAndDie();
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    trouble.end();
    expectCreditedOnce();

    std::remove((folder + "held-payments").c_str());
    // The name must be free for this, hence the removal just before.
    ASSERT_EQ(mkfifo((folder + "held-payments").c_str(), 0600), 0);
    const auto payBesideAFifo = [this] {
        // Opening a fifo can block until its other end is opened. The alarm then ends the child by
        // a signal, and the test fails instead of hanging.
        alarm(20);
        StoreTrouble again(Trouble::HeldByAnotherProgram, folder + "Tide7DB.sqlite3");
        load();
        HostCalls::pay(BuyType_DiamondPack1);
        // Status 0 only if a regular file has taken the fifo's place.
        std::_Exit(std::filesystem::is_regular_file(folder + "held-payments") ? 0 : 1);
    };
    EXPECT_EXIT(payBesideAFifo(), testing::ExitedWithCode(0), "");
}

// Older versions held payments as a list of their orders in the store, and beside it as a list that counts only while
// the store's count of payments credited is still its "after". After the upgrade each is credited once, also when the
// first launch finds the store held by another program and is killed.
TEST_F(HeldPayments, OfAnOlderVersionAreCreditedOnceAfterTheUpgrade) {
    // An entry is the text of an order, itself JSON, inside a JSON string, hence the escaped
    // quotes.
    const std::string five = R"("{\"payID\": \"5\"}")";
    const std::string six = R"("{\"payID\": \"6\"}")";
    struct Case {
        std::string row;
        std::string aside;
        std::vector<BuyType> credited;
    };
    // The store's count is set to 3 below. A list beside it with "after" 3 therefore counts, and
    // one with 2 does not, so its pack 6 is left out of the last case. In the third case pack 5
    // stands in both places and is due once: 100 plus one count of each pack, not two of the
    // first.
    const Case cases[] = {
        {"[" + five + "]", "", {BuyType_DiamondPack1}},
        {"", R"({"after": 3, "payments": [)" + five + "," + six + "]}", {BuyType_DiamondPack1, BuyType_DiamondPack2}},
        {"[" + five + "]",
         R"({"after": 3, "payments": [)" + five + "," + six + "]}",
         {BuyType_DiamondPack1, BuyType_DiamondPack2}},
        {"[" + five + "]", R"({"after": 2, "payments": [)" + six + "]}", {BuyType_DiamondPack1}},
    };
    for (const Case& older : cases) {
        for (const bool heldAtFirst : {false, true}) {
            SCOPED_TRACE(older.row + " beside " + older.aside + (heldAtFirst ? ", held at first" : ""));
            DBTools::purge();
            // Each of the eight rounds starts from an empty folder, so no list or balance carries
            // over.
            std::filesystem::remove_all(folder);
            std::filesystem::create_directory(folder);
            DBTools::writeWhole([&] {
                DBTools::saveToDB(DB_ID_DIAMONDS, 100);
                DBTools::saveToDB(DB_ID_HELD_PAYMENTS, older.row);
                DBTools::saveToDB(DB_ID_PAYMENTS_CREDITED, 3);
            });
            DBTools::purge();
            if (!older.aside.empty()) files::write(folder + "held-payments", older.aside + '\0');
            // The first launch meets the lists with the store locked and dies. It must neither
            // lose them nor leave them to be credited twice.
            if (heldAtFirst) {
                const auto meetThemAndDie = [this] {
                    StoreTrouble trouble(Trouble::HeldByAnotherProgram, folder + "Tide7DB.sqlite3");
                    load();
                    std::raise(SIGKILL);
                };
                EXPECT_EXIT(meetThemAndDie(), testing::KilledBySignal(SIGKILL), "");
            }
            // The first launch credits. The second must find the same balance, which shows that
            // the lists were spent.
            for (int launch = 0; launch < 2; ++launch) {
                load();
                int diamonds = 100;
                for (const BuyType pack : older.credited) diamonds += countOf(pack);
                EXPECT_EQ(player().diamondCount.get(), diamonds) << "launch " << launch;
                DBTools::purge();
            }
            EXPECT_EQ(heldPaymentsFile::read(), "");
        }
    }
}

// Whatever the count of payments credited reads, crediting one more neither overflows it nor leaves its range.
TEST_F(HostCalls, AHostileCountOfPaymentsCreditedStaysInRange) {
    // Not reset between rounds: they share one save, so after the third count the balance is three
    // packs.
    int diamonds = 0;
    // The first is the largest 64-bit number, to which one more cannot be added. The next two lie
    // beyond that range, and the last two are no count at all.
    for (const char* count : {"9223372036854775807", "1e20", "99999999999999999999", "-5", "x"}) {
        DBTools::saveToDB(DB_ID_PAYMENTS_CREDITED, count);
        DBTools::purge();
        load();
        pay(BuyType_DiamondPack1);
        diamonds += countOf(BuyType_DiamondPack1);
        EXPECT_EQ(player().diamondCount.get(), diamonds) << count;
        const std::int64_t stored = toInt64(DBTools::readFromDB(DB_ID_PAYMENTS_CREDITED));
        EXPECT_TRUE(stored >= 1 && stored <= 1'000'000'000'000'000) << count << " became " << stored;
        DBTools::purge();
    }
}

TEST_F(HostCalls, APaymentHeldAcrossAKillKeepsItsWholeArgument) {
    DBTools::saveToDB(DB_ID_DIAMONDS, 100);
    DBTools::purge();
    // A payment service may report a long receipt with the purchase.
    const std::string order = Interface::createInterfaceJson({{"payID", "5"}, {"payType", std::string(3000, 'r')}});
    // Pays without loading, so the argument has to be kept until a later launch. Cut short, it
    // would lack its closing quote and brace and no longer be valid JSON.
    const auto payAndDie = [&order] {
        call("payCallBack", order);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(payAndDie(), testing::KilledBySignal(SIGKILL), "");
    load();
    EXPECT_EQ(player().diamondCount.get(), 100 + countOf(BuyType_DiamondPack1));
}

TEST_F(HostCalls, APurchaseHeldInLoadingWaitsForAStoreThatCanKeepIt) {
    DBTools::saveToDB(DB_ID_DIAMONDS, 100);
    pay(BuyType_DiamondPack1);
    DBTools::purge();
    {
        // The trouble lasts as long as this block, and load() meets it with the purchase already
        // held.
        StoreTrouble full(Trouble::FullDisk, folder + "Tide7DB.sqlite3");
        load();
        EXPECT_EQ(player().diamondCount.get(), 100);
        EXPECT_THAT(hostCalls, testing::Contains(HasSubstr("kept safe")));
    }
    DBTools::commit();
    EXPECT_EQ(player().diamondCount.get(), 100 + countOf(BuyType_DiamondPack1));
    // A second commit must not credit the purchase again: the row below still shows one pack.
    DBTools::commit();
    DBTools::purge();
    EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), toString(100 + countOf(BuyType_DiamondPack1)));
}

TEST_F(HostCalls, TheLoginAwardDoesNotSaveTheSirenGamesPlayCoins) {
    DBTools::saveToDB(DB_ID_COINS, 70);
    load();
    SmallGame::getInstance()->setGameMode(GameMode_Siren);
    // Coins of the Siren game, not the player's own. Saving them with the award would store
    // 1005000 instead of 70 + 5000.
    player().goldCount = 1'000'000;
    call("upLoginStatus", "1");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "5070");
}

// The award comes with a login, not from play: the usage log's exit record finds it in the balance alone.
TEST_F(HostCalls, TheLoginAwardIsNoCoinsWon) {
    DBTools::saveToDB(DB_ID_COINS, 70);
    load();
    call("upLoginStatus", "1");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "5070");
    ConnectUtil::instance()->sendActionLogMsg(actionLogDomain::Action_Type_Exit, true);
    std::vector<std::string> columns;
    GameTools::split(ConnectUtil::instance()->logDomain.directGetDomainStr(), ',', columns);
    // The balance includes the award, while the two columns checked next must stay at 0. at()
    // makes a record with too few columns throw.
    EXPECT_EQ(columns.at(40), "5070");
    EXPECT_EQ(columns.at(43), "0");
    EXPECT_EQ(columns.at(44), "0");
}

TEST_F(HostCalls, AKillRightAfterAPaymentInBattleKeepsTheGoods) {
    const auto payAndDie = [] {
        load();
        // Begun and not committed by the test, as in battle. The payment has to reach the store by
        // itself, or the kill would take it back.
        DBTools::begin();
        pay(BuyType_SmallGift);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(payAndDie(), testing::KilledBySignal(SIGKILL), "");
    // The goods of the small gift on an empty save: 28888 coins, one bait and the mark of a paying
    // user.
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "28888");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_BAIT), "1");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_PAID_USER), "1");
}

TEST_F(HostCalls, AKillBetweenAChargeInBattleAndItsGoodsKeepsTheDiamonds) {
    const auto chargeAndDie = [] {
        DBTools::saveToDB(DB_ID_DIAMONDS, 50);
        load();
        DBTools::begin();
        // Leaves 40 diamonds in memory. The kill comes before a commit of what begin() started, so
        // the store must still say 50: the charge may not be stored without its goods.
        global().getAward(AwardType_Diamond, -10);
        ConnectUtil::instance()->sendActionLog_payComplete(1, "", actionLogDomain::Money_Type_Diamond, "10", 1);
        global().getAward(AwardType_Bait, 1);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(chargeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), "50");
}

TEST_F(HostCalls, ASubmittedPaymentClosesTheGiftDialog) {
    load();
    global().currentLayer = scene.get();
    global().giftDialogOpen = true;
    // A bare node with the dialog's tag stands in for the dialog. Both the node and the flag have
    // to be cleared.
    scene->add(Node::create()).tag(kTagGiftDialog);
    call("submitPay", "5");
    EXPECT_EQ(scene->childByTag(kTagGiftDialog), nullptr);
    EXPECT_FALSE(global().giftDialogOpen);
}

TEST_F(HostCalls, TheHostMayHaveTheGoodsListReadAgain) {
    load();
    // Prepared after load(), which has already read the list once, so the new count and price can
    // come only from the call below.
    answers["getGoodsInfo"] = R"({"0": {"goodsNum": "777", "feeOrder": "1", "goodsPriceName": "9 kr"}})";
    EXPECT_EQ(call("sendGoodsInfo"), "1");
    EXPECT_EQ(countOf(1), 777);
    EXPECT_EQ(ShopManager::instance()->getShopDomainByPayId(1)->price, "9 kr");
}

TEST_F(HostCalls, AdvertsAreRecordedOnTheirChannelOnly) {
    load();
    const std::string advert = R"({"pos": 3, "times": 2})";
    EXPECT_EQ(call("OpenAdv", advert), "-1");
    global().channel = "pelora_dz";
    EXPECT_EQ(call("OpenAdv", advert), "");
    // One record after two calls: the one refused before the channel was set left nothing behind.
    EXPECT_EQ(ConnectUtil::instance()->jsonCount, 1);
    EXPECT_THAT(ConnectUtil::instance()->jsonStr, HasSubstr(",2,,,,,,,,24,|"));
}

}  // namespace
}  // namespace tide7
