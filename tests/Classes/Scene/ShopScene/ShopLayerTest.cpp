/*
 * Drives the shop scene as a player would, with launch options, scripted taps and direct calls,
 * and checks what the shop shows, what it asks of the host and what it charges. The ShopTest
 * fixture opens the shop and keeps the layer in `shop`, which is good until the scene is next
 * replaced, so tests that leave the shop must reopen it or look the layer up again. `button` turns
 * to a row's page before looking for its button, while `shown` looks at the page as it stands, and
 * several checks depend on that difference. The two parameterized suites at the end launch a new
 * edition for each case and compare catalogue rows and displayed prices with a table.
 */
#include "Scene/GiftScene/GiftLayer.h"
#include "Scene/ServiceScene/ServiceLayer.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/render/Label.h"
#include "tests/Classes/Scene/ShopScene/ShopTest.h"
#include "util/ConnectUtil.h"

namespace tide7 {
namespace {

using enum ShelfAction;

// Going back leaves the shop for good, so `reopen` runs at the start of each turn: it gives the
// next opener a new shop and replaces the `shop` pointer, which would otherwise still refer to the
// layer that was left.
TEST_F(ShopTest, BackLeadsToTheScreenThatOpenedIt) {
    open("--channel qv");
    const std::pair<ShopLayer::ComeFrom, std::string> screens[] = {{ShopLayer::ComeFrom_Map, "MapLayer"},
                                                                   {ShopLayer::ComeFrom_FishSelect, "FishSelectLayer"},
                                                                   {ShopLayer::ComeFrom_MainMenu, "MainMenuLayer"}};
    for (const auto& [opener, screen] : screens) {
        reopen();
        shop->setComeFrom(opener);
        EXPECT_TRUE(play("back\nuntil " + screen));
    }
}

// Here the shop is entered through the battle's own store button instead of `reopen`, so the
// fixture's `shop` pointer stays null and the layer has to be searched for. Waiting for TopLayer
// proves the battle is on screen again, and the search then proves that no shop is left over it.
TEST_F(ShopTest, BackTakesABattleBackToItAndReportsTheVisit) {
    launchToMenu("--channel qv --switch isNetwork=0");
    global().startGame(false);
    ASSERT_TRUE(play("wait 1\ntap btn_storeCallBack\nuntil ShopLayer\nwait 0.5\nback\nuntil TopLayer"));
    EXPECT_FALSE(findNode<ShopLayer>());
    // Just the end of the report is compared, so whatever was logged earlier in the session does
    // not matter, but leaving the shop has to be the last action recorded.
    EXPECT_THAT(ConnectUtil::instance()->jsonStr,
                testing::EndsWith(formatText(",%d,|", actionLogDomain::Action_Type_LeaveShop)));
}

// The cases give the order of precedence: the first-pay page wins while its flag is on, then the
// binfen page until that gift is bought, then the yangYear page if it is on, and otherwise
// nothing. The last case has the same flags as the first but another channel, and gets no gift.
TEST_F(ShopTest, OffersOneGiftOnEntryOverseas) {
    launchToMenu("--channel pelora");
    const struct {
        const char* channel;
        bool firstPayOn, binfenBought, yangYearOn;
        // Name of the node that marks the expected gift page, or null where no gift may appear.
        const char* page;
    } cases[] = {
        {"pelora", true, false, true, "firstPayBgNode"}, {"pelora", false, false, true, "festivalGiftBgNode"},
        {"pelora", false, true, true, "yangYearBgNode"}, {"pelora", false, true, false, nullptr},
        {"pelora_dz", true, false, true, nullptr},
    };
    for (const auto& [channel, firstPayOn, binfenBought, yangYearOn, page] : cases) {
        SCOPED_TRACE(page ? page : "none");
        global().channel = channel;
        global().firstPayShown = firstPayOn;
        player().binfenGift = binfenBought;
        global().yangYearShown = yangYearOn;
        // The scene is replaced directly because `reopen` would close the very dialog under test.
        // The flags above must be set before this, since the gift is chosen on entry.
        LayoutBuilderUtil::replaceScene(LAYOUT_ID_SHOP);
        driver->step(2);
        const Node* gift = findNode<ShopLayer>()->childByTag(kTagGiftDialog);
        // Presence must agree both ways: a gift where none is expected fails here just as a
        // missing one does. The next check then tells whether it is the right page.
        EXPECT_EQ(gift != nullptr, page != nullptr);
        EXPECT_TRUE(!page || findNode(page));
    }
}

// The tabs are served before every dialog, so that no touch beside them reaches the pages. A window over the shop
// is in front of them all the same: a tap where a tab lies behind it leaves the page, and the tabs work again once
// the window is closed.
TEST_F(ShopTest, AWindowOverTheShopTakesTheTapsOnTheTabs) {
    open("--channel qv");
    const struct {
        const char* name;
        std::function<Node*()> create;
        int z;
        const char* close;
    } windows[] = {
        {"message", [] { return TipLayer::createLayer(TIP_TYPE_MESSAGE, true, 0, "bought"); }, TipLayer::kZ,
         "btn_okCallBack"},
        {"gift", [] { return GiftLayer::createPage(GiftLayer::GiftType_Binfen); }, kZGiftDialog, "btn_closeCallBack"},
        {"customer service", [] { return ServiceLayer::createLayer(ServiceType_Contact, "", 0); }, 0, "okCallBack"},
    };
    const shopDomain& coins = row(ShopSheet_Coin, 1);
    const shopDomain& pet = row(ShopSheet_Pet, 500);
    for (const auto& [name, create, z, close] : windows) {
        SCOPED_TRACE(name);
        // The previous window's turn ended on the pet page, so the coin page is restored before
        // the next window covers it. Without this the checks below would begin from the wrong
        // page.
        shop->setShowPage(ShopLayer::ShopCB_Page_Coin);
        shop->addChild(create(), z);
        ASSERT_TRUE(play("wait 0.5"));
        // The tab's position is kept as a point, so that the tap lands on a place on the screen
        // and whatever is in front there receives it.
        const Point petTab = centerOf(findNode("btn_pet"));
        driver->tap(petTab);
        // `shown` is used and not `button`, because `button` would turn the page itself and hide
        // whether the tap had done so.
        EXPECT_NE(shown(coins, Select), nullptr);
        EXPECT_EQ(shown(pet, Diamonds), nullptr);

        ASSERT_TRUE(play(std::string("tap ") + close + "\nwait 0.5"));
        // A false answer means there was no dialog left to remove, so the window's own close
        // button did its work. Were one still open, this call would remove it and the failed check
        // would be the sole sign.
        EXPECT_FALSE(closeDialogs());
        driver->tap(petTab);
        EXPECT_NE(shown(pet, Diamonds), nullptr);
    }
}

// A dialog that counts the presses of its buttons, one at each of the points.
class ButtonsDialog : public DialogLayer {
public:
    // The buttons are invisible squares of 40 by 40 around the given points and share one counter,
    // so the count tells how many taps arrived but not at which button.
    explicit ButtonsDialog(const std::vector<Point>& spots) {
        for (const Point spot : spots) {
            addButton(this, MenuItem::createInvisible({40, 40}, [this] { ++presses; })).at(spot);
        }
    }

    int presses = 0;
};

// Over a tab, and over the hidden cannon tab, where the tabs' blocking layer lies.
TEST_F(ShopTest, ADialogsButtonsOverTheTabsTakeTheirTaps) {
    open("--channel qv");
    // The second point is meaningful just while the cannon tab is hidden, so the test stops here
    // if this edition shows it.
    ASSERT_FALSE(findNode("btn_cannon"));
    const Point petTab = centerOf(findNode("btn_pet"));
    const Point underBlock{100, 42};
    auto* dialog = shop->add(make<ButtonsDialog>(std::vector{petTab, underBlock}), TipLayer::kZ).get();
    ASSERT_TRUE(play("wait 0.5"));
    driver->tap(petTab);
    driver->tap(underBlock);
    EXPECT_EQ(dialog->presses, 2);
    // The coin page still shows, so the tap on the pet tab's place went to the dialog alone and
    // did not turn the page as well.
    EXPECT_NE(shown(row(ShopSheet_Coin, 1), ShelfAction::Select), nullptr);
}

TEST_F(ShopTest, AsksAnIosHostByProductName) {
    open("--channel ios");
    // The platform is changed once the shop is open and before the press, so the request to the
    // host must read it at the moment of buying. The host then gets a product name as the
    // argument, where the test of the price plates expects the row's `value`.
    player().appDomain.setPlatform("ios");
    press(row(ShopSheet_Coin, 1), Select);
    EXPECT_TRUE(driver->hostWasCalled("startPay", "com.qz.iphone.tide7.gold10000"));
}

TEST_F(ShopTest, DoesNotChargeForWhatAPackHasJustBrought) {
    open("--channel qv --row 306=1000");
    // These references keep both buttons alive after their pages are turned or rebuilt. Plain
    // pointers could dangle by the time the buttons are handed to `shopFunc` below.
    const RefPtr<MenuItem> mermaid = button(row(ShopSheet_Fish, 200), Diamonds);
    const RefPtr<MenuItem> penguin = button(row(ShopSheet_Pet, 500), Diamonds);
    pay(BuyType_BinfenGift);
    // The pack brought the mermaid and the penguin, so neither is offered for diamonds any more.
    EXPECT_EQ(button(row(ShopSheet_Fish, 200), Diamonds), nullptr);
    EXPECT_EQ(button(row(ShopSheet_Pet, 500), Diamonds), nullptr);
    // The old buttons are passed straight to the handler, like presses that arrive after the goods
    // were granted. The handler must look at what the player owns now and not trust that a button
    // exists: the count stays at 1000.
    shop->shopFunc(mermaid);
    shop->shopFunc(penguin);
    EXPECT_EQ(player().diamondCount, 1000);
}

// A pack's price stands on a plate below the pack's button: a tap on the price buys that pack, as the pack does.
TEST_F(ShopTest, ATapOnAPacksPriceBuysThePack) {
    open("--channel qv");
    for (const ShopSheet kind : {ShopSheet_Coin, ShopSheet_Diamond}) {
        for (const auto& [id, goods] : ShopManager::instance()->sheetOf(kind)) {
            SCOPED_TRACE(formatText("sheet %d row %d", kind, id));
            const MenuItem* pack = button(goods, Select);
            // `button` has already turned to the row's page. A row of the sheet that this edition
            // does not show has nothing to tap and is passed over.
            if (!pack) continue;
            // The price stands 38 below the foot of the pack's button, on the same shelf.
            const Label* label = nullptr;
            // A price is known by its place and not by its text: the label's parent must share the
            // pack's shelf, which is the pack's grandparent, and lie exactly 38 below the pack. A
            // change to the layout that moves either one must change this number too.
            for (Node* node : visibleNodes()) {
                const auto* shown = dynamic_cast<const Label*>(node);
                const Node* priceNode = node->parent();
                if (shown && priceNode->parent() == pack->parent()->parent() && priceNode->y() == pack->y() - 38) {
                    label = shown;
                }
            }
            ASSERT_TRUE(label);
            driver->tap(label);
            driver->step();
            EXPECT_TRUE(driver->hostWasCalled("startPay", toString(goods.value)));
            // The tap on the price must also mark the pack as selected, as a tap on the pack
            // itself would.
            EXPECT_TRUE(pack->childByTag(kTagSelectMark)->isVisible());
            // The host's checkout, which takes the next taps.
            Node* checkout = findNode("HostDialog");
            ASSERT_TRUE(checkout);
            checkout->removeFromParent();
        }
    }
}

// A level of 69 lies between two thresholds: fish 204 is still locked and 203 is already open. The
// lock concerns the coin price alone, so the diamond button of 204 stays enabled.
TEST_F(ShopTest, LocksTheCoinPriceOfAFishBelowItsLevel) {
    open("--row 301=69");
    EXPECT_FALSE(button(row(ShopSheet_Fish, 204), Coins)->isEnabled());
    EXPECT_TRUE(button(row(ShopSheet_Fish, 204), Diamonds)->isEnabled());
    EXPECT_TRUE(button(row(ShopSheet_Fish, 203), Coins)->isEnabled());
}

// In Chinese, whose words are the wider.
TEST_F(ShopTest, TheLevelThatUnlocksAFishKeepsClearOfItsCoin) {
    open("--lang zh --row 301=1");
    for (const int id : {202, 203, 204}) {
        const MenuItem* locked = button(row(ShopSheet_Fish, id), Coins);
        ASSERT_FALSE(locked->isEnabled()) << id;
        // The coin is found by the end of its picture's name, so a renamed picture ends the test
        // at the check below and does not lead to comparing the wrong node.
        const auto coin = std::ranges::find_if(
            locked->children(), [](const Node* child) { return child->shownPicture().ends_with("coin.png"); });
        ASSERT_NE(coin, locked->children().end()) << id;
        // The words are taken to be the button's last child. The cast below guards that assumption
        // should another child be added after them.
        const Node* words = locked->children().back();
        ASSERT_NE(dynamic_cast<const Label*>(words), nullptr);
        // Both boxes are in the button's own coordinates, since both nodes are its children. The
        // words must begin right of the coin's edge and end before the button's width, without
        // touching either.
        EXPECT_GT(words->boundingBox().x, (*coin)->boundingBox().right()) << id;
        EXPECT_LT(words->boundingBox().right(), locked->width()) << id;
    }
}

TEST_F(ShopTest, LeavesOutDearPacksWithoutTheWallet) {
    open("--channel qv --switch isShowAliPay=0");
    // Coin packs 4 and 5 stand on either side of the limit: 4 is still sold without the wallet and
    // 5 is not.
    EXPECT_NE(button(row(ShopSheet_Coin, 4), Select), nullptr);
    EXPECT_EQ(button(row(ShopSheet_Coin, 5), Select), nullptr);
    EXPECT_EQ(button(row(ShopSheet_Diamond, 12), Select), nullptr);
}

TEST_F(ShopTest, PutsOpenPacksFirstInMalaysia) {
    open("--channel pelora_dz --switch isMalaysia=1 --switch isCentiliShow=0");
    // Packs 4 and 5 share the first column and 6 stands in a later one, so the open packs fill the
    // shelves from the left with no gap for the closed ones.
    const Point first = centerOf(button(row(ShopSheet_Coin, 5), Select));
    EXPECT_EQ(centerOf(button(row(ShopSheet_Coin, 4), Select)).x, first.x);
    EXPECT_GT(centerOf(button(row(ShopSheet_Coin, 6), Select)).x, first.x);
    // This counts the page that the last `button` call turned to, the coin page, where exactly
    // packs 4, 5 and 6 are on sale. It has to come before the next line, which turns to the cannon
    // page.
    EXPECT_EQ(findNodes("shopFunc").size(), 3u);
    EXPECT_EQ(button(row(ShopSheet_Cannon, 300), Select), nullptr);
    // The text is looked for on the cannon page, to which the call above turned even though it
    // found no button.
    EXPECT_TRUE(showsText("68888 coins, 28 diamonds"));
}

TEST_F(ShopTest, TheGoodsListCannotEmptyAPaidPack) {
    open("--channel pelora");
    // Empty, zero, negative, not a number, a number with a tail, and one too large for a 32-bit
    // int: each must leave the pack's 10000 coins as they were.
    for (const char* amount : {"", "0", "-5", "many", "12x", "99999999999"}) {
        ShopManager::instance()->applyGoods(BuyType_CoinPack1, amount, "2.49");
        EXPECT_EQ(row(ShopSheet_Coin, 1).count, 10000) << amount;
    }
    ShopManager::instance()->applyGoods(BuyType_CoinPack1, "12000", "2.49");
    // Loading the catalogue again must not bring back the built-in 10000, so an accepted amount
    // and price have to outlast a reload.
    ShopManager::instance()->loadAllShopMap();
    EXPECT_EQ(row(ShopSheet_Coin, 1).count, 12000);
    EXPECT_EQ(row(ShopSheet_Coin, 1).price, "2.49");
}

// What an edition changes in the catalogue. A row keeps its description where none is given.
struct EditedRow {
    ShopSheet kind;
    int id;
    int count;
    bool isOpen;
    const char* descKey = nullptr;
};

// One launch and the rows it must produce. The name becomes part of the test's name, so it may
// hold letters, digits and underscores but no spaces.
struct Edition {
    const char* name;
    const char* options;
    std::vector<EditedRow> rows;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName builds the test names from
// what it prints. Without it the names would come from a dump of the struct's bytes.
void PrintTo(const Edition& edition, std::ostream* out) {
    *out << edition.name;
}

// Built on GameTest and not on ShopTest, because the rows are read from ShopManager and no shop
// has to be opened.
class EditionOverrides : public GameTest, public testing::WithParamInterface<Edition> {};

TEST_P(EditionOverrides, RewriteTheirRows) {
    launchToMenu(GetParam().options);
    for (const auto& [kind, id, count, isOpen, descKey] : GetParam().rows) {
        SCOPED_TRACE(testing::Message() << "sheet " << kind << ", row " << id);
        // `at` throws for an id that the sheet lacks, so a row that has vanished fails the test
        // and is not created empty.
        const shopDomain& row = ShopManager::instance()->sheetOf(kind).at(id);
        EXPECT_EQ(row.count, count);
        EXPECT_EQ(row.isOpen, isOpen);
        if (descKey) {
            EXPECT_EQ(row.descKey, descKey);
        }
    }
}

// clang-format off
const Edition kEditions[] = {
    {"DovrethWhoNeedsMore", "--channel qv --switch getUserType=dovreth --switch isDovraNeed=1", {
        {ShopSheet_Diamond, 7, 20, true}, {ShopSheet_Diamond, 8, 55, true}, {ShopSheet_Diamond, 9, 90, true},
        {ShopSheet_Diamond, 10, 238, true}, {ShopSheet_Diamond, 11, 660, true}}},
    {"Dovreth", "--channel qv --switch getUserType=dovreth", {{ShopSheet_Diamond, 8, 50, true}}},
    {"Pendovx", "--channel pendovx", {
        {ShopSheet_Coin, 5, 280000, true}, {ShopSheet_Coin, 6, 400000, false}, {ShopSheet_Diamond, 12, 2500, false}}},
    {"Vietnam", "--channel pelora_dz --switch isYuenan=1 --switch isCentiliShow=0", {
        {ShopSheet_Coin, 1, 10000, true}, {ShopSheet_Cannon, 300, 0, true, "shop_gift_desc_little_yuenan"},
        {ShopSheet_Cannon, 301, 0, true, "shop_gift_desc_mid_yuenan"},
        {ShopSheet_Cannon, 302, 0, true, "shop_gift_desc_big_yuenan"}}},
    {"Malaysia", "--channel pelora_dz --switch isMalaysia=1", {
        {ShopSheet_Coin, 1, 10000, true}, {ShopSheet_Cannon, 300, 0, true, "shop_gift_desc_little_malaysia"}}},
    {"BothCountries", "--channel pelora_dz --switch isYuenan=1 --switch isMalaysia=1 --switch isCentiliShow=0", {
        {ShopSheet_Coin, 1, 10000, true}, {ShopSheet_Diamond, 7, 60, true},
        {ShopSheet_Cannon, 300, 0, true, "shop_gift_desc_little"}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Editions, EditionOverrides, testing::ValuesIn(kEditions), testing::PrintToStringParamName());

// The coin pack's price as one edition writes it, with the older price beside it where there is
// one.
struct PackPrice {
    const char* name;
    const char* options;
    const char* price;
    // Null where none is shown.
    const char* crossedOut;
    // Needed wherever `crossedOut` is set, since a label's text is then compared with it; not read
    // otherwise.
    const char* currency = nullptr;
};

void PrintTo(const PackPrice& edition, std::ostream* out) {
    *out << edition.name;
}

// The whole text must match, so searching for "10" does not find "100". Returns null when no
// visible label has it.
const Label* labelShowing(std::string_view text) {
    for (Node* node : visibleNodes()) {
        if (const auto* label = dynamic_cast<const Label*>(node); label && label->text() == text) return label;
    }
    return nullptr;
}

class PackPrices : public ShopTest, public testing::WithParamInterface<PackPrice> {};

// The coin pack with id 3 stands in the upper slot of the middle shelf.
TEST_P(PackPrices, FollowTheLanguageAndTheChannel) {
    const auto& [name, options, price, crossedOut, currency] = GetParam();
    open(options);
    const Label* label = labelShowing(price);
    ASSERT_TRUE(label);
    const Node* priceNode = label->parent();
    const float middle = priceNode->parent()->width() / 2;
    // A price that stands alone is centred on its shelf. With a crossed-out price beside it, it
    // moves 30 to the right to make room.
    EXPECT_FLOAT_EQ(priceNode->x(), crossedOut ? middle + 30 : middle);
    if (!crossedOut) return;
    ASSERT_TRUE(labelShowing(crossedOut));
    const auto& beside = labelShowing(crossedOut)->parent()->children();
    // The currency is a label of its own next to the crossed-out figure, so it is sought among
    // that figure's siblings.
    EXPECT_TRUE(std::ranges::any_of(beside, [currency](const Node* node) {
        const auto* label = dynamic_cast<const Label*>(node);
        return label && label->text() == currency;
    }));
}

const PackPrice kPackPrices[] = {
    {"Domestic", "--channel qv", "8元购买", "10", "元"},
    {"OverseasInChinese", "--channel sarnico --lang zh", "30元购买", "46", "元"},
    {"PeloraInChinese", "--channel pelora --lang zh", "30元购买", nullptr},
    {"OverseasInEnglish", "--channel pelora --lang en", "$4.99", nullptr},
    {"HostNamesTheCurrency", "--channel vexaro", "4.99", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Editions, PackPrices, testing::ValuesIn(kPackPrices), testing::PrintToStringParamName());

}  // namespace
}  // namespace tide7
