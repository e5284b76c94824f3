#include "engine/scene/Node.h"
#include "tests/driver/GameTest.h"
#include "util/ConnectUtil.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/MessageQueue.h"

namespace tide7 {
namespace {

// Payments and replies that need real screens.
class RunningGame : public GameTest {
protected:
    void SetUp() override {
        launch("--lang en --row 1301=1");
        ASSERT_TRUE(play("until MainMenuLayer 30\nwait 1"));
    }
};

TEST_F(RunningGame, APaymentIsToldToTheFrontScreenAloneAndClosesItsGiftDialog) {
    global().startGame(false);
    Node* hud = driver->until("TopLayer");
    ASSERT_TRUE(hud);
    driver->wait(1);
    while (queues::hud->pop()) {
    }
    hud->add(Node::create()).tag(kTagGiftDialog);
    player().coinSalesDouble = 1;
    const std::int64_t before = player().goldCount;

    driver->call("payCallBack", R"({"payID": "4"})");
    const auto result = queues::hud->pop();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getMesType(), msgType_PayResult);
    EXPECT_EQ(result->getPayNum(), PayNum_Coin);
    EXPECT_EQ(result->getCount(), player().goldCount - before);
    EXPECT_EQ(queues::mainMenu->size(), 0);
    EXPECT_EQ(hud->childByTag(kTagGiftDialog), nullptr);
}

TEST_F(RunningGame, AnAcceptedRegistrationStartsAWorldFightAndPostsSilently) {
    ASSERT_TRUE(ConnectUtil::instance()->requestRegister("5550001", "Ann"));
    ASSERT_TRUE(driver->until("TopLayer"));
    EXPECT_TRUE(global().worldFight);
    EXPECT_EQ(player().nick, "Ann");
    EXPECT_EQ(driver->call("getPhoneNumber"), "5550001");
    EXPECT_THAT(transcript, testing::Contains(testing::HasSubstr("gameRank?action_post&userId=&")));
}

}  // namespace
}  // namespace tide7
