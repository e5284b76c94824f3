/*
 * Plays payments, the siren game and a registration through a launched game, because their outcome
 * depends on which screen is in front. Each test gets into a battle, hands over the host's or the
 * server's answer and then looks at the message queues, the coins, the saved row or the
 * transcript. Screens empty their queues as the game runs, so a message has to be looked at before
 * the next wait.
 */
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "tests/driver/GameTest.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/LayoutBuilderUtil.h"
#include "util/MessageQueue.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

// Payments and replies that need real screens.
class RunningGame : public GameTest {
protected:
    void SetUp() override {
        launchToMenu("--lang en");
        driver->wait(1);
    }
};

TEST_F(RunningGame, APaymentIsToldToTheFrontScreenAloneAndClosesItsGiftDialog) {
    global().startGame(false);
    Node* hud = driver->until("TopLayer");
    ASSERT_TRUE(hud);
    driver->wait(1);
    // Messages left from the start of the battle would otherwise be popped below in place of the
    // payment's.
    while (queues::hud->pop()) {
    }
    // A bare node is enough here, since the dialog is found by its tag.
    hud->add(Node::create()).tag(kTagGiftDialog);
    player().coinSalesDouble = 1;
    const std::int64_t before = player().goldCount;

    driver->call("payCallBack", R"({"payID": "4"})");
    const auto result = queues::hud->pop();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getMesType(), msgType_PayResult);
    EXPECT_EQ(result->getPayNum(), PayNum_Coin);
    // Comparing with the growth of the coins keeps the test independent of what the catalogue
    // grants for this pay id.
    EXPECT_EQ(result->getCount(), player().goldCount - before);
    EXPECT_EQ(queues::mainMenu->size(), 0);
    EXPECT_EQ(hud->childByTag(kTagGiftDialog), nullptr);
}

TEST_F(RunningGame, AScreenOverTheBattleTakesThePaymentAndSaysWhatItBrought) {
    global().startGame(false);
    ASSERT_TRUE(play("until TopLayer\nwait 1"));
    for (const auto& [screen, queue] : {std::pair(LAYOUT_ID_SHOP, queues::shop),
                                        {LAYOUT_ID_PET, queues::pet},
                                        {LAYOUT_ID_LOTTERY, queues::lottery}}) {
        Director::instance()->pushScene(LayoutBuilderUtil::createScene(screen));
        driver->wait(1);
        driver->call("payCallBack", R"({"payID": "8"})");
        ASSERT_EQ(queue->size(), 1) << screen;
        // Peeking leaves the message for the screen, which must take it during the next wait and
        // show the amount.
        const std::int64_t diamonds = queue->peek()->getCount();
        driver->wait(1);
        EXPECT_TRUE(play("expect text " + dictText("shoptip_diamond", diamonds))) << screen;
        EXPECT_EQ(queue->size(), 0) << screen;
        Director::instance()->popScene();
        driver->wait(1);
    }
}

TEST_F(RunningGame, APaymentInTheSirenGameJoinsTheRealCoins) {
    global().startGame(false);
    ASSERT_TRUE(play("until TopLayer\nwait 1"));
    const std::int64_t real = player().goldCount;
    queues::hud->post(msgType_SirenGame);
    driver->wait(5);
    ASSERT_TRUE(global().noSave);

    // Although noSave is on, the bought 28888 must reach the saved row at the pause, added to the
    // coins held before the siren game and not to those in play.
    ASSERT_TRUE(play(R"(call payCallBack {"payID": "17"})"
                     "\npause\nresume"));
    EXPECT_EQ(driver->row(DB_ID_COINS), toString(real + 28888));
    // Leaving for the menu ends the siren game and brings the real coins back, with the purchase
    // included.
    LayoutBuilderUtil::replaceScene(LAYOUT_ID_MAIN_MENU);
    driver->wait(1);
    EXPECT_FALSE(global().noSave);
    EXPECT_EQ(player().goldCount, real + 28888);
}

TEST_F(RunningGame, AnAcceptedRegistrationStartsAWorldFightAndPostsSilently) {
    ASSERT_TRUE(ConnectUtil::instance()->requestRegister("5550001", "Ann"));
    // Nothing here calls startGame, so the battle's layer can appear only through the accepted
    // registration.
    ASSERT_TRUE(driver->until("TopLayer"));
    EXPECT_TRUE(global().worldFight);
    EXPECT_EQ(player().nick, "Ann");
    EXPECT_EQ(driver->call("getPhoneNumber"), "5550001");
    EXPECT_THAT(transcript, testing::Contains(testing::HasSubstr("gameRank?action_post&userId=&")));
}

}  // namespace
}  // namespace tide7
