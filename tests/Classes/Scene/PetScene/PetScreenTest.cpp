/*
 * Tests the pet screens by tapping their buttons as a player would: buying with points, diamonds
 * or a pack, feeding, and choosing between pets. A test enters a battle with a prepared save,
 * opens the pet screen from there and then compares the balances, the pet's record and the nodes
 * on the screen. Most taps are followed by a short wait, because the screen changes only when the
 * game runs on.
 */
#include "Scene/GameScene/SmallGame.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/PetScene/NewPetLayer.h"
#include "Scene/PetScene/PetLayer.h"
#include "Scene/TipScene/TipLayer.h"
#include "tests/Classes/Scene/PetScene/PetTest.h"

namespace tide7 {
namespace {

class PetScreens : public PetTest {
protected:
    void open() { ASSERT_TRUE(play("wait 1\ntap openPetHourse\nuntil petBg\nwait 0.5")); }
    void tap(const std::string& name) { ASSERT_TRUE(play("tap " + name + "\nwait 0.1")); }
    // Taps the middle of a node by its coordinates, for nodes that cannot be picked by name alone:
    // one centred at 480, 400 gives "tap 480 400".
    void tap(const Node* node) { tap(formatText("%d %d", centerOf(node).x, centerOf(node).y)); }
    // Row 0 is the penguin and row 1 the cat.
    void choose(int row) { tap(findNodes("btn_choosePetCallBack").at(row)); }
};

TEST_F(PetScreens, PointsThatBoughtOnePetAreNotThereForTheOther) {
    enter();
    open();
    PetLayer* screen = global().petLayer;
    screen->totalAchievePoint = 250;
    tap("btn_achieveBuyCallBack");
    // The penguin costs 100 of the 250 points. The 150 left are too few for the cat, which costs
    // 200.
    EXPECT_EQ(screen->getRemainAchievepoint(), 150);

    choose(1);
    // Looking at a pet that is not owned must not send the current one away.
    EXPECT_EQ(screen->comeOutType, PetType_Penguin);
    tap("btn_achieveBuyCallBack");
    EXPECT_TRUE(findNode<TipLayer>());
    EXPECT_FALSE(PetManager::instance()->isOwnPetByType(PetType_Cat));
}

TEST_F(PetScreens, TooFewDiamondsBuyNothing) {
    enter("--row 306=99");
    open();
    tap("btn_diamondBuyCallBack");
    EXPECT_EQ(player().diamondCount, 99);
    EXPECT_FALSE(PetManager::instance()->isOwnPetByType(PetType_Penguin));
}

TEST_F(PetScreens, APetThatCameWithAPackIsNotChargedFor) {
    enter("--channel qv --row 306=500");
    open();
    driver->call("payCallBack", R"({"payID": "9"})");
    // Activated directly, with no frame run since the payment, so the old button is still there
    // although the pet is already owned. A scripted tap would let the screen remove it first.
    dynamic_cast<MenuItem*>(findNode("btn_diamondBuyCallBack"))->activate();
    EXPECT_EQ(player().diamondCount, 500);
    EXPECT_FALSE(findNode("btn_diamondBuyCallBack"));
}

TEST_F(PetScreens, TheFirstCoinFeedIsFreeAndThePaidOnesRunOut) {
    enterWith(PetType_Cat, 20);
    player().goldCount = 1000000;
    open();
    tap("btn_coinFeedCallBack");
    EXPECT_EQ(pet()->exp, 10000);
    EXPECT_EQ(player().goldCount, 1000000);

    int paidFeeds = 0;
    // The tap that brings up the tip is still a paid feed and is counted. Fifty feeds would cost
    // 500000 of the 1000000 coins, so it is the limit on feeds that ends the loop and not the
    // money.
    for (; paidFeeds < 50 && !findNode<TipLayer>(); ++paidFeeds) tap("btn_coinFeedCallBack");
    EXPECT_EQ(player().goldCount, 1000000 - paidFeeds * 10000);
    EXPECT_EQ(pet()->exp, 10000 + paidFeeds * 10000);
    EXPECT_FALSE(dynamic_cast<MenuItem*>(findNode("btn_coinFeedCallBack"))->isEnabled());
}

TEST_F(PetScreens, APackTurnsTheOfferIntoAPet) {
    enter("--channel qv");
    open();
    driver->call("payCallBack", R"({"payID": "9"})");
    driver->step();
    EXPECT_FALSE(findNode("btn_diamondBuyCallBack"));
    EXPECT_THAT(findNode<PetCard>()->shownPicture(), testing::EndsWith("pet1_1_stand.png"));
}

TEST_F(PetScreens, AnOwnedPetWaitsInTheFirstFrameOfItsGreetingUntilChosen) {
    enter("--row 200=[[null,1,1,1,0,0,0],[null,2,12,0,0,0,0]] --row 201=1");
    open();
    const Node* cat = findNodes("PetCard").at(1);
    EXPECT_EQ(cat->shownPicture(), "petbig2_2_disappear_001.png");
    // Choosing the cat and then going back to the penguin leaves the cat in its standing picture.
    choose(1);
    choose(0);
    EXPECT_THAT(cat->shownPicture(), testing::EndsWith("pet/pet2_2_stand.png"));
}

TEST_F(PetScreens, TheSirenGamesPlayCoinsBuyNoFeed) {
    enterWith(PetType_Cat, 20);
    open();
    tap("btn_coinFeedCallBack");
    // Leaves 9999 coins, one short of a feed. The 100000 set below belong to the small game and
    // must not pay for it.
    TopLayer::addCoinOnce(9999 - player().goldCount);
    SmallGame::getInstance()->setGameMode(GameMode_Siren);
    player().goldCount = 100000;
    tap("btn_coinFeedCallBack");
    EXPECT_EQ(pet()->exp, 10000);
}

TEST_F(PetScreens, AFullGrownPetIsFedNoMore) {
    // Level 29 costs 1210000, so one diamond feed for 40 diamonds is enough to reach the last
    // level.
    enterWith(PetType_Penguin, 29, 1200000, "--row 306=40");
    open();
    tap("btn_diamondFeedCallBack");
    EXPECT_EQ(pet()->level, 30);
    EXPECT_EQ(player().diamondCount, 0);
    EXPECT_FALSE(findNode("btn_diamondFeedCallBack") || findNode("btn_coinFeedCallBack"));
}

TEST_F(PetScreens, TheTabbedScreenOpensASkillWithEachStepAndSwapsPets) {
    // The diamonds are exactly enough for one feed at 40 and the cat at 300. The feed lifts the
    // penguin from level 10 to 11, the first level of the second step.
    enterWith(PetType_Penguin, 10, 440000, "--row 306=340");
    global().useNewPetLayer = true;
    open();
    NewPetLayer* screen = global().newPetLayer;
    ASSERT_TRUE(screen);
    tap(screen->skillButtons[0]);
    EXPECT_FALSE(showsText("Spread Cannon"));

    tap("btn_diamondFeedCallBack");
    tap(screen->skillButtons[0]);
    tap(screen->skillButtons[1]);
    EXPECT_TRUE(showsText("Spread Cannon"));

    choose(1);
    EXPECT_FALSE(showsText("Spread Cannon"));
    tap("btn_diamondBuyCallBack");
    // Back in the battle, the pet bought last must have taken the penguin's place and be part of
    // the running scene.
    ASSERT_TRUE(play("back\nuntil TopLayer\nwait 0.1"));
    EXPECT_EQ(pet()->getType(), PetType_Cat);
    EXPECT_TRUE(pet()->isRunning());
}

TEST_F(PetScreens, APaymentIsConfirmedOnThePetScreen) {
    enter();
    open();
    driver->call("payCallBack", R"({"payID": "4"})");
    driver->wait(0.1);
    ASSERT_TRUE(findNode<TipLayer>());
    // The tip must hang on the pet screen itself, as one on the battle below would not be seen.
    EXPECT_EQ(findNode<TipLayer>()->parent(), global().petLayer.get());
}

}  // namespace
}  // namespace tide7
