#include "Scene/GiftScene/GiftLayer.h"

#include "tests/driver/GameTest.h"
#include "util/Global.h"
#include "util/Text.h"

namespace tide7 {
namespace {

using enum GiftLayer::GiftType_;

struct Edition {
    const char* name;
    const char* options;
    const char* binfen;
    const char* chaozhi;
    const char* firstPay;
    const char* yimaoPayId;
};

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
        auto* dialog = LayoutBuilderUtil::createLayer<GiftLayer>(LAYOUT_ID_GIFT);
        dialog->setGiftType(page);
        findNode("MainMenuLayer")->addChild(dialog);
        global().giftDialogOpen = true;
        EXPECT_THAT(findNode(content)->shownPicture(), testing::HasSubstr(picture));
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
