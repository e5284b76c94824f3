// Buys everything that the catalogue sells. The game is killed after each visit and launched again on the same save.

#include <csignal>
#include <filesystem>
#include <iostream>

#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/MapScene/MapLayer.h"
#include "Scene/PetScene/PetManager.h"
#include "tests/Classes/Scene/ShopScene/ShopTest.h"
#include "util/DBTools.h"

namespace tide7 {
namespace {

using enum ShelfAction;

// What there is none of is left out.
using Goods = std::map<std::string, std::int64_t>;

// One thing to buy: its row in the sheet, its price and what the player's holdings must gain. For
// money the price is 0 and unused, since the payment is reported by the host.
struct Offer {
    int id;
    // In the visit's currency, unless that is money.
    int price;
    Goods goods;
};

// Purchases made within one launch of the game, from one sheet and in one currency.
struct Visit {
    ShopSheet sheet;
    ShelfAction currency;
    std::vector<Offer> offers;
};

// Written into the save before the first visit. Upgrades are counted from here, so five of them on
// top of 4 give "upgrade" 5.
constexpr int kCannonAtStart = 4;

// Adds the amounts name by name and then drops the zeros. Without that, a map holding {"coins", 0}
// would differ from one without coins, and the comparisons with holdings() would fail.
Goods operator+(Goods sum, const Goods& more) {
    for (const auto& [name, amount] : more) sum[name] += amount;
    std::erase_if(sum, [](const auto& entry) { return entry.second == 0; });
    return sum;
}

Goods coins(std::int64_t amount) {
    return {{"coins", amount}};
}
Goods diamonds(std::int64_t amount) {
    return {{"diamonds", amount}};
}
Goods props(int each) {
    return {{"star", each}, {"seahorse", each}, {"conch", each}, {"clock", each}, {"bait", each}};
}
Goods one(const std::string& name) {
    return {{name, 1}};
}

// Takes stock of what the running game holds. Ownership flags count as 0 or 1, so a fish, pet or
// ground can be listed only once within one test: a second purchase would make 2 expected where 1
// is found.
Goods holdings() {
    const auto& me = player();
    Goods held{{"star", me.starCount},
               {"seahorse", me.seaHorseCount},
               {"conch", me.conch},
               {"clock", me.clockCount},
               {"bait", me.baitCount},
               {"ground 0", me.mapUnlock},
               {"upgrade", me.unlockedCannon - kCannonAtStart},
               {"cannon seconds", static_cast<int>(global().speCannonBank)},
               {"points spent", ShopLayer::getExchangedAchievepoint()},
               {"penguin", PetManager::instance()->isOwnPetByType(PetType_Penguin)},
               {"cat", PetManager::instance()->isOwnPetByType(PetType_Cat)}};
    for (const int kind : {30, 7, 14, 18, 26})
        held["fish " + toString(kind)] = FishSelectManager::instance()->isBuy(kind);
    for (int ground = mapType_Newf; ground < kGrounds; ++ground) {
        // The list begins with mapType_Newf, so the ground's number is shifted down to an index.
        // Ground 0 has a field of its own above.
        held["ground " + toString(ground)] = me.mapUnlockList[ground - mapType_Newf];
    }
    // The additions also drop the zero entries collected so far.
    return held + coins(me.goldCount) + diamonds(me.diamondCount);
}

// Coins and diamonds are made to be just enough, so none are left.
Goods afterBuying(Goods held, const Offer& offer, ShelfAction currency) {
    if (currency == Coins) held.erase("coins");
    if (currency == Diamonds) held.erase("diamonds");
    // Spent points pile up and are not taken from a balance: 100 for the penguin and 200 for the
    // cat make 300. A purchase for money takes nothing away.
    if (currency == AchievePoints) held["points spent"] += offer.price;
    return held + offer.goods;
}

// Runs each test once per edition, named by the channel in the parameter. Purchases are made in
// child processes that share one save folder with the test, while the test itself only works out
// what should be there. A purchase that was held in memory and not written would therefore be
// missing at the next launch.
class Catalogue : public ShopTest, public testing::WithParamInterface<const char*> {
protected:
    // Replaces the inherited SetUp, so no game starts here. mkdtemp writes the real name over the
    // X's in saveFolder, which makes a new folder for each test.
    void SetUp() override { ASSERT_TRUE(mkdtemp(saveFolder.data())); }

    void TearDown() override {
        ShopTest::TearDown();
        // The game must be gone before its save folder is deleted.
        driver.reset();
        std::filesystem::remove_all(saveFolder);
    }

    // One side is made a string, because comparing two char pointers would compare addresses and
    // not the text.
    static bool overseas() { return GetParam() == std::string("pelora"); }
    template <class T>
    static T byEdition(T atHome, T abroad) {
        return overseas() ? abroad : atHome;
    }

    void buyAll(const std::vector<Visit>& visits) {
        // Starts the save with no coins, diamonds or props, so that holdings() is empty before the
        // first purchase.
        std::string rows =
            formatText("--row 301=70 --row 304=0 --row 306=0 --row %d=%d", DB_ID_CANNON_UNLOCKED, kCannonAtStart);
        for (int prop = 700; prop <= 704; ++prop) rows += formatText(" --row %d=0", prop);
        Goods expected;
        for (const Visit& visit : visits) {
            // The visit must end by SIGKILL. That gives the game no chance to save on its way out,
            // so only what was written at the purchase survives.
            ASSERT_EXIT(buyAndDie(visit, expected, rows), testing::KilledBySignal(SIGKILL), "");
            // The starting rows go in once. Given again, they would wipe out what the earlier
            // visits bought.
            rows.clear();
            // The child's copy of expected is lost with its process, so the same sum is done again
            // here.
            for (const Offer& offer : visit.offers) expected = afterBuying(expected, offer, visit.currency);
        }
        // The last visit has no successor to check its save, so the test launches the game itself.
        relaunch(expected, rows);
    }

private:
    void relaunch(const Goods& expected, const std::string& rows) {
        open(formatText("--channel %s --save-dir %s %s", GetParam(), saveFolder, rows));
        EXPECT_EQ(holdings(), expected) << "after a launch";
    }

    // In a process of its own, whose failures reach the test through its error output.
    void buyAndDie(const Visit& visit, Goods expected, const std::string& rows) {
        relaunch(expected, rows);
        // Fishing grounds are sold on the map and not in the shop.
        if (visit.sheet == ShopSheet_Fishery) LayoutBuilderUtil::replaceScene(LAYOUT_ID_MAP);
        driver->step(2);
        for (const Offer& offer : visit.offers) {
            SCOPED_TRACE(offer.id);
            const shopDomain& goods = row(visit.sheet, offer.id);
            if (visit.currency == Money) {
                buyForMoney(goods);
            } else {
                buyInGame(goods, visit.currency, offer.price);
            }
            // A purchase shows a dialog exactly when its row has a tip.
            EXPECT_EQ(closeDialogs(), !goods.tip.empty());
            expected = afterBuying(expected, offer, visit.currency);
            EXPECT_EQ(holdings(), expected);
        }
        // Called by hand, since the kill that follows would skip the checks made there.
        ShopTest::TearDown();
        // After a failure the process is not killed, so the death test fails, and the failures are
        // printed below for the test to show.
        if (!HasFailure()) std::raise(SIGKILL);
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int part = 0; part < result.total_part_count(); ++part) std::cerr << result.GetTestPartResult(part);
    }

    // Cancelled first. Gifts and upgrades have no shelf.
    void buyForMoney(const shopDomain& goods) {
        const Goods before = holdings();
        if (goods.image.empty()) {
            ShopManager::startPay(goods);
        } else {
            press(goods, goods.kind == ShopSheet_Cannon ? Money : Select);
        }
        EXPECT_TRUE(driver->hostWasCalled("startPay", toString(goods.value)));
        // Going back cancels the payment, which must leave the holdings as they were.
        EXPECT_TRUE(play("wait 0.1\nback\nwait 0.1"));
        EXPECT_EQ(holdings(), before);

        pay(goods.value);
        EXPECT_TRUE(showsText(formatText(goods.tip, goods.count)));
        if (goods.desc.empty()) return;
        // Where there is a description, it must begin with the number of coins really added: a
        // gain of 3800 needs a text that starts with 3800.
        EXPECT_THAT(goods.desc, testing::StartsWith(toString(player().goldCount - before.at("coins"))));
    }

    // With too little first.
    void buyInGame(const shopDomain& goods, ShelfAction currency, int price) {
        // Offer 103 costs 50 diamonds, so it is first tried with 49. Points are left out, because
        // they come in whole achievements and cannot be set to one short.
        if (currency != AchievePoints) provide(currency, price - 1);
        const Goods before = holdings();
        order(goods, currency);
        EXPECT_TRUE(closeDialogs());
        EXPECT_EQ(holdings(), before);

        provide(currency, price);
        order(goods, currency);
        EXPECT_TRUE(showsText(formatText(goods.tip, 1)));
        if (goods.kind == ShopSheet_Fish || goods.kind == ShopSheet_Pet) {
            // Fish and pets are sold once, so their button has to go.
            EXPECT_EQ(button(goods, currency), nullptr);
        }
    }

    void order(const shopDomain& goods, ShelfAction currency) {
        if (goods.kind != ShopSheet_Fishery) return press(goods, currency);
        findNode<MapLayer>()->unlockMapWithDaimond(static_cast<mapType_>(goods.value),
                                                   dynamic_cast<MenuItem*>(findNode("btn_ClickMapCallBack")));
    }

    void provide(ShelfAction currency, int amount) {
        // Awards only the difference, which brings the balance to exactly the amount: from 49 to
        // 50 is an award of 1. The purchase then leaves nothing, as afterBuying expects.
        if (currency == Coins) return global().getAward(AwardType_Coin, amount - static_cast<int>(player().goldCount));
        if (currency == Diamonds) return global().getAward(AwardType_Diamond, amount - player().diamondCount);

        AchieveManager& achievements = *AchieveManager::instance();
        // The total does not shrink when points are spent, so the spent ones are added. After the
        // penguin for 100, the cat for 200 needs a total of 300.
        const int needed = ShopLayer::getExchangedAchievepoint() + amount;
        for (int id = 0; id < 10000 && achievements.getTotalCompleteAchievePoint() < needed; ++id) {
            // Not every id has an achievement, so the gaps are skipped.
            if (achievements.getAchieveByID(id)) achievements.completeAchieve(id);
        }
        // The shop is opened again so that it takes up the new total.
        reopen();
    }

    // mkdtemp needs the six X's at the end of the name.
    std::string saveFolder = (std::filesystem::temp_directory_path() / "tide7-shop-XXXXXX").string();
};

// clang-format off

TEST_P(Catalogue, SellsForDiamonds) {
    // What one visit buys is still expected in the next. After the first, each prop stands at 2,
    // one from the bundle and one bought singly.
    buyAll({
        {ShopSheet_Prop, Diamonds, {{103, 50, props(1)}, {100, 20, one("star")}, {101, 15, one("seahorse")},
                                    {102, 15, one("conch")}, {104, 10, one("clock")}, {105, 10, one("bait")}}},
        {ShopSheet_Fish, Diamonds, {{200, 400, one("fish 30")}, {201, 100, one("fish 7")}, {202, 160, one("fish 14")},
                                    {203, 190, one("fish 18")}, {204, 280, one("fish 26")}}},
        {ShopSheet_Pet, Diamonds, {{500, 100, one("penguin")}, {501, 300, one("cat")}}},
        {ShopSheet_Fishery, Diamonds, {{400, 100, one("ground 0")}, {404, 100, one("ground 4")},
                                       {405, 100, one("ground 5")}, {406, 200, one("ground 6")},
                                       {407, 100, one("ground 7")}, {408, 100, one("ground 8")}}},
    });
}

TEST_P(Catalogue, SellsForCoinsAndPoints) {
    // The same fish and pets as for diamonds, which works because each test has its own save.
    buyAll({
        {ShopSheet_Fish, Coins, {{200, 1200000, one("fish 30")}, {201, 300000, one("fish 7")},
                                 {202, 500000, one("fish 14")}, {203, 600000, one("fish 18")},
                                 {204, 850000, one("fish 26")}}},
        {ShopSheet_Pet, AchievePoints, {{500, 100, one("penguin")}, {501, 200, one("cat")}}},
    });
}

TEST_P(Catalogue, SellsForMoney) {
    // Gifts 1 and 5 hold the same goods, and both add up in the expected holdings.
    const Goods luckyBag = coins(1000) + diamonds(5) + one("clock");
    // Amounts that differ by edition go through byEdition, the one for "qv" first. Money takes
    // nothing from the holdings, so coins and diamonds grow through all four visits.
    buyAll({
        {ShopSheet_Coin, Money, {
            {1, 0, coins(byEdition(3800, 10000))},    {2, 0, coins(byEdition(10000, 25000))},
            {3, 0, coins(byEdition(18000, 70000))},   {4, 0, coins(byEdition(50000, 110000))},
            {5, 0, coins(byEdition(160000, 280000))}, {6, 0, coins(byEdition(250000, 400000))}}},
        {ShopSheet_Diamond, Money, {
            {7, 0, diamonds(byEdition(20, 60))},     {8, 0, diamonds(byEdition(50, 150))},
            {9, 0, diamonds(byEdition(80, 390))},    {10, 0, diamonds(byEdition(200, 550))},
            {11, 0, diamonds(byEdition(660, 1100))}, {12, 0, diamonds(byEdition(990, 2500))}}},
        {ShopSheet_Cannon, Money, {
            {300, 0, coins(28888) + props(1)},
            {301, 0, coins(68888) + diamonds(66) + props(3)},
            {302, 0, coins(388888) + diamonds(88) + props(5)},
            {303, 0, one("upgrade")}, {304, 0, one("upgrade")}, {305, 0, one("upgrade")},
            {306, 0, one("upgrade")}, {307, 0, one("upgrade")}}},
        {ShopSheet_Gift, Money, {
            {1, 0, luckyBag},
            {2, 0, coins(50000) + byEdition(one("penguin"), diamonds(60)) + one("fish 30") + props(5)},
            {3, 0, coins(byEdition(50000, 45000)) + diamonds(50) + props(2) + Goods{{"cannon seconds", 900}}},
            {5, 0, luckyBag},
            {6, 0, coins(88888) + diamonds(88) + Goods{{"conch", 8}, {"clock", 8}, {"bait", 8}}},
            {7, 0, coins(50000) + props(5)},
            {8, 0, coins(15000) + props(1)},
            {9, 0, coins(50000) + Goods{{"star", 3}}}}},
    });
}

// clang-format on

INSTANTIATE_TEST_SUITE_P(Editions, Catalogue, testing::Values("qv", "pelora"),
                         [](const auto& edition) { return edition.param; });

}  // namespace
}  // namespace tide7
