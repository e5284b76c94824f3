/*
 * Runs the two timed matches, the world fight and the siren game, which share worldFightTimer, the
 * score in player().dataValue and the clock and score labels. tickWorldFight() and tickSiren()
 * count the clock down through runMatchClock() and end their match when it returns false. A
 * finished fight becomes a diamond prize, and its report opens on msgType_PostScoreOk, posted at
 * once when the ranking is closed. A finished siren game pays a tenth of the score in coins.
 */
#include <algorithm>

#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/SmallGame.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/TeachScene/TeachFinger.h"
#include "objects/Cannon.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"

namespace tide7 {

using namespace hud;

namespace {

constexpr Color kClockInk{255, 243, 118};
// Stands for no prize waiting; it cannot be mistaken for one, as rewardDiamondByOffLinePK()
// returns at least 1.
constexpr int kNoDiamonds = -1;

Label* addClockLabel(Node* clock, const std::string& text) {
    return clock->add(plainLabel(text, 24, kClockInk)).centered(10, 0);
}

// Counts the match's clock down. False once it has run out.
bool runMatchClock(float dt) {
    TopLayer::worldFightTimer -= dt;
    if (TopLayer::worldFightTimer <= 0) return false;
    if (Label* clock = TopLayer::s_WFTimeLabelTTF) {
        // The cast drops the fraction, so 29.9 s left reads as 29.
        clock->setText(TopLayer::getWorldFightTimerStr(static_cast<int>(TopLayer::worldFightTimer)));
    }
    return true;
}

// How many of the ascending limits the value exceeds.
int stepsAbove(int value, std::initializer_list<int> limits) {
    // lower_bound finds the first limit that is not below the value, so a value equal to a limit
    // does not exceed it: with 0, 1000 and 2000, the value 1000 gives 1 and 1001 gives 2.
    return static_cast<int>(std::ranges::lower_bound(limits, value) - limits.begin());
}

}  // namespace

std::string TopLayer::getWorldFightTimerStr(int seconds) {
    return GameTools::IntToHMS(seconds, 2);
}

// A score of 12000 exceeds five limits, so base is 5. With 6000 coins spent, two limits are
// exceeded and 4 - 2 = 2 is taken off; two props used add 2, which makes 5 diamonds. Props count
// up to 3, and the total stays within 1 to 20, so a score of 0 still earns one.
int TopLayer::rewardDiamondByOffLinePK(int score, int coinsSpent, int propsUsed) {
    const int base =
        stepsAbove(score, {0,      1000,   2000,   4000,   10000,  15000,  20000,  35000,  50000,  70000,
                           100000, 120000, 140000, 170000, 200000, 210000, 220000, 240000, 260000, 280000});
    const int thrift = coinsSpent > 0 ? 4 - stepsAbove(coinsSpent, {2000, 5000, 10000, 40000}) : 0;
    return std::clamp(base - thrift + std::clamp(propsUsed, 0, 3), 1, 20);
}

void TopLayer::addScoreAndTimeLabel(float seconds) {
    worldFightTimer = seconds;
    // A later match replaces the whole node, so the clock and the score are built anew and the
    // static labels must be set again below.
    if (matchNode) matchNode->removeFromParent();
    matchNode = fitted(add(Node::create({200, 100})))
                    .anchor(0.5f, 1)
                    .at(width() / 2, height() - 100 * GameTools::instance()->fitInScale);
    const float middle = matchNode->width() / 2;
    wfClockBg = matchNode->add(kArt.sprite("WFclockBg.png")).anchor(0.5f, 1).at(middle, matchNode->height() - 5);
    s_WFTimeLabelTTF = addClockLabel(wfClockBg, getWorldFightTimerStr(static_cast<int>(seconds)));

    const auto board = matchNode->add(kArt.sprite("WFscoreBg.png")).anchor(0.5f, 1);
    board.at(middle, wfClockBg->y() - wfClockBg->height() / 2 - board->height() / 2);
    const std::string score = toString(std::max(0, player().dataValue.get()));
    s_WFScoreLabelTTF = board->add(art::kNumbers.digits(score, "topLayer_WF_score.png", {20, 24}))
                            .anchor(0.5f, 0.5f)
                            .centered(10, 0)
                            .color(kClockInk);
}

void TopLayer::addScore(std::int64_t amount) {
    // The sum is clamped, so a huge score stays at the int limit instead of wrapping round.
    player().dataValue = saturateToInt(player().dataValue + amount);
    if (s_WFScoreLabelTTF) s_WFScoreLabelTTF->setNumber(player().dataValue);
}

void TopLayer::buildSwordButton() {
    if (global().worldFight || (global().wfStatus != "1" && global().limitStatus != "1")) return;
    // Plays the movement, its reverse and a pause of 5 s for ever; the two blades turn by 45
    // degrees in opposite directions.
    const auto twitch = [](Action* there) { return forever(there, there->reverse(), delay(5)); };
    Node* swords = headNode->add(Node::create({70, 75}))
                       .anchor(0, 0.5f)
                       .at(btn_store->x() + btn_store->width() - 20, 5 + (btn_store->height() + 75) / 2);
    swords->add(kArt.sprite("sword_left.png")).anchor(0, 0).run(twitch(rotateBy(0.14f, -45)));
    swords->add(kArt.sprite("sword_right.png")).anchor(1, 0).at(70, 0).run(twitch(rotateBy(0.14f, 45)));
    swords->add(kArt.sprite("sword_pk.png")).at(57, 22).run(twitch(scaleBy(0.14f, 0.5f)));
    addButton(swords, MenuItem::createInvisible(swords->size(), calls<&TopLayer::btn_pkCallBack>(this))).anchor(0, 0);
}

void TopLayer::btn_pkCallBack() {
    if (!isTutorialOver() || isSirenRunning()) return;
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    if (!global().rankingClosed && global().registerState == "-1") {
        addChild(dialog(TIP_TYPE_BATTLE_INFO), 0, kTagPrompt);
    } else if (player().diamondCount < kWorldFightDiamonds) {
        global().dialogWhenAbsenceDiamond(this, kWorldFightDiamonds);
    } else {
        addChild(dialog(TIP_TYPE_BATTLE_COST));
    }
}

void TopLayer::tickWorldFight(float dt) {
    constexpr float kLastSeconds = 30;
    if (!global().worldFight || global().battlePaused) return;
    // endWorldFight() clears worldFight, so the test above stops later ticks from ending the same
    // fight twice.
    if (!runMatchClock(dt)) return endWorldFight();
    if (worldFightTimer <= kLastSeconds && wfClockBg && !wfClockLight && !wfClockLightSpent) {
        wfClockLight = wfClockBg->add(kArt.sprite("WFclockBgLight.png")).centered().hidden().run(forever(blink(1, 2)));
    }
}

void TopLayer::endWorldFight() {
    Global& game = global();
    game.worldFight = false;
    const int propsUsed = game.wfStarUses + game.wfSeaHorseUses + game.wfConchUses + game.wfClockUses + game.wfBaitUses;
    // Has to be worked out here: showFightResult() pays pkDiamonds later and clears these
    // counters.
    pkDiamonds = rewardDiamondByOffLinePK(player().dataValue, game.wfCoinsSpent, propsUsed);
    if (game.rankingClosed) {
        msgQueue->post(msgType_PostScoreOk);
    } else {
        player().offlinePkDiamonds = pkDiamonds;
        game.postWFScore("postScore");
        // Covers the wait for the server; the messages for a posted and for a failed score both
        // remove it through showFightDialog().
        addChild(dialog(TIP_TYPE_WAIT), kZDialog, kTagWaiting);
    }
    if (wfClockLight) {
        wfClockLight->removeFromParent();
        wfClockLightSpent = true;
    }
}

void TopLayer::showFightDialog(TIP_TYPE kind) {
    removeChildByTag(kTagWaiting);
    fightDialog = add(dialog(kind), kZDialog);
}

void TopLayer::showFightResult() {
    showFightDialog(TIP_TYPE_BATTLE_REPORT);
    global().calculateActualScore();
    // While the world ranking is open, the server hands out the prizes.
    if (global().wfStatus != "1") {
        addDiamondOnce(pkDiamonds);
        ItemGetTipNode::popUp(this, ITEMGET_TIP_TYPE_CHALLENGE, pkDiamonds, kZFightReward);
    }
    ConnectUtil::instance()->sendActionLogMsg(global().rankingClosed
                                                  ? actionLogDomain::Action_Type_WorldFightScoreNoRank
                                                  : actionLogDomain::Action_Type_WorldFightScore);
    clearFightCounters();
    player().offlinePkDiamonds = kNoDiamonds;
    if (s_WFScoreLabelTTF) s_WFScoreLabelTTF->setNumber(0);
}

void TopLayer::clearFightCounters() {
    Global& game = global();
    game.worldFightCoins.clear();
    game.wfScore = game.wfCoinsSpent = game.wfDiamondsSpent = 0;
    game.wfStarUses = game.wfSeaHorseUses = game.wfConchUses = game.wfClockUses = game.wfBaitUses = 0;
}

// The siren game shares the world fight's clock and score, so it waits until a fight has been reported.
void TopLayer::startSirenWhenFree() {
    constexpr int kLastBeginnerLevel = 9;
    // isSirenDue stays set when a fight or its dialogs are in the way, so a later call can still
    // start the game.
    if (!isSirenDue || global().worldFight || fightDialog || childByTag(kTagWaiting)) return;
    isSirenDue = false;
    player().dataValue = 0;
    if (player().level > kLastBeginnerLevel) global().catchFactor *= 1.1f;
    fitted(my_NodeDown->add(TeachFinger::create(TeachFinger::kFingerType_ContinueFire), kZDialog))
        .centered(0, -30)
        .run(delay(10), removeSelf());
    cannon->changeToLevel(player().unlockedCannon);
    SmallGame::getInstance()->initWithMode(GameTools::getGameLayer(), GameMode_Siren);
    showCoinReward(ITEMGET_TIP_TYPE_SIREN, SmallGame::kSirenStake);
}

void TopLayer::tickSiren(float dt) {
    // The order matters: the shared clock may only be run while the siren game is on, or a world
    // fight would lose its time twice as fast.
    if (!isSirenRunning() || runMatchClock(dt)) return;
    endSiren();
    sirenAward();
}

void TopLayer::endSiren() {
    SmallGame::getInstance()->returnRealCoins();
    if (matchNode) matchNode->setVisible(false);
    recoverGameP();
}

void TopLayer::sirenAward() {
    // Integer division drops the rest: a score of 1239 pays 123 coins.
    const int coins = player().dataValue / 10;
    GameMusic::playEffect(MUSIC_EFT_ID_COIN_ANIMATE);
    addCoinOnce(coins);
    showCoinReward(ITEMGET_TIP_TYPE_SIREN, coins);
}

void TopLayer::addSM_TimeLabel(float seconds) {
    // Built once and hidden; later calls keep the first clock and its text.
    if (smallGameClockBg) return;
    smallGameClockBg = add(kArt.sprite("WFclockBg.png")).at(width() / 2, 0.75f * height()).hidden();
    smallGameClockLabel = addClockLabel(smallGameClockBg, GameTools::IntToHMS(static_cast<int>(seconds), 2));
}

void TopLayer::disappearSM_TimeLabel() {
    if (smallGameClockBg) smallGameClockBg->setVisible(false);
}

}  // namespace tide7
