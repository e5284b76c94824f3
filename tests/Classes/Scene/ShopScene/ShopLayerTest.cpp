#include "Scene/ShopScene/ShopLayer.h"

#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/PetScene/PetManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/driver/GameTest.h"
#include "util/Global.h"
#include "widgets/DialogLayer.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

using enum ShelfAction;

class ShopTest : public GameTest {
protected:
    void open(const std::string& options) {
        launch("--row 1301=1 " + options);
        ASSERT_TRUE(play("until MainMenuLayer 30"));
        reopen();
    }

    void reopen() {
        LayoutBuilderUtil::replaceScene(LAYOUT_ID_SHOP);
        driver->step(2);
        shop = findNode<ShopLayer>();
        ASSERT_NE(shop, nullptr);
        closeDialogs();
    }

    // Answers whether there was one.
    bool closeDialogs() {
        Node* dialog = findNode<DialogLayer>();
        if (!dialog) dialog = findNode("ServiceLayer");
        if (!dialog) return false;
        dialog->removeFromParent();
        closeDialogs();
        return true;
    }

    static const shopDomain& row(ShopSheet kind, int id) { return ShopManager::instance()->sheetOf(kind).at(id); }

    // Turns to the row's page. Null when the button is not shown.
    MenuItem* button(const shopDomain& goods, ShelfAction action) {
        shop->setShowPage(static_cast<ShopLayer::ShopCB_Page>(goods.kind << ShelfTag::kKindShift));
        for (Node* node : findNodes("shopFunc")) {
            if (node->tag() == ShelfTag::of(goods, action)) return dynamic_cast<MenuItem*>(node);
        }
        return nullptr;
    }

    void press(const shopDomain& goods, ShelfAction action) {
        MenuItem* item = button(goods, action);
        ASSERT_NE(item, nullptr);
        item->activate();
    }

    std::int64_t saved(int id) { return toInt64(driver->row(id).value_or("0")); }
    // Seahorses, conches, stars, bait and clocks.
    std::vector<std::int64_t> savedProps() { return {saved(700), saved(701), saved(702), saved(703), saved(704)}; }

    void pay(int payId) {
        driver->call("payCallBack", formatText(R"({"payID":"%d","payType":"test"})", payId));
        driver->step();
    }

    static bool owns(const shopDomain& goods) {
        return goods.kind == ShopSheet_Fish ? FishSelectManager::instance()->isBuy(goods.value)
                                            : PetManager::instance()->isOwnPetByType(static_cast<PetType>(goods.value));
    }

    // With one too few, and then with just enough.
    void buyWithBalance(const shopDomain& goods, ShelfAction currency) {
        SCOPED_TRACE(goods.id);
        const bool coins = currency == Coins;
        const int balanceRow = coins ? 304 : 306;
        const int price = coins ? goods.coinPrice : goods.diamondPrice;
        const AwardType money = coins ? AwardType_Coin : AwardType_Diamond;
        global().getAward(money, price - 1 -
                                     static_cast<int>(coins ? std::int64_t{player().goldCount}
                                                            : std::int64_t{player().diamondCount}));
        const auto props = savedProps();

        press(goods, currency);
        EXPECT_TRUE(closeDialogs());
        EXPECT_EQ(saved(balanceRow), price - 1);
        EXPECT_EQ(savedProps(), props);
        EXPECT_TRUE(goods.kind == ShopSheet_Prop || !owns(goods));

        global().getAward(money, 1);
        press(goods, currency);
        EXPECT_TRUE(showsText(formatText(goods.tip, 1)));
        closeDialogs();
        EXPECT_EQ(saved(balanceRow), 0);
        if (goods.kind == ShopSheet_Prop) return;
        EXPECT_TRUE(owns(goods));
        EXPECT_EQ(button(goods, currency), nullptr);
    }

    ShopLayer* shop = nullptr;
};

class ShopEditionTest : public ShopTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { open(std::string("--row 301=70 --channel ") + GetParam()); }
    static std::vector<const shopDomain*> rows(ShopSheet kind) { return ShopManager::instance()->inShelfOrder(kind); }
};

TEST_P(ShopEditionTest, SellsPropsFishAndPetsForDiamonds) {
    const std::map<int, std::vector<std::int64_t>> gains = {{103, {1, 1, 1, 1, 1}}, {100, {0, 0, 1, 0, 0}},
                                                            {101, {1, 0, 0, 0, 0}}, {102, {0, 1, 0, 0, 0}},
                                                            {104, {0, 0, 0, 0, 1}}, {105, {0, 0, 0, 1, 0}}};
    // A count is only saved once it has changed.
    buyWithBalance(row(ShopSheet_Prop, 103), Diamonds);
    for (const auto& [id, gain] : gains) {
        auto expected = savedProps();
        std::ranges::transform(expected, gain, expected.begin(), std::plus());
        buyWithBalance(row(ShopSheet_Prop, id), Diamonds);
        EXPECT_EQ(savedProps(), expected) << id;
    }
    for (const ShopSheet kind : {ShopSheet_Fish, ShopSheet_Pet}) {
        for (const shopDomain* goods : rows(kind)) buyWithBalance(*goods, Diamonds);
    }
    reopen();
    EXPECT_EQ(button(row(ShopSheet_Fish, 201), Diamonds), nullptr);
}

TEST_P(ShopEditionTest, SellsFishForCoins) {
    for (const shopDomain* goods : rows(ShopSheet_Fish)) buyWithBalance(*goods, Coins);
}

TEST_P(ShopEditionTest, SellsPetsForThePointsThatAreLeft) {
    AchieveManager& achievements = *AchieveManager::instance();
    int nextAchievement = 0;
    for (const shopDomain* pet : rows(ShopSheet_Pet)) {
        ASSERT_LT(shop->getRemainAchievepoint(), pet->achievePrice);
        press(*pet, AchievePoints);
        EXPECT_FALSE(owns(*pet));
        while (achievements.getTotalCompleteAchievePoint() - ShopLayer::getExchangedAchievepoint() <
               pet->achievePrice) {
            ASSERT_LT(++nextAchievement, 10000);
            if (achievements.getAchieveByID(nextAchievement)) achievements.completeAchieve(nextAchievement);
        }
        reopen();
        const int points = shop->getRemainAchievepoint();
        press(*pet, AchievePoints);
        EXPECT_TRUE(owns(*pet));
        EXPECT_EQ(shop->getRemainAchievepoint(), points - pet->achievePrice);
    }
}

TEST_P(ShopEditionTest, CreditsMoneyGoodsOnlyWhenThePaymentIsReported) {
    for (const ShopSheet kind : {ShopSheet_Coin, ShopSheet_Diamond, ShopSheet_Cannon}) {
        for (const shopDomain* goods : rows(kind)) {
            if (goods->image.empty()) continue;
            SCOPED_TRACE(goods->id);
            const std::int64_t coins = player().goldCount;
            const int diamonds = player().diamondCount;
            press(*goods, kind == ShopSheet_Cannon ? Money : Select);
            EXPECT_TRUE(driver->hostWasCalled("startPay", toString(goods->value)));
            ASSERT_TRUE(play("wait 0.1\nback\nwait 0.1"));
            EXPECT_EQ(player().goldCount, coins);
            EXPECT_EQ(player().diamondCount, diamonds);

            pay(goods->value);
            EXPECT_TRUE(showsText(formatText(goods->tip, goods->count)));
            closeDialogs();
            if (kind == ShopSheet_Diamond) {
                EXPECT_EQ(saved(306), diamonds + goods->count);
            } else if (kind == ShopSheet_Coin) {
                EXPECT_EQ(saved(304), coins + goods->count);
            } else {
                EXPECT_THAT(goods->desc, testing::StartsWith(toString(saved(304) - coins)));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ShopEditionTest, testing::Values("qv", "pelora"),
                         [](const auto& edition) { return edition.param; });

TEST_F(ShopTest, DoesNotChargeForWhatAPackHasJustBrought) {
    open("--channel qv --row 306=1000");
    const RefPtr<MenuItem> mermaid = button(row(ShopSheet_Fish, 200), Diamonds);
    const RefPtr<MenuItem> penguin = button(row(ShopSheet_Pet, 500), Diamonds);
    pay(BuyType_BinfenGift);
    EXPECT_EQ(button(row(ShopSheet_Fish, 200), Diamonds), nullptr);
    EXPECT_EQ(button(row(ShopSheet_Pet, 500), Diamonds), nullptr);
    shop->shopFunc(mermaid);
    shop->shopFunc(penguin);
    EXPECT_EQ(player().diamondCount, 1000);
}

TEST_F(ShopTest, LocksTheCoinPriceOfAFishBelowItsLevel) {
    open("--row 301=69");
    EXPECT_FALSE(button(row(ShopSheet_Fish, 204), Coins)->isEnabled());
    EXPECT_TRUE(button(row(ShopSheet_Fish, 204), Diamonds)->isEnabled());
    EXPECT_TRUE(button(row(ShopSheet_Fish, 203), Coins)->isEnabled());
}

TEST_F(ShopTest, LeavesOutDearPacksWithoutTheWallet) {
    open("--channel qv --switch isShowAliPay=0");
    EXPECT_NE(button(row(ShopSheet_Coin, 4), Select), nullptr);
    EXPECT_EQ(button(row(ShopSheet_Coin, 5), Select), nullptr);
    EXPECT_EQ(button(row(ShopSheet_Diamond, 12), Select), nullptr);
}

TEST_F(ShopTest, PutsOpenPacksFirstInMalaysia) {
    open("--channel pelora_dz --switch isMalaysia=1 --switch isCentiliShow=0");
    const Point first = centerOf(button(row(ShopSheet_Coin, 5), Select));
    EXPECT_EQ(centerOf(button(row(ShopSheet_Coin, 4), Select)).x, first.x);
    EXPECT_GT(centerOf(button(row(ShopSheet_Coin, 6), Select)).x, first.x);
    EXPECT_EQ(findNodes("shopFunc").size(), 3u);
    EXPECT_EQ(button(row(ShopSheet_Cannon, 300), Select), nullptr);
    EXPECT_TRUE(showsText("68888 coins, 28 diamonds"));
}

TEST_F(ShopTest, TheGoodsListCannotEmptyAPaidPack) {
    open("--channel pelora");
    for (const char* amount : {"", "0", "-5", "many", "12x", "99999999999"}) {
        ShopManager::instance()->applyGoods(BuyType_CoinPack1, amount, "2.49");
        EXPECT_EQ(row(ShopSheet_Coin, 1).count, 10000) << amount;
    }
    ShopManager::instance()->applyGoods(BuyType_CoinPack1, "12000", "2.49");
    ShopManager::instance()->loadAllShopMap();
    EXPECT_EQ(row(ShopSheet_Coin, 1).count, 12000);
    EXPECT_EQ(row(ShopSheet_Coin, 1).price, "2.49");
}

}  // namespace
}  // namespace tide7
