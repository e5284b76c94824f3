/*
 * Launches the whole application up to its main menu and starts battles from there, then checks
 * the global pointers, the price of a ranked fight and the dialogs offered when coins or diamonds
 * run short. The dialogs are hung on bare parent nodes, so they can be examined without a battle.
 */
#include "AppDelegate.h"
#include "Scene/TipScene/TipLayer.h"
#include "tests/Classes/CoreTest.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {
namespace {

// The real game, loaded as far as its main menu.
class BattleStart : public CoreTest {
protected:
    void SetUp() override {
        // Saved before the launch, so the game already finds the tutorial finished when it loads.
        DBTools::saveToDB(DB_ID_TEACH_FLOW_OVER, 1);
        app.didFinishLaunching();
        wait(1);
        // A fatal failure in the set-up keeps the test body from running on a half-loaded game.
        ASSERT_TRUE(Interface::instance()->hasLoadingEnded());
    }

    AppDelegate app;
};

TEST_F(BattleStart, ALeftBattleIsForgottenAndAnotherCanStart) {
    global().startGame(false);
    steps(2);
    EXPECT_EQ(GameTools::getTopLayer(), global().topLayer.get());
    director.replaceScene(Scene::create());
    steps(2);
    EXPECT_FALSE(global().getRunningScene());
    EXPECT_FALSE(global().topLayer);
    EXPECT_FALSE(global().currentLayer);

    // The second round starts a battle while the first one is still running.
    for (int restart = 0; restart < 2; ++restart) {
        global().startGame(false);
        steps(2);
        EXPECT_TRUE(GameTools::getBgLayer() && GameTools::getGameLayer() && global().topLayer);
    }
}

TEST_F(BattleStart, ARankedFightTakesBaitOnlyWhileThereIsSome) {
    global().wfStatus = "1";
    player().diamondCount = 25;
    player().baitCount = 1;
    // The second fight begins with no bait left: the count must end at 0, not -1, while 25 - 5 =
    // 20 diamonds go on the two fights.
    for (int fight = 0; fight < 2; ++fight) {
        global().costDiamondStartBattle();
        steps(2);
    }
    EXPECT_TRUE(global().worldFight);
    EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), "5");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_BAIT), "0");
}

TEST_F(BattleStart, AShortageOffersGiftsFirstAndThenPacks) {
    // The tag and z of what is offered.
    using Offer = std::pair<int, int>;
    // Zero asks for the coin dialog, a positive number for the diamond one. Each call has a fresh
    // parent, so child 0 belongs to this offer, and at() throws if nothing was offered.
    const auto offerFor = [](int diamonds) {
        Node* parent = Node::create();
        if (diamonds > 0) {
            global().dialogWhenAbsenceDiamond(parent, diamonds);
        } else {
            global().dialogWhenAbsenceCoin(parent, false);
        }
        return Offer(parent->children().at(0)->tag(), parent->children().at(0)->z());
    };
    global().firstPayShown = global().yangYearShown = false;
    global().coinGiftOfferOn = true;
    EXPECT_EQ(offerFor(0), Offer(kTagGiftDialog, 10000));
    EXPECT_EQ(offerFor(60), Offer(kTagGiftDialog, 10000));
    EXPECT_EQ(offerFor(61), Offer(kTagPrompt, 20000));
    // The marks add up from here on, so the order of these checks matters: each one set takes a
    // gift out of the offers.
    player().binfenGift = 1;
    EXPECT_EQ(offerFor(0), Offer(kTagGiftDialog, 20000));
    player().giftBonus = 1;
    EXPECT_EQ(offerFor(0), Offer(kTagPrompt, 20000));
}

TEST_F(BattleStart, ADiamondShortageOffersTheFirstPackThatCoversIt) {
    // Overseas the packs hold 60, 150, 390 and 550 diamonds, with the pay ids 5 to 8.
    player().binfenGift = 1;
    // Each row has the diamonds held, the diamonds needed and the expected pay id. A need of 59
    // gets the pack of 60, but a need of 60 already gets the next one, and 900, more than any pack
    // holds, gets the largest.
    for (const auto& [diamonds, needed, payId] :
         {std::tuple{0, 59, "5"}, {0, 60, "6"}, {100, 100, "5"}, {0, 199, "7"}, {0, 200, "8"}, {0, 900, "8"}}) {
        player().diamondCount = diamonds;
        Node* parent = Node::create();
        global().dialogWhenAbsenceDiamond(parent, needed);
        ASSERT_EQ(parent->children().size(), 1u);
        // Without this, a payment from an earlier row could satisfy the check below.
        hostCalls.clear();
        static_cast<TipLayer*>(parent->children().at(0).get())->btn_okCallBack();
        EXPECT_THAT(hostCalls, testing::Contains(std::string("startPay ") + payId)) << needed;
    }
}

}  // namespace
}  // namespace tide7
