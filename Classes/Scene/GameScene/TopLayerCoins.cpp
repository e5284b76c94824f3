/*
 * Keeps the coin and diamond balances and the counters that show them. Coins change in two ways:
 * `addCoin` alters only the balance in memory and the display, while `addCoinOnce` and
 * `addCoinUncounted` go through `creditCoins`, which also writes the store and can refuse. During
 * the siren game the two balances differ, so a price must be covered by both. `takeCoins` passes a
 * coin message on to the balance, experience and achievements. `buildCounters` must run before
 * anything redraws the counters.
 */
#include <algorithm>
#include <cstdlib>

#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/CollectScene/CollectManager.h"
#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/TopLayer.h"
#include "util/DBTools.h"

namespace tide7 {

using namespace hud;

namespace {

constexpr Color kCounterInk{3, 94, 33};
constexpr Color kLowCoinInk{129, 64, 21};
constexpr int kZCounter = 1000;
constexpr int kZGain = 1001;

// Costs keep their sign: spending 50 lowers `foregroundCoinsSpent` by 50.
void countForeground(std::int64_t amount) {
    (amount > 0 ? player().foregroundCoinsWon : player().foregroundCoinsSpent) += amount;
}

// False when the source counts towards no achievement.
bool reportCoins(int source, std::int64_t amount) {
    const auto report = [](AchieveType kind, std::int64_t value) {
        AchieveManager::instance()->checkAchieve(kind, value);
        return true;
    };
    switch (source) {
        // Shots report a running total, which is raised right here, so each message must be
        // reported only once. Torpedo and lightning report the single gain.
        case kCoinsOfShot: return report(AchieveType_CoinsWon, player().catchCoinTotal += amount);
        case kCoinsOfTorpedo: return report(AchieveType_TorpedoCoins, amount);
        case kCoinsOfLightning: return report(AchieveType_LightningCoins, amount);
        // Costs arrive as negative amounts, but the total of them grows upwards.
        case kCostOfShot: return report(AchieveType_CoinsSpent, player().bombCoinTotal += std::abs(amount));
        default: return false;
    }
}

Label* addCounter(Node* button, float indent) {
    constexpr float kRoom = 80;
    const TextStyle style{.size = 20, .color = kCounterInk, .shadow = kTextShadow, .fitWidth = kRoom};
    return button->add(Label::create("", style), kZCounter)
        .anchor(0, 0.5f)
        .at(indent + button->width() / 3, button->height() / 2 - 5);
}

// The siren game's balance is play money. The real one waits in the store.
std::int64_t realCoins() {
    return isSirenRunning() ? toInt64(DBTools::readFromDB(DB_ID_COINS, "0")) : player().goldCount.get();
}

// False when refused.
bool creditCoins(std::int64_t amount) {
    // Only spending can be refused. A gain skips the check.
    if (amount < 0 && !TopLayer::canSpendCoins(-amount)) return false;
    // The store has to be written before `goldCount` changes, because outside the siren game
    // `realCoins` reads `goldCount`. From 100, a gain of 20 stores 120; in the other order it
    // would store 140.
    DBTools::saveToDB(DB_ID_COINS, realCoins() + amount);
    player().goldCount += amount;
    return true;
}

}  // namespace

bool TopLayer::canSpendCoins(std::int64_t price) {
    // Outside the siren game both tests read the same number. Within it, play money of 50 refuses
    // a price of 80 even if the store holds 1000.
    return player().goldCount >= price && realCoins() >= price;
}

// Returns the balance whether or not the change went through, so a refusal shows only as an
// unchanged number. A refused amount is not counted as spent.
std::int64_t TopLayer::addCoinOnce(std::int64_t amount) {
    if (creditCoins(amount)) countForeground(amount);
    return player().goldCount;
}

std::int64_t TopLayer::addCoinUncounted(std::int64_t amount) {
    creditCoins(amount);
    return player().goldCount;
}

int TopLayer::addDiamondOnce(int amount) {
    auto& balance = player().diamondCount;
    // Added in 64 bits, so that a large gain cannot overflow before `saturateToInt` brings the sum
    // back into the range of an int.
    const std::int64_t changed = std::int64_t{balance} + amount;
    if (amount < 0 && changed < 0) return balance;
    // The amount is negative here, so subtracting it raises the total: -20 adds 20.
    if (global().worldFight && amount < 0) global().wfDiamondsSpent -= amount;
    balance = saturateToInt(changed);
    DBTools::saveToDB(DB_ID_DIAMONDS, balance);
    return balance;
}

void TopLayer::addCoin(std::int64_t amount) {
    if (!isTutorialOver()) return;
    Global& game = global();
    if (amount > 0) {
        if (game.worldFight) game.worldFightCoins.push_back(amount);
        // The score leaves out the coin multiple: a gain of 600 at a multiple of 3 scores 200.
        if (game.worldFight || isSirenRunning()) msgQueue->post(msgType_AddScore).setCount(amount / game.coinMultiple);
    } else {
        if (game.worldFight) game.wfCoinsSpent += saturateToInt(-amount);
        // Free shots leave before the balance and the foreground count are touched.
        if (game.freeShots) return;
    }
    countForeground(amount);
    s_coinFinal = player().goldCount += amount;
    showCoinsAndDiamonds();
    if (amount > 0) {
        s_currentCoin = s_coinFinal;
        s_addCoin = amount;
    }
}

void TopLayer::addDiamond(int amount) {
    DBTools::saveToDB(DB_ID_DIAMONDS, player().diamondCount += amount);
    // Redraws the counters at once, which `addDiamondOnce` leaves to others.
    showCoinsAndDiamonds();
}

void TopLayer::takeCoins(const Message& message) {
    addCoin(message.getCount());
    // `addCoin` can return early, in the tutorial or on a free shot, without setting this, so it
    // is brought up to date here.
    s_coinFinal = player().goldCount;
    // Costs may be passed as well, since `addExp` ignores amounts of 0 or less.
    if (isTutorialOver()) addExp(saturateToInt(message.getCount()));
    // X carries the source of the coins. The pet hint is looked at only when the source counts
    // towards an achievement.
    if (reportCoins(static_cast<int>(message.getX()), message.getCount())) addAchieveGuideDialog();
    if (!wasShown(Hint::Collection) && CollectManager::instance()->isHaveComplete()) {
        showHint(Hint::Collection, itemCollect);
    }
}

void TopLayer::showCoinReward(ITEMGET_TIP_TYPE kind, int coins) {
    GameMusic::playEffect(MUSIC_EFT_ID_BIG_COIN);
    ItemGetTipNode::popUp(this, kind, coins, kZReward);
}

void TopLayer::buildCounters() {
    s_goldLabelAtlas = addCounter(btn_Coin, 0);
    s_diamodLabelAtlas = addCounter(btn_Diamond, 5);
    showCoinsAndDiamonds();
    lowCoinBlink = btn_Coin->add(kArt.sprite("buyCoinButton_Blink.png")).centered().hidden();
    lowCoinHint = btn_Coin->add(kArt.sprite("dialogBg.png")->flipX(), kZCounter)
                      .at(btn_Coin->width() / 2 - 50, btn_Coin->height() + 30)
                      .hidden();
    const TextStyle style{.size = 19, .color = {255, 251, 172}, .width = lowCoinHint->width(), .shadow = kTextShadow};
    lowCoinHint->add(Label::create(dictText("tip_exchageCoin"), style)).centered(0, 10);
}

void TopLayer::showCoinsAndDiamonds() {
    s_goldLabelAtlas->setText(toString(player().goldCount));
    s_diamodLabelAtlas->setText(toString(player().diamondCount));
}

void TopLayer::coinAddMsg() {
    constexpr int kRollThreshold = 10;
    constexpr int kRollSteps = 60;
    if (s_addCoin == 0) return;
    // A gain above 10 is split into sixtieths, so 600 gives steps of 10, while one of 10 or less
    // is added in a single step.
    const std::int64_t step = std::abs(s_addCoin) > kRollThreshold ? s_addCoin / kRollSteps : s_addCoin;
    // The cap keeps the shown number from passing the real balance. Reaching it sets `s_addCoin`
    // to 0, and later calls then return at once.
    s_currentCoin = std::min(s_currentCoin + step, s_coinFinal);
    if (s_currentCoin == s_coinFinal || step == s_addCoin) s_addCoin = 0;
    s_goldLabelAtlas->setText(toString(s_currentCoin));
}

void TopLayer::tickLowCoins(float dt) {
    constexpr int kLowBalance = 500;
    if (player().goldCount >= kLowBalance) {
        lowCoinBlink->setVisible(false);
    } else {
        if (player().lowCoinHintShown == 0) {
            // The flag is saved as the hint appears, so a player sees the hint once and not at
            // every low balance.
            DBTools::saveToDB(DB_ID_LOW_COIN_HINT, player().lowCoinHintShown = 1);
            lowCoinHint->run(show(), delay(10), hide());
        }
        if (lowCoinBlinkTimer.fires(dt, 0.2f)) lowCoinBlink->setVisible(!lowCoinBlink->isVisible());
    }
    // The ink follows the blink, so the number changes colour in step with the button and returns
    // to normal once the balance is 500 or more.
    s_goldLabelAtlas->setColor(lowCoinBlink->isVisible() ? kLowCoinInk : kCounterInk);
}

// Only shows the gain. The balance must be changed elsewhere.
void TopLayer::addCoinBySys(std::int64_t amount, bool quick) {
    if (amount < 1) return;
    Node* gain = btn_Coin->add(Node::create({60, 50}), kZGain)
                     .anchor(1, 0.5f)
                     .at(btn_Coin->width() - 10, btn_Coin->height() / 2);
    // Kept so that `removeSysAddAnimation` can take the animation away before it ends.
    reliefGainNode = gain;
    const auto plus = gain->add(kArt.sprite("+.png")).centered();
    const auto digits = plus->add(art::kNumbers.digits(toString(amount), "showup_gold.png", {36, 47}))
                            .anchor(0, 0.5f)
                            .at(plus->width() + 5, plus->height() / 2)
                            .scale(0.7f);
    // Removes the whole gain, digits included, so it has to be the last action. That is after 1.02
    // seconds in the quick form and 1.7 in the slow one.
    const auto removeGain = [gain] { gain->removeFromParent(); };
    if (quick) {
        plus.centered(-70, -10).scale(0.6f);
        plus.run(moveBy(0.4f, {0, 50}), delay(0.4f), fadeOut(0.2f), delay(0.02f), removeGain);
        digits.run(delay(0.4f), fadeOut(0.2f));
    } else {
        // Two separate runs, so the sign fades during the last half second of its rise.
        plus.run(moveBy(1.5f, {0, 50})).run(delay(1), fadeOut(0.5f), delay(0.2f), removeGain);
        digits.run(delay(1), fadeOut(0.5f));
    }
}

void TopLayer::removeSysAddAnimation() {
    if (reliefGainNode) reliefGainNode->removeFromParent();
}

}  // namespace tide7
