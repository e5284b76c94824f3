/*
 * Checks the gift dialog in several editions of the game: which pictures its pages show, which
 * payment id their buttons send to the host, and what a finished payment credits. Each test
 * launches to the menu with options that select the edition, puts a page on the menu layer and
 * taps its button. The host's answer is then played back through payCallBack where the credit
 * matters. Two tables at the end list the editions, and a row there runs the whole test for that
 * edition.
 */
#include "Scene/GiftScene/GiftLayer.h"

#include "tests/driver/GameTest.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/Text.h"

namespace tide7 {
namespace {

using enum GiftLayer::GiftType_;

// The pictures are parts of file names, since they are matched as substrings. A part such as
// _pelora.png does not match a name ending in _pelora_dz.png, so the closing extension matters.
struct Edition {
    const char* name;
    const char* options;
    const char* binfen;
    const char* chaozhi;
    const char* firstPay;
    const char* yimaoPayId;
};

// GoogleTest finds this by argument type and uses it for the names of the cases below, so a name
// must be unique and made of letters, digits and underscores.
void PrintTo(const Edition& edition, std::ostream* out) {
    *out << edition.name;
}

class GiftLayerTest : public GameTest, public testing::WithParamInterface<Edition> {};

TEST_P(GiftLayerTest, ShowsTheEditionsPacksAndStaysOpenWhileTheyArePaid) {
    const Edition& edition = GetParam();
    launchToMenu(edition.options);
    driver->wait(1);
    const std::tuple<GiftLayer::GiftType_, const char*, const char*, const char*, const char*> packs[] = {
        {GiftType_Binfen, "binfenContent", edition.binfen, "btn_festivalGiftCallBack", "9"},
        {GiftType_Chaozhi, "chaozhiContent", edition.chaozhi, "btn_chaozhiGiftCallBack", "10"},
        {GiftType_YangYear, "yangYearContent", "yangYear_content", "btn_YangYearGiftCallBack", "20"},
        {GiftType_FirstPay, "firstPayContent", edition.firstPay, "btn_FirstPayGiftCallBack", "21"},
        {GiftType_yimao, "yimao9sp", "yimao", "btn_yimaoGiftCallBack", edition.yimaoPayId},
    };
    for (const auto& [page, content, picture, button, payId] : packs) {
        SCOPED_TRACE(content);
        // The type is set before the dialog joins the tree, so the page is already chosen when it
        // enters.
        auto* dialog = LayoutBuilderUtil::createLayer<GiftLayer>(LAYOUT_ID_GIFT);
        dialog->setGiftType(page);
        findNode("MainMenuLayer")->addChild(dialog);
        // The dialog is put up here without the button that normally opens it, so the flag is set
        // by hand. The close button at the end of the round has to clear it.
        global().giftDialogOpen = true;
        EXPECT_THAT(findNode(content)->shownPicture(), testing::HasSubstr(picture));
        // Starting a payment must not close the dialog. After coming back from the host's payment,
        // the close button still has to be there for the next tap.
        ASSERT_TRUE(play(formatText("wait 0.2\ntap %s\nexpect host startPay %s\nback\nwait 0.1", button, payId)));
        ASSERT_TRUE(play("tap btn_closeCallBack"));
        EXPECT_EQ(findNode<GiftLayer>(), nullptr);
        EXPECT_FALSE(global().giftDialogOpen);
    }
}

TEST_F(GameTest, TheBinfenPackOfAnOverseasBEditionShowsTheOverseasPrice) {
    launchToMenu("--channel pelora --lang zh --switch isTide7B=1");
    auto* dialog = LayoutBuilderUtil::createLayer<GiftLayer>(LAYOUT_ID_GIFT);
    dialog->setGiftType(GiftType_Binfen);
    findNode("MainMenuLayer")->addChild(dialog);
    EXPECT_THAT(findNode("text_binfenBuy")->shownPicture(), testing::EndsWith("text_6yuan.png"));
}

// An unknown pack and a cannon upgrade beyond the last cannon give nothing, yet close the dialog that sold them.
TEST_F(GameTest, APaymentThatCreditsNothingClosesTheGiftDialog) {
    launchToMenu("--row 303=9");
    const std::int64_t coins = player().goldCount;
    // The first id is the unknown pack, the second the upgrade, which has nothing to give because
    // row 303 already stands at 9. Each id needs a new dialog, as the payment removes the last
    // one.
    for (const char* payId : {"29", "24"}) {
        SCOPED_TRACE(payId);
        findNode("MainMenuLayer")->addChild(GiftLayer::createPage(GiftType_yimao), 0, kTagGiftDialog);
        ASSERT_NE(findNode<GiftLayer>(), nullptr);
        driver->call("payCallBack", formatText(R"({"payID":"%s","payType":"test"})", payId));
        EXPECT_EQ(findNode<GiftLayer>(), nullptr);
    }
    EXPECT_EQ(player().goldCount, coins);
    EXPECT_EQ(player().unlockedCannon, 9);
}

struct YimaoEdition {
    const char* name;
    const char* options;
    // Points to the switch in Global that the edition turns on, or is null when it needs none.
    bool Global::*flag;
};

void PrintTo(const YimaoEdition& edition, std::ostream* out) {
    *out << edition.name;
}

class YimaoPage : public GameTest, public testing::WithParamInterface<YimaoEdition> {};

// Whichever pack the page sells, its coins, diamonds and item are what the payment credits.
TEST_P(YimaoPage, ShowsWhatItsPaymentCredits) {
    launchToMenu(GetParam().options);
    // Set after the launch, so that starting the game cannot overwrite it, and before the page is
    // made, as the page depends on it. The member access binds first, so the pointer read from the
    // parameter is what gets applied to the globals.
    if (GetParam().flag) global().*GetParam().flag = true;
    findNode("MainMenuLayer")->addChild(GiftLayer::createPage(GiftType_yimao));
    driver->wait(0.2);
    std::vector<std::string> shown;
    // Collects the texts in the order of the page: coins, diamonds, then the item. The comparison
    // further down relies on that order.
    for (const Node* good : findNode("yimao9sp")->children()) {
        for (const Node* part : good->children()) shown.push_back(part->shownText());
    }
    // The picture of the last good tells the two packs apart: one holds every prop, the other just
    // the clock.
    const bool showsEveryProp = findNode("yimao9sp")->children().back()->shownPicture().ends_with("prop000.png");

    ASSERT_TRUE(play("tap btn_yimaoGiftCallBack"));
    // The page may sell under either of two ids. The one that the host was really asked for is
    // paid back, so the credit belongs to this page.
    const std::string payId = driver->hostWasCalled("startPay", "0") ? "0" : "16";
    const auto holdings = [] {
        const UserDomain& me = player();
        return std::array<std::int64_t, 4>{me.goldCount, me.diamondCount, me.clockCount, me.starCount};
    };
    // Only differences are compared, so the holdings that the player starts with do not matter.
    const auto before = holdings();
    driver->call("payCallBack", formatText(R"({"payID":"%s","payType":"test"})", payId));
    const auto after = holdings();
    const std::vector<std::string> credited = {toString(after[0] - before[0]), toString(after[1] - before[1]),
                                               showsEveryProp ? "超值套餐" : "时间冻结"};
    EXPECT_EQ(shown, credited);
    // Both packs contain one clock. The star comes only with the pack that shows every prop.
    EXPECT_EQ(after[2] - before[2], 1);
    EXPECT_EQ(after[3] - before[3], showsEveryProp ? 1 : 0);
}

TEST_F(GameTest, TheOneJiaoPageHasEnglishWordsInEnglish) {
    launchToMenu("--channel pelora --lang en");
    findNode("MainMenuLayer")->addChild(GiftLayer::createPage(GiftType_yimao));
    EXPECT_TRUE(showsText("All this for only ¥0.1!"));
    EXPECT_TRUE(showsText("Time Freeze"));
}

// The first two rows leave the flags as the launch set them; the others turn on one flag each, and
// the last also launches with the B switch.
const YimaoEdition kYimaoEditions[] = {
    {"Domestic", "--channel qv --lang zh", nullptr},
    {"Carrier", "--channel tq --lang zh", nullptr},
    {"CarrierShopEdition", "--channel sorvanimf --lang zh", &Global::shopEditionFlag},
    {"CarrierGiftEditionB", "--channel qv --lang zh --switch isTide7B=1", &Global::giftEditionFlag},
};
INSTANTIATE_TEST_SUITE_P(Editions, YimaoPage, testing::ValuesIn(kYimaoEditions), testing::PrintToStringParamName());

// The last column is the id for the yimao page. Only the CarrierB row expects 0 there; the other
// editions pay with 16.
const Edition kEditions[] = {
    {"Domestic", "--channel qv", "binfen_content.png", "chaozhi_content.png", "firstPay_content.png", "16"},
    {"CarrierB", "--channel tq --switch isTide7B=1", "_tide7b.png", "chaozhi_content.png", "firstPay_content.png", "0"},
    {"English", "--channel marovin", "_pelora.png", "super_context_pelora.png", "firstPay_content.png", "16"},
    {"HostPriced", "--channel vexaro", "_vexaro.png", "super_context_pelora.png", "_vexaro.png", "16"},
    {"ChineseOverseas", "--channel pelora --lang zh", "_pelora.png", "_ios.png", "firstPay_content.png", "16"},
    {"ChineseDz", "--channel pelora_dz --lang zh", "_pelora.png", "_pelora_dz.png", "_pelora_dz.png", "16"},
};
INSTANTIATE_TEST_SUITE_P(Editions, GiftLayerTest, testing::ValuesIn(kEditions), testing::PrintToStringParamName());

}  // namespace
}  // namespace tide7
