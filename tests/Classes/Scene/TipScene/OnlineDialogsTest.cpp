// The dialogs that talk to the services, reached and filled in as a player does.

#include "Scene/GameScene/TopLayer.h"
#include "Scene/TipScene/TipLayer.h"
#include "tests/driver/GameTest.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/WebAddress.h"

namespace tide7 {
namespace {

class OnlineDialogsTest : public GameTest {
protected:
    // Starts with 30 diamonds. After the launch, dialogs are removed one by one until none is
    // found, so that they cannot take the taps meant for the menu.
    void SetUp() override {
        // The services take a signature only if it was made of the values that the address carries encoded.
        launchToMenu(
            "--row 306=30 --row 314=1 --answer showDialog=ok --answer startPay=ok --answer getApkSign=a+b/c=&d%");
        driver->wait(2);
        // The day's sign-in and offers.
        while (auto* dialog = findNode<DialogLayer>()) dialog->removeFromParent();
    }
    // Whether the host has been asked, since the last look, to show that text.
    bool wasTold(const std::string& text) {
        driver->wait(0.2);
        // The exchange empties the transcript, so a message counts once and each call sees only
        // what came after the one before.
        return std::ranges::any_of(std::exchange(transcript, {}), [&](const std::string& line) {
            return line.starts_with("host show") && line.find(text) != std::string::npos;
        });
    }
    bool wasToldKey(std::string_view key) { return wasTold(GameData::getDictStr(key)); }
    void openForm() { ASSERT_TRUE(play("tap worldFightFunc\nwait 0.6\ntap btn_okCallBack\nwait 0.6")); }
    // The timer ends the fight a tenth of a second later, so the score is set first.
    void finishFight(int score) {
        player().dataValue = score;
        TopLayer::worldFightTimer = 0.1f;
    }
};

TEST_F(OnlineDialogsTest, RedeemsAGiftCodeOnce) {
    const auto redeem = [this](const std::string& code) {
        // The settings are opened only if the button for codes is not already in reach.
        if (!findNode("btn_ActiveCodeCallBacks")) {
            ASSERT_TRUE(play("tap btn_settingCallBack\nwait 1"));
        }
        ASSERT_TRUE(play("tap btn_ActiveCodeCallBacks\nwait 0.6"));
        driver->type(code);
        ASSERT_TRUE(play("tap btn_okCallBack"));
    };
    redeem("");
    EXPECT_TRUE(wasTold("Invalid Code!"));
    redeem("BLUEFIN");
    EXPECT_TRUE(wasTold("20 diamonds"));
    redeem("BLUEFIN");
    EXPECT_TRUE(wasTold("Code has been used!"));
    // 30 and 20 make 50: the second use of the code added nothing.
    EXPECT_EQ(driver->row(306), "50");
}

TEST_F(OnlineDialogsTest, RegistersFightsAndPostsTheScoreAgain) {
    ASSERT_TRUE(play("tap btn_startCallBack\nuntil worldFightFunc\nwait 1.5"));
    openForm();
    // Each attempt fills in one thing more, to meet the next refusal: no name, no number, then a
    // number that is not valid.
    ASSERT_TRUE(play("tap btn_okCallBack"));
    EXPECT_TRUE(wasToldKey("register_nick_nil"));
    ASSERT_TRUE(play("type Ann\ntap btn_okCallBack"));
    EXPECT_TRUE(wasToldKey("register_iphone_nil"));
    ASSERT_TRUE(play("tap openIphoneboardCallBack\ntype 1\ntap btn_okCallBack"));
    EXPECT_TRUE(wasToldKey("register_iphoneillegality"));
    EXPECT_FALSE(findNode<TipLayer>()) << "the spinner stayed";

    openForm();
    // The name holds two characters that divide a query. Unencoded, it would end the nick early
    // and add a field of its own.
    ASSERT_TRUE(play("type A&b=c\ntap openIphoneboardCallBack\ntype 13800138000\ntap btn_okCallBack\nuntil TopLayer"));
    EXPECT_THAT(transcript, testing::Contains(testing::HasSubstr("&nick=A%26b%3Dc&")));
    EXPECT_THAT(transcript, testing::Contains(testing::HasSubstr("&appSign=a%2Bb%2Fc%3D%26d%25&")));
    EXPECT_TRUE(global().worldFight);
    EXPECT_EQ(player().diamondCount, 30) << "the first fight is free";

    driver->wait(1);
    // With no server addresses the first post fails, and the second also meets a network switched
    // off. Both are put back before the third, which must still carry the 4321.
    const Servers servers = std::exchange(Servers::current(), {});
    finishFight(4321);
    ASSERT_TRUE(play("until btn_rePostCallBack\nwait 0.6"));
    global().canNetLogic = 0;
    ASSERT_TRUE(play("tap btn_rePostCallBack\nuntil btn_rePostCallBack\nwait 0.6"));
    global().canNetLogic = 1;
    Servers::current() = servers;
    ASSERT_TRUE(play("tap btn_rePostCallBack\nuntil btn_againstCallBack\nexpect text 4321"));
    EXPECT_EQ(findNodes("TipLayer").size(), 1u);
    EXPECT_EQ(player().wfServerScore, 4321);

    ASSERT_TRUE(play("tap btn_againstCallBack\nwait 1"));
    // Fighting again costs 10: 30 become 20, and the later entry from the map brings them to 10
    // without asking for the form again.
    EXPECT_EQ(player().diamondCount, 20);
    finishFight(10);
    ASSERT_TRUE(play("until btn_backMapCallBack\nwait 0.6\ntap btn_backMapCallBack\nuntil worldFightFunc\nwait 1.5"));
    ASSERT_TRUE(play("tap worldFightFunc\nwait 0.6\ntap btn_okCallBack\nuntil TopLayer\nexpect row 306 10"));
}

}  // namespace
}  // namespace tide7
