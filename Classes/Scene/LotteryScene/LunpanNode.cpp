/*
 * Runs a spin of the wheel from the press of the button to the lit result. The constructor
 * shuffles the prizes, stacks the discs and offers a free spin if one is due. A press leads to
 * okFunc, which takes the stake, draws the whole outcome and then turns both rings towards it, so
 * the animation decides nothing. The inner ring's end sets isComplete and frees the button. The
 * kind of stake is a static of LotteryLayer, shared with the screen.
 */
#include "Scene/LotteryScene/LunpanNode.h"

#include <cmath>
#include <numbers>

#include "Interface.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/LotteryScene/LotteryLayer.h"
#include "Scene/TaskScene/TaskManager.h"
#include "engine/core/Log.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameMusic.h"
#include "util/Global.h"
#include "widgets/CustomActions.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Pictures kWheel{"images/Scene/LotteryScene/lunpan/"};
constexpr int kFreeSpinSeconds = 12 * 60 * 60;
constexpr int kZInnerRing = 5;
constexpr int kZCover = 10;
constexpr int kZLight = 1;
constexpr int kZItem = 10;
// The usage log's ids for the two stakes.
constexpr int kLogCoinStake = 600;
constexpr int kLogDiamondStake = 601;

void logStake(int id, actionLogDomain::Money_Type money, int amount) {
    ConnectUtil::instance()->sendActionLog_payComplete(id, "", money, toString(amount), 1);
}

}  // namespace

LunpanNode* LunpanNode::create(const WheelPrizes& prizes, const WheelMultipliers& multipliers) {
    return make<LunpanNode>(prizes, multipliers);
}

Sprite* LunpanNode::createPrizePicture(const WheelPrize& prize) {
    return Pictures{"images/Scene/LotteryScene/item/"}.sprite(format("lottery_item_%03d.png", prize.id));
}

// The box is as wide as sign, gap and number together, so centring it on a sector works for one
// digit or two.
Node* LunpanNode::createMultiplier(int multiplier, float gap) {
    constexpr Size kGlyph{12, 14};
    Sprite* times = art::kNumbers.sprite("x_lunpan.png");
    DigitLabel* number = art::kNumbers.digits(toString(multiplier), "num_lunpan.png", kGlyph);
    Node* both = Node::create({times->width() + gap + number->width(), kGlyph.height});
    both->add(times).anchor(0, 0.5f).at(0, kGlyph.height / 2);
    both->add(number).anchor(1, 0.5f).at(both->width(), kGlyph.height / 2);
    return both;
}

LunpanNode::LunpanNode(const WheelPrizes& prizes, const WheelMultipliers& multipliers)
    : ringRows(shuffled(prizes)), multiplyRows(multipliers) {
    // Static, so it outlives a wheel removed in mid-spin; left true, it would make okFunc ignore
    // this wheel's button.
    s_isRolling = false;
    place(this).size(550, 550).anchor(0.5f, 0.5f);
    Sprite* base = add(kWheel.sprite("down.png")).centered();
    outerRing.disc = base->add(kWheel.sprite("mid_out.png")).centered().named("outerRing");
    innerRing.disc = base->add(kWheel.sprite("mid_in.png"), kZInnerRing).centered().named("innerRing");
    Sprite* cover = base->add(kWheel.sprite("up.png"), kZCover).centered();

    goButton = addButton(cover, MenuItem::createInvisible({}, calls<&LunpanNode::okFunc>(this))).at(cover->center());
    showGoButton("go");
    // Comes after the plain look, which a due free spin replaces.
    offerFreeSpin();
    initItemWithVec();
}

// The prizes lie in shuffled order, but the multipliers keep their given order, because a prize's
// weights are indexed by inner sector.
void LunpanNode::initItemWithVec() {
    for (int sector = 0; sector < kWheelSectors; ++sector) {
        outerRing.addSector(sector, createPrizePicture(ringRows[sector]), 120, "light_out.png", 120);
        innerRing.addSector(sector, createMultiplier(multiplyRows[sector]), 70, "light_in.png", 55);
    }
}

void LunpanNode::offerFreeSpin() {
    if (!Interface::isSwitchOn("isNetwork")) return;
    ConnectUtil::instance()->requestServerTime();
    nowSeconds = player().serverTime / 1000;
    // The wait is 43200 seconds: after a free spin stamped 1000000, the wheel refuses at 1043199
    // and offers at 1043200.
    if (nowSeconds - kFreeSpinSeconds < global().lotteryFreeTime) return;
    if (!std::exchange(global().lotteryFreeFlag, true)) DBTools::saveToDB(DB_ID_LOTTERY_FREE_FLAG, 1);
    logInfo("lunpan free this time!");
    showGoButton("free");
    LotteryLayer::s_selDiamondType = SpinMode::Free;
}

void LunpanNode::showGoButton(const std::string& look) {
    goButton->setFaces(kWheel.localised().sprite(look + "_up.png"), kWheel.localised().sprite(look + "_down.png"));
    goButton->setVisible(true);
}

// Both checks come before the first deduction, so a double spin that lacks diamonds costs no
// coins. A free spin skips them and instead restarts the wait, counted from the building of the
// wheel and not from the press.
bool LunpanNode::charge() {
    LotteryLayer* screen = global().lotteryLayer;
    const SpinMode mode = LotteryLayer::s_selDiamondType;
    if (mode != SpinMode::Free && player().goldCount < kSpinCoins) {
        global().dialogWhenAbsenceCoin(screen, false);
        return false;
    }
    GameMusic::playEffect(MUSIC_EFT_ID_LUNPAN);
    if (mode == SpinMode::Double && player().diamondCount < kDoubleDiamonds) {
        global().dialogWhenAbsenceDiamond(screen, kDoubleDiamonds);
        return false;
    }

    if (mode == SpinMode::Free) {
        global().lotteryFreeTime = nowSeconds;
        DBTools::saveToDB(DB_ID_LOTTERY_FREE_TIME, nowSeconds);
        return true;
    }
    TopLayer::addCoinOnce(-kSpinCoins);
    screen->addNumAnimation(AwardType_Coin, -kSpinCoins);
    logStake(kLogCoinStake, actionLogDomain::Money_Type_Coin, kSpinCoins);
    if (mode == SpinMode::Double) {
        TopLayer::addDiamondOnce(-kDoubleDiamonds);
        screen->addNumAnimation(AwardType_Diamond, -kDoubleDiamonds);
        logStake(kLogDiamondStake, actionLogDomain::Money_Type_Diamond, kDoubleDiamonds);
    }
    return true;
}

void LunpanNode::okFunc() {
    if (s_isRolling) return;
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    if (!charge()) return;
    if (TopLayer* hud = global().topLayer; hud && hud->freeLotteryBadge) hud->freeLotteryBadge->setVisible(false);
    TaskManager::instance()->useLottery();
    global().lotteryLayer->spinStarted();

    // drawSpin reads the old spin before exchange overwrites it. The old angles tell where the
    // rings start, the new motions how they get to the new angles.
    const WheelSpin last = std::exchange(spin, drawSpin(ringRows, spin));
    isComplete = false;
    s_isRolling = true;
    goButton->setVisible(false);
    outerRing.turn(last.outerAngle, spin.outer, call([this] { result_out(); }));
    innerRing.turn(last.innerAngle, spin.inner, call([this] { result_in(); }));
}

void LunpanNode::result_out() {
    outerRing.light(spin.outerIndex);
}

// The inner ring alone ends the spin, even if the outer one still creeps. A free stake falls back
// to Normal here, so the next spin is charged; Double stays chosen.
void LunpanNode::result_in() {
    isComplete = true;
    s_isRolling = false;
    showGoButton("go");
    if (LotteryLayer::s_selDiamondType == SpinMode::Free) LotteryLayer::s_selDiamondType = SpinMode::Normal;
    innerRing.light(spin.innerIndex);
}

// Sine gives x and cosine y, so sectors run clockwise from the top: sector 1, at 40 degrees and
// radius 120, lies about 77 right and 92 up. The light starts transparent, beneath the item.
void LunpanNode::Ring::addSector(int sector, Node* item, float itemRadius, const char* light, float lightRadius) {
    const float degrees = kSectorDegrees * sector;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const auto put = [&](Node* node, int z, float radius) {
        return disc->add(node, z)
            .anchor(0.5f, 0.5f)
            .centered(radius * std::sin(radians), radius * std::cos(radians))
            .rotation(degrees);
    };
    put(item, kZItem, itemRadius);
    lights[sector] = put(kWheel.sprite(light), kZLight, lightRadius).opacity(0);
}

void LunpanNode::Ring::turn(int fromAngle, const RingMotion& motion, Action* atRest) {
    for (Node* lamp : lights) {
        lamp->stopAllActions();
        lamp->setOpacity(0);
    }
    // The outer ring may still be creeping to its last prize when the next spin begins.
    disc->stopAllActions();
    // The disc is turned back by the angle that rests under the pointer: for 80, the centre of
    // sector 2, to -80. The stop above also drops the old end callback, which would light the new
    // spin's sector too early.
    disc->setRotation(-fromAngle);
    // Top speed divided by the slowing time is the rate that ends exactly at rest. Both values
    // carry the motion's sign.
    disc->run(RotateAccelerate::action(0, motion.acceleration, motion.speedUpSeconds),
              RotateDecelerate::action(motion.topSpeed(), motion.topSpeed() / motion.slowDownSeconds), atRest);
}

void LunpanNode::Ring::light(int sector) {
    lights[sector]->run(fadeIn(0.8f));
}

}  // namespace tide7
