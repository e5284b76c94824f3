/*
 * Drives the battle HUD from outside and checks what it leaves in three places: the player and
 * global state in memory, the saved rows, and the node tree on screen. A test opens a battle with
 * enter, acts through messages, TopLayer's static calls or a short script of taps and waits, and
 * then compares. Values that a HUD reads while it starts are set first, and startBattle then
 * builds a battle that picks them up. Timed effects are checked shortly before and shortly after
 * their end. The last part builds the same HUD in several window sizes and checks where its
 * buttons lie.
 */
#include <algorithm>

#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/GameScene/SmallGame.h"
#include "Scene/PetScene/PetManager.h"
#include "Scene/TeachScene/OptionalGuideManager.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/core/Clock.h"
#include "objects/Cannon.h"
#include "tests/Classes/Scene/GameScene/HudTest.h"
#include "util/DBTools.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

// The calls return the balance that holds afterwards, so a refused spend shows as an unchanged
// number: 30 diamonds less 31 stays 30, while less 20 gives 10. The rows are read with no wait in
// between, which means the save has to happen inside the call.
TEST_F(HudTest, BalancesAreSavedAtOnceAndNeverOverdrawn) {
    enter("--row 306=30");
    EXPECT_EQ(TopLayer::addCoinOnce(-kCoins - 1), kCoins);
    EXPECT_EQ(TopLayer::addCoinOnce(-kCoins), 0);
    EXPECT_EQ(TopLayer::addDiamondOnce(-31), 30);
    EXPECT_EQ(TopLayer::addDiamondOnce(-20), 10);
    EXPECT_TRUE(play("expect row 304 0\nexpect row 306 10"));

    // The guard looks at spends only. A balance already below zero still takes a grant, and -50
    // plus 20 gives -30 although the result remains negative.
    player().goldCount = -50;
    EXPECT_EQ(TopLayer::addCoinOnce(20), -30) << "a grant is never refused";
}

TEST_F(HudTest, AShotCountsAsSpentAndIsSavedOnLeaving) {
    enter();
    ASSERT_TRUE(play("wait 0.6\ntap 480 400\nwait 1"));
    // The price is taken from the drop in the balance, so the test holds for whatever cannon the
    // player starts with.
    const std::int64_t cost = kCoins - player().goldCount;
    ASSERT_GT(cost, 0);
    EXPECT_EQ(player().bombCoinTotal, cost);
    // Shots change memory only. The row keeps the old balance until the battle is left, which
    // startBattle brings about by replacing it.
    EXPECT_EQ(driver->row(DB_ID_COINS), toString(kCoins));

    startBattle();
    EXPECT_EQ(driver->row(DB_ID_COINS), toString(kCoins - cost));
}

// A world fight counts what its player spends, also the shots that the conch makes free.
TEST_F(HudTest, AWorldFightCountsWhatIsSpent) {
    enter("--row 306=100");
    global().rankingClosed = true;
    startWorldFight();
    send(msgType_UseConch);
    const std::int64_t spent = player().foregroundCoinsSpent;
    // With the conch at work the 50 coins are not taken from the balance and do not enter the
    // player's own spending count, yet the fight's count rises by the full 50.
    send(msgType_AddCoin, -50, kCostOfShot);
    EXPECT_EQ(player().goldCount, kCoins);
    EXPECT_EQ(player().foregroundCoinsSpent, spent);
    EXPECT_EQ(global().wfCoinsSpent, 50);

    // A grant does not undo a spend in the fight's count: after -20 and +20 the balance is back
    // where it was and the count stays at 20.
    TopLayer::addDiamondOnce(-20);
    TopLayer::addDiamondOnce(20);
    EXPECT_EQ(global().wfDiamondsSpent, 20);
}

TEST_F(HudTest, ANewLevelPaysItsBonusAndChangesThePortrait) {
    enter();
    TopLayer::addLevelByCode(9);
    // Entry 8 is what level 9 needs to reach level 10, as the table is indexed by level minus one.
    // The player is put one point short, and the five coins below are worth exactly that point.
    player().experience += Global::levelAndNetPar[8] - 1;
    send(msgType_AddCoin, 5, kCoinsOfShot);
    EXPECT_EQ(player().level, 10);
    // Both the catch and the level's bonus arrive: 5 coins for the catch and 2000 for reaching
    // level 10.
    EXPECT_EQ(player().goldCount, kCoins + 5 + 2000);
    EXPECT_EQ(hud()->headSprite->shownPicture(), "head003.png");

    // Neither way of gaining levels may pass the cap: first a code asking for far too many, then a
    // catch with a huge amount of experience on top.
    TopLayer::addLevelByCode(500);
    send(msgType_AddCoin, 100'000'000, kCoinsOfShot);
    EXPECT_EQ(player().level, kMaxPlayerLevel);
}

// Experience is a fifth of a catch's coins over the ground's multiple; the laser takes all of them.
TEST_F(HudTest, ExperienceAndLaserGrowWithTheCoinsOfTheGround) {
    enter();
    const int experience = player().experience;
    const int laser = global().laserEnergy;
    // A fifth of 4 is 0 in whole numbers, so small catches give no experience while the laser
    // still gains 4.
    send(msgType_AddCoin, 4, kCoinsOfShot);
    EXPECT_EQ(player().experience, experience);
    EXPECT_EQ(global().laserEnergy, laser + 4);
    global().coinMultiple = 10;
    // At a multiple of 10, the 95 coins count as 9 whole ones. The laser gains these 9, and a
    // fifth of 9 is 1 point of experience.
    send(msgType_AddCoin, 95, kCoinsOfShot);
    EXPECT_EQ(player().experience, experience + 1);
    EXPECT_EQ(global().laserEnergy, laser + 4 + 9);

    // A gift code's level comes with the experience of the levels below it.
    TopLayer::addLevelByCode(1);
    // Level 1 has no levels below it, so the experience earned above is replaced by 0 and not
    // added to. Level 3 sums the entries of levels 1 and 2.
    EXPECT_EQ(player().experience, 0);
    TopLayer::addLevelByCode(3);
    EXPECT_EQ(player().experience, Global::levelAndNetPar[0] + Global::levelAndNetPar[1]);
    EXPECT_EQ(driver->row(DB_ID_EXP), toString(player().experience));
}

TEST_F(HudTest, TheWholePortraitOpensTheNoticeBoard) {
    enter();
    driver->tap(hud()->headSprite);
    EXPECT_TRUE(play("until NoticeLayer 1"));
}

// Two of each prop are in stock and it is pressed twice, so a row of 1 shows that only the first
// press used one up. The props run one after another, each starting once the one before has ended.
TEST_F(HudTest, EachPropRunsForItsTime) {
    const struct {
        propType_ type;
        DB_ID row;
        int seconds;
        bool (*isAtWork)();
    } props[] = {
        {propType_Clock, DB_ID_CLOCK, 10, [] { return global().clockRunning && !spawnersRun(); }},
        {propType_SeaHorse, DB_ID_SEAHORSE, 59, [] { return global().coinBonusFactor == 1.2f; }},
        {propType_Conch, DB_ID_CONCH, 5, [] { return global().freeShots; }},
        {propType_Star, DB_ID_STAR, 59, [] { return global().catchFactor == 1.5f; }},
        {propType_Bait, DB_ID_BAIT, 20, [] { return global().spawnFactor == 0.5f; }},
    };
    enter("--row 700=2 --row 701=2 --row 702=2 --row 703=2 --row 704=2");
    for (const auto& prop : props) {
        SCOPED_TRACE(prop.type);
        tapProp(prop.type);
        tapProp(prop.type);
        EXPECT_EQ(driver->row(prop.row), "1") << "the second press is refused";
        // The two checks lie 0.3 s before the end and 0.1 s after it. For the clock that is 9.7 s
        // and 10.1 s after the presses.
        driver->wait(prop.seconds - 0.3);
        EXPECT_TRUE(prop.isAtWork());
        driver->wait(0.4);
        EXPECT_FALSE(prop.isAtWork());
    }
}

TEST_F(HudTest, AMissingPropIsBoughtWithDiamondsOnSomeChannels) {
    enter("--channel sorvani --row 702=0 --row 306=500");
    tapProp(propType_Star);
    // The purchase puts the star in stock and does not start it: the count is 1 and no buff prop
    // is equipped. The price is left open, only that some diamonds were paid.
    EXPECT_EQ(player().starCount, 1);
    EXPECT_LT(player().diamondCount, 500);
    EXPECT_FALSE(Cannon::s_isEquipBuffProp);
}

TEST_F(HudTest, AWonStarStartsAtOnceUnlessAPropRuns) {
    enter("--row 700=1 --row 702=0");
    ItemGetTipNode::popUp(hud(), ITEMGET_TIP_TYPE_STAR, 0);
    // The reward takes effect when its pop-up has run its course, hence the wait. The count of 0
    // shows that the star went straight to work without being left in stock.
    driver->wait(3);
    EXPECT_EQ(global().catchFactor, 1.5f);
    EXPECT_EQ(player().starCount, 0);

    // The first star has only run a few seconds of its 59, so this one cannot start and is kept in
    // stock instead.
    send(msgType_BubbleStar, propType_Star);
    driver->wait(3);
    EXPECT_EQ(player().starCount, 1);
}

// The novice bonus ends without taking the star's catch factor away; the star's own end resets it.
TEST_F(HudTest, TheNoviceBonusLeavesARunningStarAlone) {
    enter("--row 702=1");
    send(msgType_NoviceDone);
    EXPECT_FLOAT_EQ(global().catchFactor, 1.5f);
    driver->wait(30);
    tapProp(propType_Star);
    // The bonus began 61 s ago and the star 31 s ago. Both set the same factor of 1.5, so a bonus
    // that reset it on ending would cut the star short here.
    driver->wait(31);
    EXPECT_FLOAT_EQ(global().catchFactor, 1.5f);
    // The star has now run 60 s, one more than its time, and nothing else holds the factor up.
    driver->wait(29);
    EXPECT_FLOAT_EQ(global().catchFactor, 1);
}

TEST_F(HudTest, RewardPopUpsTakeTurns) {
    enter();
    // Weak pointers do not keep the pop-ups alive, so the first compares equal to null as soon as
    // the HUD has dropped it. The second exists from the start but stays hidden until its turn.
    const WeakPtr<Node> first = ItemGetTipNode::popUp(hud(), ITEMGET_TIP_TYPE_COIN, 10);
    const WeakPtr<Node> second = ItemGetTipNode::popUp(hud(), ITEMGET_TIP_TYPE_LEVEL_UP, 10);
    driver->wait(2.9);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    driver->wait(0.2);
    EXPECT_EQ(first, nullptr);
    EXPECT_TRUE(second->isVisible());
}

TEST_F(HudTest, EveryGainAnimationRemovesItself) {
    enter();
    const std::size_t before = hud()->btn_Coin->children().size();
    // Quick and slow animations are started in one go, so they overlap; each has to take its own
    // nodes off the button. A leftover would pile up there with each gain in a long battle.
    for (const bool quick : {true, false, true, false}) hud()->addCoinBySys(7, quick);
    driver->wait(2);
    EXPECT_EQ(hud()->btn_Coin->children().size(), before);
}

TEST_F(HudTest, TheOnlineAwardPaysByTheServersClock) {
    enter();
    ASSERT_TRUE(play("wait 30\ntap onlineAwardButtonCallBack\nwait 1"));
    EXPECT_EQ(player().goldCount, kCoins);

    // The HUD's own count has run out, but the server has seen too little time pass.
    ASSERT_TRUE(play("until text_award 40"));
    // The time is in milliseconds. Moving the start of the wait 20 s later makes the server's
    // elapsed time 20 s too short, although the label has already counted down, so the tap must
    // pay nothing.
    player().onlineAwardTime += 20'000;
    ASSERT_TRUE(play("tap onlineAwardButtonCallBack\nwait 1"));
    EXPECT_EQ(player().goldCount, kCoins);

    // The HUD now counts the missing seconds. The tap after that pays the first award, moves the
    // saved stage to 1 and starts the next wait of ten minutes; the text is matched without its
    // last digit to leave room for the seconds spent on the way.
    ASSERT_TRUE(play("until text_award 25\nwait 1\ntap onlineAwardButtonCallBack\nwait 2\nexpect text 00:09:5"));
    EXPECT_EQ(player().goldCount, kCoins + 1000);
    EXPECT_EQ(driver->row(DB_ID_ONLINE_AWARD_STAGE), "1");
}

// A wait shows from its first whole second, when the battle starts and after a payment alike.
TEST_F(HudTest, TheOnlineClockShowsFromItsFirstWholeSecond) {
    enter("--row 311=1");
    EXPECT_FALSE(showsText("00:10:00"));
    ASSERT_TRUE(play("wait 1\nexpect text 00:09:59"));

    // A start 600 s in the past makes the award of stage 1 due at once. It is set before
    // startBattle so that the new HUD begins with the wait already over.
    player().onlineAwardTime = player().serverTime - 600 * 1000;
    startBattle();
    ASSERT_TRUE(play("wait 1.1\ntap onlineAwardButtonCallBack\nwait 0.6\nexpect row 311 2"));
    EXPECT_FALSE(showsText("00:30:00"));
    EXPECT_TRUE(play("wait 1\nexpect text 00:29:59"));
}

TEST_F(HudTest, TheLastOnlineAwardRepeats) {
    // Stage 3 is the last one: after its two hours (7200 s) it pays 5000, the saved stage stays at
    // 3, and the clock starts again just below two hours.
    enter("--row 311=3");
    player().onlineAwardTime = player().serverTime - 7200 * 1000;
    startBattle();
    ASSERT_TRUE(play("wait 1.1\ntap onlineAwardButtonCallBack\nwait 2\nexpect text 01:59:5"));
    EXPECT_EQ(player().goldCount, kCoins + 5000);
    EXPECT_EQ(driver->row(DB_ID_ONLINE_AWARD_STAGE), "3");
}

TEST_F(HudTest, ReliefCatchesUpAndGoesOnToTheCap) {
    enter();
    player().goldCount = 700;
    // The last payment is put 200 s into the past before the battle starts. The start makes up for
    // that time with 300 coins, taking 700 to 1000, and tells the player in a dialog.
    global().reliefTime = wallclock::seconds() - 200;
    startBattle();
    EXPECT_EQ(player().goldCount, 1000);
    EXPECT_NE(findNode<TipLayer>(), nullptr);
    driver->wait(35);
    EXPECT_EQ(player().goldCount, 1000);
    // In the 97 s since the battle started just one further hundred arrives. It is still paid
    // because the balance was at 1000, not above it.
    driver->wait(62);
    EXPECT_EQ(player().goldCount, 1100) << "paid at the cap, and not above it";
}

// Below 500 coins the counter blinks, and the bubble that points at the coin shop is shown once in a lifetime.
TEST_F(HudTest, LowCoinsBlinkAndAreToldOfOnce) {
    constexpr Color kBlinkInk{129, 64, 21};
    enter("--row 304=499");
    driver->step();
    EXPECT_EQ(driver->row(DB_ID_LOW_COIN_HINT), "1");
    EXPECT_TRUE(showsText(dictText("tip_exchageCoin")));
    int changes = 0;
    bool wasLit = false;
    // The 120 steps last two seconds at 60 steps a second. A change of colour each 0.2 s gives 10
    // changes, and one more or less depends on where in the blink the count begins.
    for (int step = 0; step < 120; ++step) {
        driver->step();
        const bool isLit = TopLayer::s_goldLabelAtlas->color() == kBlinkInk;
        changes += isLit != wasLit;
        wasLit = isLit;
    }
    EXPECT_NEAR(changes, 10, 1) << "every 0.2 s";
    driver->wait(9);
    EXPECT_FALSE(showsText(dictText("tip_exchageCoin")));

    // The coins are still below 500, yet a second battle shows no bubble, since the hint was
    // recorded in its row the first time.
    startBattle();
    driver->step();
    EXPECT_FALSE(showsText(dictText("tip_exchageCoin")));
    // The limit itself is not low: the blinking colour is gone at exactly 500.
    player().goldCount = 500;
    driver->step();
    EXPECT_NE(TopLayer::s_goldLabelAtlas->color(), kBlinkInk);
}

TEST_F(HudTest, ARentalEndsWhenItsSecondsAreUsedUp) {
    enter("--row 306=20");
    send(msgType_OfferSpeCannon);
    // The rental costs all 20 diamonds and gives an hour. The seconds run from the moment of
    // purchase, so one may already be gone when they are read.
    ASSERT_TRUE(play("wait 0.5\ntap buySpeCannon\nwait 0.6\nexpect row 306 0"));
    EXPECT_EQ(global().currentProp, msgType_SpeLightning);
    EXPECT_NEAR(global().speCannonSeconds[0], 3600, 1);

    // Shortens the hour to 2 s; at zero the normal cannon has to come back by itself.
    global().speCannonSeconds[0] = 2;
    driver->wait(4);
    EXPECT_EQ(global().currentProp, msgType_NormalCannon);
}

TEST_F(HudTest, TheCrazyShotsCannonIsNoRental) {
    enter();
    // The game hands out the spread cannon, which can also be rented. With no rental, and with 50
    // s of one left, the seconds must come out as they went in, and the normal cannon must follow
    // the game in both cases.
    for (const int rented : {0, 50}) {
        global().speCannonSeconds[1] = rented;
        SmallGame::getInstance()->initWithMode(battle(), GameMode_CrazyShot);
        driver->wait(5);
        EXPECT_EQ(global().currentProp, msgType_SpeSpread);
        driver->wait(4);
        EXPECT_EQ(global().currentProp, msgType_NormalCannon);
        EXPECT_EQ(global().speCannonSeconds[1], rented);
    }
}

TEST_F(HudTest, PickUpsGoOnAfterARentedCannonIsRestored) {
    enter();
    global().speCannonKind = CannonType_SpeBouncy;
    global().speCannonSeconds[2] = 100;
    // Both torpedoes wait in the cache queue. The first is taken up and stays in hand, which holds
    // the second back, so one is left after 2 s.
    for (int pickUp = 0; pickUp < 2; ++pickUp) TopLayer::msgQueueCache->post(msgType_Torpedo);
    driver->wait(2);
    EXPECT_EQ(TopLayer::msgQueueCache->size(), 1);
    ASSERT_TRUE(play("tap 480 400"));
    // Firing the torpedo brings the rented cannon back. The queue must then move on, or the second
    // torpedo would remain in it for the whole battle.
    EXPECT_TRUE(within(10, [] { return TopLayer::msgQueueCache->size() == 0; }));
}

// The weapon in hand when the last battle ended comes back with the next one.
TEST_F(HudTest, ABattleStartsWithTheWeaponThatWasInHand) {
    enter();
    global().speCannonSeconds[2] = 100;
    // Only the weapon in hand is set here. The kind of special cannon is worked out from it by the
    // new battle, which is why both are checked.
    global().currentProp = msgType_SpeBouncy;
    startBattle();
    EXPECT_EQ(global().currentProp, msgType_SpeBouncy);
    EXPECT_EQ(global().speCannonKind, CannonType_SpeBouncy);

    global().currentProp = msgType_Torpedo;
    startBattle();
    EXPECT_TRUE(Cannon::s_isEquipProp);
}

// Ten seconds in every seventy, while a cannon is left to unlock.
TEST_F(HudTest, TheNextCannonIsOfferedNowAndThenAndBoughtWithATap) {
    launchToMenu("--row 1100=1 --row 304=15000 --row 303=1");
    // The switch is set between the menu and the battle, so that the battle starts with offers
    // turned on.
    global().unlockOfferOn = true;
    startBattle();
    const auto shown = [] { return findNode("btn_unlockCannonCallBack") != nullptr; };
    // The first offer appears between 60.5 s and 61.5 s and has gone by 72.5 s. The next wait ends
    // at 133.5 s, inside the second offer, seventy seconds after the first.
    driver->wait(60.5);
    EXPECT_FALSE(shown());
    driver->wait(1);
    ASSERT_TRUE(shown());
    driver->wait(11);
    EXPECT_FALSE(shown());

    driver->wait(61);
    ASSERT_TRUE(play("tap btn_unlockCannonCallBack\nwait 0.5\nexpect row 303 2"));
    EXPECT_EQ(player().goldCount, 15000 - 100);
    EXPECT_FALSE(shown());

    player().unlockedCannon = kMaxCannonLevel;
    // If the cycle runs on unbroken, a third offer would stand from about 201 s to 211 s. This
    // check falls near 209 s, so it would find the button if one were still offered.
    driver->wait(75);
    EXPECT_FALSE(shown()) << "none is left";
}

TEST_F(HudTest, TheLaserDrainsInTwoSecondsAndCanFillAgain) {
    enter();
    for (int round = 0; round < 2; ++round) {
        // One unit short of full, so a single coin fills the bar. The second round shows that
        // draining leaves the bar able to fill and fire again.
        global().laserEnergy = global().laserMax - 1;
        send(msgType_AddCoin, 1, kCoinsOfShot);
        ASSERT_TRUE(play("wait 2.5\ntap 480 400"));
        // Waits for the drain itself to be scheduled, because the beam does not start at a fixed
        // moment after the tap. From there one second is half of the two, hence about 50 percent.
        ASSERT_TRUE(within(10, [] { return hud()->isScheduled(&TopLayer::cleanLaserProgess); }));
        driver->wait(1);
        EXPECT_NEAR(TopLayer::laserProgress->percentage(), 50, 3);
        driver->wait(3);
        EXPECT_EQ(global().laserEnergy, 0);
    }
}

TEST_F(HudTest, AFullLaserWaitsUntilTheTorpedoIsFired) {
    enter();
    send(msgType_Torpedo);
    driver->wait(1);
    global().laserEnergy = global().laserMax - 1;
    send(msgType_AddCoin, 1, kCoinsOfShot);
    // The bar is full now, but the torpedo must not be taken out of the player's hand for it.
    driver->wait(1);
    EXPECT_EQ(global().currentProp, msgType_Torpedo);

    ASSERT_TRUE(play("tap 480 400\nwait 3"));
    // With the torpedo gone, a further catch is sent, and now the full laser may take over the
    // cannon.
    send(msgType_AddCoin, 1, kCoinsOfShot);
    driver->wait(1.5);
    EXPECT_EQ(global().currentProp, msgType_None) << "the laser is being armed";
}

TEST_F(HudTest, PetSkillsEndWithTheirClock) {
    enter();
    global().useNewPetLayer = true;
    send(msgType_PetSkillSpread);
    // The spread shot is still there after 4.5 s and gone after 6 s. The boost below ends between
    // 9.5 s and 10.5 s.
    driver->wait(4.5);
    EXPECT_EQ(global().currentProp, msgType_SpeSpread);
    driver->wait(1.5);
    EXPECT_EQ(global().currentProp, msgType_NormalCannon);

    send(msgType_PetSkillBoost);
    driver->wait(9.5);
    EXPECT_TRUE(PetManager::instance()->catchBoostOn);
    driver->wait(1);
    EXPECT_FALSE(PetManager::instance()->catchBoostOn);
}

TEST_F(HudTest, TheLuckyCannonEndsWithItsTime) {
    enter("--row 316=2 --row 317=3");
    // Row 317 holds the seconds left, shown as 00:00:03. When they run out both rows are cleared,
    // and the static label pointer is set to null so that it does not outlive its node.
    EXPECT_TRUE(play("expect text 00:00:03\nwait 3.1\nexpect row 316 0\nexpect row 317 0"));
    EXPECT_EQ(TopLayer::s_luckyRemainTimeLabelTTF, nullptr);
}

TEST_F(HudTest, AWorldFightScoresPausesAndPays) {
    enter("--row 306=0");
    global().rankingClosed = true;
    global().wfStatus = "-1";
    startWorldFight();
    EXPECT_FALSE(hud()->btn_TipSel->isVisible());
    // The score counts coins without the ground's multiple, so this catch scores 20 on whatever
    // ground the battle is played.
    send(msgType_AddCoin, 20 * global().coinMultiple, kCoinsOfShot);
    EXPECT_EQ(TopLayer::s_WFScoreLabelTTF->text(), "20");

    // Ten seconds of play and twenty of pause leave 02:49 of the three minutes. Had the clock run
    // on during the pause, it would read about 02:29.
    ASSERT_TRUE(play("wait 10\ntap btn_Pause\nwait 20\nexpect text 02:49"));
    // Removing the dialog directly goes past its own closing steps, so the pause flag has to be
    // cleared by hand before the clock goes on.
    hud()->removeChildByTag(kTagSettingDialog);
    global().battlePaused = false;
    ASSERT_TRUE(play("until TipLayer 171\nexpect row 306 1"));
    EXPECT_FALSE(global().worldFight);
}

// The light of the last half minute blinks in the first fight of a HUD only, not in the fights played again.
TEST_F(HudTest, TheClockLightOfAFightIsNotBuiltAgain) {
    const auto lights = [] {
        return std::ranges::count_if(describeTree(), [](const std::string& line) {
            return line.find("WFclockBgLight.png") != std::string::npos;
        });
    };
    enter("--row 306=30");
    global().rankingClosed = true;
    startWorldFight();
    // Jumps to just before the last half minute, so that the light's moment passes within the two
    // seconds waited.
    TopLayer::worldFightTimer = 31;
    driver->wait(2);
    EXPECT_EQ(lights(), 1);

    ASSERT_TRUE(play("until btn_againstCallBack 35"));
    EXPECT_EQ(lights(), 0);
    ASSERT_TRUE(play("wait 2\ntap btn_againstCallBack\nwait 0.1"));
    ASSERT_TRUE(global().worldFight);
    TopLayer::worldFightTimer = 31;
    driver->wait(2);
    EXPECT_EQ(lights(), 0);
}

TEST_F(HudTest, TheSirenGameLendsCoinsAndPaysATenthOfItsScore) {
    enter();
    // A leftover score from earlier play. The game must start from zero: 12345 pays 1234, while
    // 777 carried along would make it 1312.
    player().dataValue = 777;
    send(msgType_SirenGame);
    EXPECT_EQ(player().goldCount, 100000);
    send(msgType_AddCoin, 12345 * global().coinMultiple, kCoinsOfShot);

    // During the game the balance shown is the loan. The grant of 500 belongs to the player's own
    // coins and survives the game, while the spend of 50000 leaves no trace in the final sum.
    TopLayer::addCoinOnce(500);
    TopLayer::addCoinOnce(-50000);
    // The buttons that would lead away from the game, to shops or choosers, must do nothing while
    // it runs: the HUD is still there after each tap.
    for (const char* button : {"btn_Coin", "btn_Diamond", "btn_store", "itemLottery", "btn_TipSel", "openPetHourse"}) {
        ASSERT_TRUE(play(std::string("tap ") + button + "\nwait 0.2\nuntil TopLayer 1")) << button;
    }
    EXPECT_EQ(findNode("TipSelectLayer"), nullptr);
    driver->wait(34);
    EXPECT_EQ(player().goldCount, kCoins + 500 + 1234);
    EXPECT_EQ(driver->row(DB_ID_COINS), toString(kCoins + 500 + 1234));
}

// Won by taps, and played by holding the fire down in a sea that fills.
TEST_F(HudTest, ASirenGameWonWithTheFirstNoviceTaskIsPlayedAndPaid) {
    enter("--row 6=1 --row 8=2");
    battle()->scheduleSpawners();
    ASSERT_TRUE(play("wait 6\ntap novicePanel\nwait 0.6\ntap taskRookieGetAwardFunc\nwait 1"));
    ASSERT_EQ(SmallGame::getInstance()->getGameMode(), GameMode_Siren);
    ASSERT_TRUE(play("down 480 420\nwait 12\nup\nwait 6"));
    EXPECT_LT(player().goldCount, SmallGame::kSirenStake) << "the shots are paid with the stake";
    EXPECT_EQ(driver->row(DB_ID_COINS), toString(kCoins)) << "which is never saved";

    driver->wait(20);
    ASSERT_EQ(SmallGame::getInstance()->getGameMode(), GameMode_None);
    // The score is read after the game has ended and before anything else can change it. The
    // reward is a tenth in whole numbers, so a remainder below ten is dropped.
    const int score = player().dataValue;
    ASSERT_GT(score, 0);
    EXPECT_EQ(player().goldCount, kCoins + score / 10);
    EXPECT_EQ(driver->row(DB_ID_COINS), toString(kCoins + score / 10));
}

TEST_F(HudTest, TheSirenGameWaitsForAWorldFightsReport) {
    enter();
    global().rankingClosed = true;
    startWorldFight();
    // Lets the fight end soon while the request for the siren game is already waiting. The
    // unchanged coins show that no stake is lent while the report is open; the game starts within
    // two steps of its removal.
    TopLayer::worldFightTimer = 2;
    send(msgType_SirenGame);
    ASSERT_TRUE(play("until TipLayer 3"));
    EXPECT_EQ(player().goldCount, kCoins);

    findNode<TipLayer>()->removeFromParent();
    driver->step(2);
    EXPECT_EQ(SmallGame::getInstance()->getGameMode(), GameMode_Siren);
}

TEST_F(HudTest, AnOldHudLeavesTheNewOneAlone) {
    enter();
    // Holding a reference keeps the old HUD alive while the new one starts, so its destructor runs
    // last. That must not clear the score or the static label, which by then belong to the new
    // fight.
    RefPtr<TopLayer> old = hud();
    startWorldFight();
    send(msgType_AddScore, 40);
    old = nullptr;
    EXPECT_EQ(player().dataValue, 40);
    EXPECT_NE(TopLayer::s_goldLabelAtlas, nullptr);
}

TEST_F(HudTest, LateMessagesFindNoMatchAndNoGoods) {
    enter();
    // No goods have the id 999, and no fight is on that could take a score, so neither message
    // opens a dialog. The answer to a posted score still does.
    TopLayer::msgQueue->post(msgType_PayResult).setPayNum(PayNum_Coin).setPayId(999);
    send(msgType_AddScore, 5);
    EXPECT_EQ(findNode<TipLayer>(), nullptr);
    send(msgType_PostScoreOk);
    EXPECT_NE(findNode<TipLayer>(), nullptr);
}

TEST_F(HudTest, TheSecondPetsHintIsNotTakenForTheTaskPanel) {
    enter();
    // Completes and collects achievements in turn until they give 200 points, so the test does not
    // depend on how many that takes.
    for (int id = 1; AchieveManager::instance()->getTotalCompleteAchievePoint() < 200; ++id) {
        AchieveManager::instance()->completeAchieve(id);
        AchieveManager::instance()->getAchieveReward(id);
    }
    ASSERT_TRUE(within(40, [] { return OptionalGuideManager::instance()->isTipComplete(5); }));
    EXPECT_NE(hud()->petNode->tag(), 102);
}

// The pause dialog goes 1.1 s after its close button, but its exit has taken it out of sight well before.
TEST_F(HudTest, ThePauseDialogOutOfSightLeavesTheTouchesToTheBattle) {
    enter();
    // The table is indexed by cannon level minus one.
    const int cost = Global::cannonScoreSet[player().cannonLevel - 1];
    const long coins = player().goldCount;
    ASSERT_TRUE(play("tap btn_Pause\nuntil SettingLayer 1\nwait 1\ntap btn_BackCallBack\nwait 0.1\nclick 480 360"));
    EXPECT_EQ(player().goldCount, coins) << "still in sight, it takes the touch";
    // About 0.45 s after closing, the click goes through and costs one shot. The dialog is still
    // in the tree at this point, so the touch is let past by its visibility, not by its removal.
    ASSERT_TRUE(play("wait 0.35\nclick 480 360\nwait 0.3"));
    EXPECT_EQ(coins - player().goldCount, cost);
    EXPECT_EQ(findNodes("SettingLayer").size(), 1u);
    ASSERT_TRUE(play("tap btn_Pause\nwait 1"));
    EXPECT_EQ(findNodes("SettingLayer").size(), 1u) << "the old one has gone, the new one is open";
    EXPECT_TRUE(global().battlePaused);
}

TEST_F(HudTest, APetThatWalksPastThePauseButtonDoesNotTakeItsTap) {
    enter();
    PetManager::instance()->insertPet(PetType_Cat, false);
    send(msgType_PetComeOut, PetType_Cat);
    // Stops the walk first, since a running move would carry the pet away from the button again.
    hud()->petNode->stopAllActions();
    hud()->petNode->setX(hud()->btn_Pause->x());
    EXPECT_TRUE(play("tap btn_Pause\nuntil SettingLayer 1"));
}

TEST_F(HudTest, OneChannelOffersFreeCoinsOnceAfterAMinute) {
    enter("--channel bexold");
    driver->wait(59);
    EXPECT_EQ(findNode<TipLayer>(), nullptr);
    driver->wait(3);
    EXPECT_EQ(findNodes("TipLayer").size(), 1u);
}

TEST_F(HudTest, TheNovicePanelsTakeTurns) {
    enter();
    const Node* rookie = hud()->getTaskRookieContent();
    const Node* morrow = hud()->getMorrowContent();
    ASSERT_TRUE(rookie && morrow);
    // Six seconds put the checks inside a turn and not at its change: they fall at 6, 16 and 26 s,
    // with turns of ten seconds. A vertical scale of 1 shows that the turning-over has finished.
    driver->wait(6);
    for (const bool rookiesTurn : {true, false, true}) {
        EXPECT_EQ(rookie->isVisible(), rookiesTurn);
        EXPECT_EQ(morrow->isVisible(), !rookiesTurn);
        EXPECT_FLOAT_EQ((rookiesTurn ? rookie : morrow)->scaleY(), 1);
        driver->wait(10);
    }
}

TEST_F(HudTest, EveryFourthPauseShowsTheSecondAdvert) {
    enter("--channel pelora_dz");
    for (int press = 1; press <= 8; ++press) {
        hud()->btn_PauseCallBack();
        // Whole-number division gives 0 for the first three presses, 1 from the fourth and 2 at
        // the eighth. The transcript keeps all calls, so the count is a running total.
        EXPECT_EQ(std::ranges::count(transcript, "host showAd ad2"), press / 4) << press;
    }
    // The callback was called eight times with the dialog already open, and must not have stacked
    // a second one.
    EXPECT_EQ(findNodes("SettingLayer").size(), 1u);
}

TEST_F(HudTest, AGiftButtonWorksAgainOnceItsDialogIsGone) {
    enter();
    global().firstPayShown = false;
    // The dialog is removed by its tag and not through its close button. The button has to notice
    // that as well, or the second round would find it locked.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(play("wait 0.1\ntap btn_Gift2\nuntil GiftLayer 1")) << round;
        hud()->removeChildByTag(kTagGiftDialog);
    }
}

}  // namespace
}  // namespace tide7

namespace tide7 {
namespace {

class HudInAWindow : public HudTest, public testing::WithParamInterface<const char*> {
protected:
    // Takes the node's own rectangle from its origin and carries it through all its parents, so
    // nodes from different branches can be compared in one space.
    static Rect worldBox(const Node* node) { return node->toWorldTransform().apply(Rect({}, node->size())); }
};

// The battle finds the cannon and the coin counter by their tags, and the HUD keeps to the edges of any window.
TEST_P(HudInAWindow, HoldsTogetherAndLeavesTheSeaClear) {
    enter(std::string("--size ") + GetParam());
    TopLayer* layer = hud();
    Node* bottom = layer->childByTag(TopLayer::kTagDownNode)->childByTag(TopLayer::kTagBottomNode);
    ASSERT_NE(bottom, nullptr);
    EXPECT_NE(bottom->childByTag(TopLayer::kTagCoinNode), nullptr);
    const Node* cannon = bottom->childByTag(TopLayer::kTagCannon);
    ASSERT_NE(cannon, nullptr);
    // The cannon has to stand in the middle of the 960 wide sea, wherever the window's width
    // places that.
    EXPECT_NEAR(cannon->toWorld(cannon->center()).x, battle()->gameNode->toWorld({480, 0}).x, 0.5f);
    // The gift buttons wait left of their parent's edge, so they are left out of the list below,
    // whose members must all lie on the screen.
    for (const Node* gift : {layer->btn_Gift.get(), layer->btn_Gift2.get(), layer->btn_yimao.get()}) {
        EXPECT_LT(gift->x(), 0) << gift->names();
        EXPECT_TRUE(gift->parent() == layer->cameraMenu.get() && gift->parent()->parent() == layer->cameraNode.get());
    }

    std::vector<const Node*> buttons{layer->btn_Coin,    layer->btn_Diamond, layer->btn_store,    layer->btn_Add,
                                     layer->btn_Sub,     layer->btn_Pause,   layer->btn_TipSel,   layer->btn_Achieve,
                                     layer->itemLottery, layer->itemCollect, layer->onlineAwardBg};
    for (const auto& item : TopLayer::propItem) buttons.push_back(item.get());
    const Size window = winSize();
    // The middle third of the width and middle half of the height. At 960x640 this is x from 320
    // to 640 and y from 160 to 480.
    const Rect sea(window.width / 3, window.height / 4, window.width / 3, window.height / 2);
    // Some pictures reach a shadow's width past the edge.
    const Rect screen(-4, -4, window.width + 8, window.height + 8);
    for (const Node* button : buttons) {
        const Rect box = worldBox(button);
        EXPECT_TRUE(screen.contains(box.origin()) && screen.contains({box.right(), box.top()})) << button->names();
        EXPECT_FALSE(box.intersects(sea)) << button->names();
        for (const Node* other : buttons) {
            // Only a covered centre counts as hidden, so neighbours may overlap at their edges.
            const bool covers = other != button && worldBox(other).contains(box.center());
            EXPECT_FALSE(covers) << button->names() << " is under " << other->names();
        }
    }
}

// The sizes run from the narrow 1024x768 to more than twice as wide as high. The name of each case
// is built from its size, as in Size960x640.
INSTANTIATE_TEST_SUITE_P(, HudInAWindow,
                         testing::Values("960x640", "1136x640", "1280x640", "1386x640", "1422x640", "1024x768"),
                         [](const auto& test) { return std::string("Size") + test.param; });

}  // namespace
}  // namespace tide7
