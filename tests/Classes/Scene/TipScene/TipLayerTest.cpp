/*
 * Opens the kinds of TipLayer on an otherwise empty scene and checks what their buttons do to the
 * player's balance, the calendar, the notices and the host. start() launches the game and clears
 * the scene, open() adds one dialog from an Opening and waits, and play() then taps its buttons by
 * name. Results are read from the saved rows, the managers, the transcript of calls to the host
 * and the top layer's message queue. Transcript and queue keep older entries, so a test empties
 * them first where those could be mistaken for new ones.
 */
#include "Scene/TipScene/TipLayer.h"

#include <algorithm>

#include "Scene/DailyScene/DailyManager.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TaskScene/TaskManager.h"
#include "Scene/TaskScene/TaskRookieManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "tests/driver/GameTest.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/JsonText.h"
#include "widgets/QZTextFieldTTF.h"

namespace tide7 {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The arguments of one createLayer() call. The defaults stand for arguments not given, so a case
// names only what its kind uses.
struct Opening {
    TIP_TYPE kind;
    int value = -1;
    const char* first = "";
    const char* second = "";
    const char* third = "";
};

// The loaded game, on an empty scene.
class TipLayerTest : public GameTest {
protected:
    void start(const std::string& options = "") {
        launchToMenu("--answer startPay=ok " + options);
        driver->wait(1);
        // The menu's nodes go with its scene, so that a search by name meets what the test itself
        // has opened.
        Director::instance()->replaceScene(Scene::create());
        driver->step(2);
    }
    // Waits until it can be used.
    WeakPtr<TipLayer> open(const Opening& how) {
        // The scene keeps the dialog and this pointer is weak, so it turns empty when the dialog
        // closes; that is how the tests see a dialog go.
        const WeakPtr<TipLayer> dialog =
            TipLayer::createLayer(how.kind, true, how.value, how.first, how.second, how.third);
        Director::instance()->runningScene()->addChild(dialog, TipLayer::kZ);
        driver->wait(0.6);
        return dialog;
    }
    static bool isEnabled(std::string_view button) {
        // Looks only at the first button of that name, so an older dialog with the same button
        // must be gone. The name must be that of a MenuItem, as the cast is not checked, and at()
        // throws if there is none.
        return static_cast<MenuItem*>(findNodes(button).at(0))->isEnabled();
    }
};

class EveryDialog : public TipLayerTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryDialog, OpensWithNothingMissingAndGivesItsPriorityBack) {
    start(std::string("--lang ") + GetParam());
    // Notices, missed days and current tasks are filled in before any dialog is opened, so that
    // the dialogs about them have something to show.
    player().menuNotices = player().gameNotices;
    for (const int day : {1, 2, 3, 4, 5}) DailyManager::instance()->changeState(day, DayState_Missed);
    TaskManager::instance()->curTask = *TaskManager::instance()->getTaskDomainByID(2);
    TaskRookieManager* novice = TaskRookieManager::instance();
    novice->curTask = *novice->getTaskByID(2);
    novice->morrowTask = *novice->getTaskByID(4);

    std::vector<Opening> openings = {
        {TIP_TYPE_ACTIVE_CODE},
        {TIP_TYPE_MORE_MENU},
        {TIP_TYPE_NOTICE_BOARD, 1, "menu"},
        {TIP_TYPE_LACK_DIAMOND_BUY},
        {TIP_TYPE_MESSAGE, 0, "75000"},
        {TIP_TYPE_TASK, awardCode(AwardType_Coin, 5000), "complete"},
        {TIP_TYPE_TASK, awardCode(AwardType_SeaHorse, 2), "ingProp"},
        {TIP_TYPE_ADD_COIN, 200},
        {TIP_TYPE_DAILY_REMEDY},
        {TIP_TYPE_COMING_SOON},
        {TIP_TYPE_ROOKIE_TASK, 2, "complete"},
        {TIP_TYPE_ROOKIE_TASK, 3, "ing"},
        {TIP_TYPE_ROOKIE_MORROW, 4, "ing"},
        {TIP_TYPE_SIREN_TASK, 1, "complete"},
        {TIP_TYPE_NEW_VERSION},
        {TIP_TYPE_TEACH_ASK},
        {TIP_TYPE_REGISTER},
        {TIP_TYPE_BATTLE_REPORT},
        {TIP_TYPE_POST_FAILED},
        {TIP_TYPE_BATTLE_INFO},
        {TIP_TYPE_BATTLE_COST},
        {TIP_TYPE_WAIT},
    };
    for (const int value : {0, 1, 2, 3}) openings.push_back({TIP_TYPE_LACK_GOTO, value});
    for (const int value : {0, 1, 2, 3}) openings.push_back({TIP_TYPE_FREE_COIN, value});
    for (const int value : {0, 1, 4, 5, 6, 7, 8}) openings.push_back({TIP_TYPE_LACK_BUY, value, "50", "6", "5"});

    // Measured before the first dialog opens. Each one must put the shared value back when it is
    // removed, or the next would start from a changed one.
    const int priority = DialogLayer::touchProperty;
    for (const Opening& opening : openings) {
        const WeakPtr<TipLayer> dialog = open(opening);
        ASSERT_TRUE(dialog) << opening.kind;
        dialog->removeFromParent();
        EXPECT_EQ(DialogLayer::touchProperty, priority) << opening.kind;
    }
}

// The screenshot's dialog has a scene of its own.
TEST_P(EveryDialog, SharesAScreenshotAndGoesBack) {
    // Turned on before the launch, since a screenshot needs a drawn picture.
    drawing = true;
    start(std::string("--switch isShowWaiLian=1 --lang ") + GetParam());
    Scene* scene = Director::instance()->runningScene();
    const int priority = DialogLayer::touchProperty;
    // Hands over the scene to return to. The dialog's own scene replaces it until the back button
    // is tapped.
    global().replaceScreenShotScene({scene});
    ASSERT_TRUE(play("until TipLayer\nwait 0.6\ntap screenShotShareFunc\ntap screenShotBackFunc\nwait 0.1"));
    const bool chinese = std::string_view(GetParam()) == "zh";
    EXPECT_THAT(transcript,
                Contains(HasSubstr(chinese ? "host showMessage 图片保存在 " : "host showMessage Save photos to ")));
    EXPECT_THAT(transcript, Contains(testing::ContainsRegex("host openUmengShare .*imgPath.*messageInfo")));
    const auto shared = std::ranges::find_if(
        transcript, [](std::string_view line) { return line.starts_with("host openUmengShare "); });
    ASSERT_NE(shared, transcript.end());
    // The host's line is a command followed by a JSON object, so parsing starts at the first
    // brace.
    const std::string message = JsonText::parse(shared->substr(shared->find('{')))["messageInfo"].asString();
    EXPECT_FALSE(message.ends_with(chinese ? "下载：" : "Download: ")) << "no empty link: " << message;
    EXPECT_EQ(Director::instance()->runningScene(), scene);
    EXPECT_EQ(DialogLayer::touchProperty, priority);

    const std::string words = chinese ? "渔场和鱼种都能自己挑，一起来捕鱼吧！#捕鱼之蓝鳍湾3#"
                                      : "Pick your own waters and your own fish: come and join me! #BluefinBay3";
    const std::string link = "https://example.invalid/bluefin";
    EXPECT_EQ(TipLayer::shareText(""), words);
    EXPECT_EQ(TipLayer::shareText(link), words + (chinese ? "下载：" : " Download: ") + link);
    // Set last, because the channel changes what shareText() answers from here on.
    global().channel = "73qv";
    EXPECT_THAT(TipLayer::shareText(link), Not(HasSubstr(link))) << "this channel's words have no link";
}

// Without a card to save to, the host says so in the player's language, and no dialog opens.
TEST_P(EveryDialog, SaysSoWhenThereIsNoCardForTheScreenshot) {
    start(std::string("--switch checkSDCard=0 --lang ") + GetParam());
    Scene* scene = Director::instance()->runningScene();
    // The refusal comes within this call: the message and the scene are checked at once, without
    // letting time pass.
    global().replaceScreenShotScene({scene});
    const bool chinese = std::string_view(GetParam()) == "zh";
    EXPECT_THAT(transcript,
                Contains(chinese ? "host showMessage 未检测到SD卡!" : "host showMessage No storage card was found."));
    EXPECT_EQ(Director::instance()->runningScene(), scene);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryDialog, testing::Values("en", "zh"));

TEST_F(TipLayerTest, PaysForTheOfferedPackAndForNoOther) {
    start();
    // Opens the offer, accepts it and answers what followed the host's startPay, or an empty text
    // if no payment was asked for. The transcript is cleared first, or an earlier payment would be
    // found again.
    const auto payment = [this](const Opening& offer) {
        transcript.clear();
        open(offer);
        EXPECT_TRUE(play("tap btn_okCallBack"));
        const auto found =
            std::ranges::find_if(transcript, [](auto& line) { return line.starts_with("host startPay"); });
        // std::size counts the literal's closing zero, 14 for 13 characters, so the cut also drops
        // the space before the argument: "host startPay 6" gives "6". A line that ended at
        // startPay would make substr() throw.
        return found == transcript.end() ? "" : found->substr(std::size("host startPay"));
    };
    EXPECT_EQ(payment({TIP_TYPE_LACK_BUY, TipLayer::Lack_Diamond, "50"}), "");
    EXPECT_EQ(payment({TIP_TYPE_LACK_BUY, TipLayer::Lack_Diamond, "50", "6", "6"}), "6");
    EXPECT_EQ(payment({TIP_TYPE_LACK_BUY, TipLayer::Lack_Coin}), "3");
    EXPECT_EQ(payment({TIP_TYPE_FREE_COIN, 3}), "23");
    // On this platform the pack is asked for by its identifier and not by its number.
    player().appDomain.setPlatform("ios");
    EXPECT_EQ(payment({TIP_TYPE_LACK_BUY, TipLayer::Lack_Coin}),
              ShopManager::instance()->getShopDomainByPayId(BuyType_CoinPack3)->identifier);
}

TEST_F(TipLayerTest, BuysAPropWithTheLastDiamondsAndThenOffersMore) {
    start("--row 314=1");
    // Exactly the price of one star: the first purchase must go through and leave 0, and the
    // second must be refused.
    player().diamondCount =
        ShopManager::getShopDomainByValue(ShopManager::instance()->propMap, AwardType_Star)->diamondPrice;
    const int stars = player().starCount;
    for (int attempt = 0; attempt < 2; ++attempt) {
        open({TIP_TYPE_LACK_BUY, TipLayer::Lack_Star});
        ASSERT_TRUE(play("tap btn_okCallBack"));
    }
    EXPECT_EQ(player().starCount, stars + 1);
    EXPECT_EQ(player().diamondCount, 0);
    EXPECT_TRUE(showsText("Not enough diamonds"));
}

TEST_F(TipLayerTest, TheToastOfFreeCoinsClosesItself) {
    start("--row 314=1");
    const WeakPtr<TipLayer> toast = open({TIP_TYPE_ADD_COIN, 200});
    // open() has already waited 0.6 seconds, so the toast is still there at 2.9 and gone at 3.1.
    driver->wait(2.3);
    EXPECT_TRUE(toast);
    driver->wait(0.2);
    EXPECT_FALSE(toast);
}

TEST_F(TipLayerTest, DoublesATaskAwardOnlyForItsPrice) {
    // Three stars at 8 diamonds make 24, and three conches at 6 make 18. A price of 0 comes out
    // for 999 coins, while the 5000 on the card below cost 5.
    const struct {
        AwardType kind;
        int amount, price;
    } prices[] = {{AwardType_Coin, 999, 0}, {AwardType_Star, 3, 24}, {AwardType_Conch, 3, 18}, {AwardType_Bait, 3, 0}};
    for (const auto& row : prices) EXPECT_EQ(TipLayer::taskGetDoubleAwardDiamondCount(row.kind, row.amount), row.price);

    start("--row 304=0 --row 306=4");
    const WeakPtr<TipLayer> card = open({TIP_TYPE_TASK, awardCode(AwardType_Coin, 5000), "complete"});
    // With 4 diamonds for a price of 5 nothing is paid and the card stays. With 5, the award comes
    // twice, 10000 coins, the balance falls to 0 and the card closes.
    ASSERT_TRUE(play("tap taskDoubleGetAwardFunc\nexpect row 304 0"));
    ASSERT_TRUE(card);
    player().diamondCount = 5;
    ASSERT_TRUE(play("tap taskDoubleGetAwardFunc\nexpect row 304 10000\nexpect row 306 0"));
    EXPECT_FALSE(card);
}

TEST_F(TipLayerTest, TheFirstNoviceAwardIsTheSirenGameAndTheNextDaysIsCredited) {
    start("--row 304=0 --row 702=0");
    open({TIP_TYPE_ROOKIE_MORROW, 4, "complete"});
    ASSERT_TRUE(play("tap taskRookieGetAwardFunc\nexpect row 538 1\nexpect row 702 1"));
    while (TopLayer::msgQueue->pop()) continue;
    // The queue was just emptied, so the first message popped must come from this award. It pays
    // no coins and asks for the siren game through the queue.
    open({TIP_TYPE_SIREN_TASK, 1, "complete"});
    ASSERT_TRUE(play("tap taskRookieGetAwardFunc\nexpect row 304 0"));
    EXPECT_EQ(TopLayer::msgQueue->pop().value().getMesType(), msgType_SirenGame);
}

TEST_F(TipLayerTest, MissedDaysAreBoughtBackOrGivenUp) {
    start();
    DailyManager* calendar = DailyManager::instance();
    for (const int day : {1, 2}) calendar->changeState(day, DayState_Missed);
    const int price = calendar->getRewardByID(1)->remedyPrice + calendar->getRewardByID(2)->remedyPrice;
    // One diamond short of the price of both days, so not even the first is bought back. The
    // dialog stays open for the second tap.
    player().diamondCount = price - 1;
    open({TIP_TYPE_DAILY_REMEDY});
    ASSERT_TRUE(play("tap dailyRemedyFunc"));
    EXPECT_EQ(calendar->getState(1), DayState_Missed);
    player().diamondCount = price;
    ASSERT_TRUE(play("tap dailyRemedyFunc\nexpect row 306 0"));
    EXPECT_EQ(calendar->getState(2), DayState_Collected);

    calendar->changeState(3, DayState_Missed);
    open({TIP_TYPE_DAILY_REMEDY});
    ASSERT_TRUE(play("tap btn_closeCallBack"));
    // Closing gives the missed day up and the calendar starts afresh: day 2, bought back a moment
    // ago, is no longer collected.
    EXPECT_EQ(calendar->getState(2), DayState_NotYet);
}

TEST_F(TipLayerTest, TheMoreMenuListsOnlyWhatTheEditionOffers) {
    start("--switch isShowMore=1");
    // The network and the platform must be set before open(), since they bear on which entries the
    // menu gets.
    global().canNetLogic = 0;
    player().appDomain.setPlatform("ios");
    const WeakPtr<TipLayer> menu = open({TIP_TYPE_MORE_MENU});
    EXPECT_EQ(menu->getSize().height, 250);
    for (const char* entry : {"moreCallBack", "aboutCallBack"}) EXPECT_TRUE(findNode(entry)) << entry;
    for (const char* entry : {"sinaCallBack", "feedbackCallBack", "exitCallBack"})
        EXPECT_FALSE(findNode(entry)) << entry;
}

TEST_F(TipLayerTest, ADialogHidesTheMoreMenusAdvertAsItGoes) {
    start("--channel pelora_dz");
    // What the host was asked about adverts while the dialog was open and as it went.
    const auto adverts = [this](const Opening& how) {
        transcript.clear();
        open(how)->removeFromParent();
        std::vector<std::string> lines;
        std::ranges::copy_if(transcript, std::back_inserter(lines), [](auto& line) { return line.ends_with(" ad3"); });
        return lines;
    };
    EXPECT_THAT(adverts({TIP_TYPE_MORE_MENU}), testing::ElementsAre("host showAd ad3", "host HideAd ad3"));
    // This dialog shows no advert of its own, yet hides the menu's as it goes.
    EXPECT_THAT(adverts({TIP_TYPE_MESSAGE, 0, "75000"}), testing::ElementsAre("host HideAd ad3"));
    // The achievements' advert stays.
    Global::isShowAd5 = true;
    EXPECT_THAT(adverts({TIP_TYPE_MESSAGE, 0, "75000"}), testing::IsEmpty());
}

TEST_F(TipLayerTest, PagesThroughNoticesAndOpensOnlyWebLinks) {
    start();
    player().menuNotices.assign(2, {});
    player().menuNotices[0].link = "file:///etc/passwd";
    player().menuNotices[1].link = "https://example.com/news";
    // Opens at index 1, the last of the two notices, so only the way left is free.
    open({TIP_TYPE_NOTICE_BOARD, 1, "menu"});
    EXPECT_FALSE(isEnabled("noticeRightFunc"));
    // The first notice links to a file and not to a web page, so the tap must leave the host
    // alone.
    ASSERT_TRUE(play("tap noticeLeftFunc\ntap noticeLinkFunc"));
    EXPECT_FALSE(isEnabled("noticeLeftFunc"));
    EXPECT_FALSE(driver->hostWasCalled("openUrl"));
    EXPECT_TRUE(play("tap noticeRightFunc\ntap noticeLinkFunc\nexpect host openUrl https://example.com/news"));

    // The first board must go before the next one opens, since isEnabled() looks at the first
    // button of a name.
    Director::instance()->replaceScene(Scene::create());
    driver->step(2);
    player().menuNotices.resize(1);
    open({TIP_TYPE_NOTICE_BOARD, 0, "menu"});
    EXPECT_FALSE(isEnabled("noticeLeftFunc"));
    EXPECT_FALSE(isEnabled("noticeRightFunc"));
}

TEST_F(TipLayerTest, TheReportSavesABestAndCountsUpToIt) {
    start();
    global().rankingClosed = true;
    player().dataValue = 12345;
    open({TIP_TYPE_BATTLE_REPORT});
    // The best score is saved on opening, while the shown number is still counting up and the
    // button to fight again has not come.
    EXPECT_EQ(driver->row(322), "12345");
    EXPECT_FALSE(showsText("12345"));
    EXPECT_FALSE(findNode("btn_againstCallBack"));
    EXPECT_TRUE(play("until btn_againstCallBack 1.2\nexpect text 12345"));
}

// The server words a rank beyond the first fifty in Chinese, whatever the player's language.
class BeyondTheFifty : public TipLayerTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(BeyondTheFifty, TheReportGivesTheRankInThePlayersLanguage) {
    const auto [language, shown] = GetParam();
    start(std::string("--lang ") + language);
    global().rankingClosed = false;
    global().wfStatus = "1";
    player().setWFrank("50名外");
    open({TIP_TYPE_BATTLE_REPORT});
    EXPECT_TRUE(play(std::string("until btn_againstCallBack 1.2\nwait 1.2\nexpect text ") + shown));
}

INSTANTIATE_TEST_SUITE_P(Languages, BeyondTheFifty,
                         testing::Values(std::pair("en", "Over 50"), std::pair("zh", "50名外")));

TEST_F(TipLayerTest, FightingAgainCostsTenDiamondsOrOffersARealPack) {
    start("--row 314=1 --row 306=9");
    const WeakPtr<TipLayer> report = open({TIP_TYPE_BATTLE_REPORT});
    // 9 diamonds are one short of the fee of 10, so the first tap opens an offer, whose own button
    // asks the host for pack 5. The report stays open meanwhile.
    ASSERT_TRUE(play("tap btn_againstCallBack\nwait 0.6\ntap btn_okCallBack\nexpect host startPay 5"));
    ASSERT_TRUE(report);

    player().diamondCount = 10;
    while (TopLayer::msgQueue->pop()) continue;
    ASSERT_TRUE(play("tap btn_againstCallBack"));
    EXPECT_FALSE(report);
    EXPECT_TRUE(global().worldFight);
    // The fee goes out as a message of -10. The queue was emptied before the tap, so that this
    // message is the one popped.
    EXPECT_EQ(TopLayer::msgQueue->pop().value().getCount(), -10);
}

TEST_F(TipLayerTest, TheEntryFeeIsNotTakenFromTooFewDiamonds) {
    start("--row 314=1 --row 306=9");
    open({TIP_TYPE_BATTLE_COST});
    // The first tap on OK meets a fee that 9 diamonds cannot pay and leads to the offer, with the
    // balance untouched. The second, on the offer, asks for the payment, and no fight begins.
    ASSERT_TRUE(play("tap btn_okCallBack\nwait 0.6\nexpect row 306 9\ntap btn_okCallBack\nexpect host startPay 5"));
    EXPECT_FALSE(global().worldFight);
}

TEST_F(TipLayerTest, TheNameAndTheNumberStopAtTheirLongest) {
    start();
    open({TIP_TYPE_REGISTER});
    ASSERT_TRUE(play("type Bartholomew the angler\ntap openIphoneboardCallBack\ntype 13800138000123456"));
    const std::vector<Node*> fields = findNodes("QZTextFieldTTF");
    ASSERT_EQ(fields.size(), 2u);
    // The name is cut to 19 characters, spaces included, and the number to 16 of the 17 digits
    // typed. The fields are found in the order name, number.
    EXPECT_EQ(static_cast<QZTextFieldTTF*>(fields[0])->text(), "Bartholomew the ang");
    EXPECT_EQ(static_cast<QZTextFieldTTF*>(fields[1])->text(), "1380013800012345");
}

TEST_F(TipLayerTest, NothingWaitsForARequestThatIsNotSent) {
    start();
    // Switched off after the launch, so that the registration is what meets it. The form must stay
    // for another try, with no waiting dialog over it, since no answer would come to close that.
    global().canNetLogic = 0;
    const WeakPtr<TipLayer> form = open({TIP_TYPE_REGISTER});
    ASSERT_TRUE(play("type Ann\ntap openIphoneboardCallBack\ntype 13800138000\ntap btn_okCallBack"));
    EXPECT_THAT(transcript, Contains(HasSubstr("No network")));
    EXPECT_THAT(transcript, Not(Contains(HasSubstr("action_register"))));
    EXPECT_TRUE(form);
    EXPECT_EQ(findNodes("TipLayer").size(), 1u);
}

}  // namespace
}  // namespace tide7
