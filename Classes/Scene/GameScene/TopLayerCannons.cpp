/*
 * Handles the weapon in the player's hand: it builds the cannon, swaps special ones in and out,
 * sells an hour of the lightning cannon, and counts down rented, lucky and sea god time. A change
 * to a special cannon is posted as a message, and `switchSpecialCannon` reads its spread and
 * remember flag from the fields that `postSpecialCannon` fills. `currentProp` tells what is held
 * now, while `speCannonKind` is what `restoreCannon` goes back to. `buildCannon` has to come
 * first, because the other methods use `cannon` without a check.
 */
#include <algorithm>

#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/SmallGame.h"
#include "Scene/GameScene/TopLayer.h"
#include "objects/Cannon.h"
#include "util/DBTools.h"

namespace tide7 {

using namespace hud;

namespace {

constexpr int kRentalDiamonds = 20;
constexpr int kRentalSeconds = 3600;

bool isSpecial(int kind) {
    return kind >= CannonType_SpeLightning && kind <= CannonType_SpePuncture;
}

// The `CannonType_` of the weapon in hand, if that is a special cannon.
std::optional<int> specialCannonInHand() {
    // The special cannons must stand in the same order among the `msgType_` and the `CannonType_`
    // values. A prop two places after `msgType_SpeLightning` maps to two places after
    // `CannonType_SpeLightning`; one outside the range gives nullopt.
    const int kind = global().currentProp - msgType_SpeLightning + int{CannonType_SpeLightning};
    return isSpecial(kind) ? std::optional(kind) : std::nullopt;
}

// Gives a reference, so callers change the stored seconds directly. The lightning cannon has index
// 0, and `at` throws for a kind outside the array.
int& rentedSeconds(int kind) {
    return global().speCannonSeconds.at(kind - CannonType_SpeLightning);
}

}  // namespace

void TopLayer::postSpecialCannon(int kind, bool remember) {
    constexpr float kSpread = 500;
    // X is the cannon kind, Y the spread, which only the spread cannon uses, and a count of 1 asks
    // for the kind to be remembered.
    msgQueue->post(msgType_SpecialCannon).setX(static_cast<float>(kind)).setY(kSpread).setCount(remember ? 1 : 0);
}

void TopLayer::buildCannon() {
    constexpr int kZCannon = 500;
    cannon = Cannon::getCannon(player().cannonLevel);
    bottomNode->add(cannon.get(), kZCannon, kTagCannon).centered(0, -0.1f * cannon->height());
}

void TopLayer::restoreSavedWeapon() {
    if (global().currentProp == msgType_Torpedo) {
        cannon->handoffTorpedo(bottomNode);
    } else if (global().currentProp == msgType_Lightning) {
        armLightning();
    } else if (const auto kind = specialCannonInHand()) {
        postSpecialCannon(*kind, true);
    }
}

void TopLayer::armLightning() {
    cannon->handoffLighning(bottomNode);
    // Cleared after the handoff, so that a later `restoreSavedWeapon` does not arm the same
    // lightning again.
    global().currentProp = msgType_None;
}

void TopLayer::switchSpecialCannon(CannonType_ kind, const Message& message) {
    switch (kind) {
        case CannonType_SpeLightning: cannon->handoffSpeLighning(bottomNode); break;
        case CannonType_SpeSpread: cannon->handoffSpeSpread(bottomNode, static_cast<int>(message.getY()), 0); break;
        case CannonType_SpeBouncy: cannon->handoffSpeBouncy(bottomNode); break;
        case CannonType_SpeLucky: cannon->handoffSpeLucky(bottomNode); break;
        case CannonType_SpePuncture: cannon->handoffSpePuncture(bottomNode); break;
        // Leaves before the two lines below, so an unknown kind changes neither the remembered
        // cannon nor the lent state.
        default: return;
    }
    if (message.getCount() > 0) global().speCannonKind = kind;
    // Worked out anew at each switch, so taking any other cannon ends the loan. `tickRental`
    // charges no time while it is set.
    isCannonLent = kind == CannonType_SpeSpread && SmallGame::getInstance()->getGameMode() == GameMode_CrazyShot;
}

void TopLayer::restoreCannon() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    Cannon::s_isEquipProp = false;
    if (isSpecial(global().speCannonKind)) {
        // Not remembered again, since the kind comes from `speCannonKind` itself.
        postSpecialCannon(global().speCannonKind, false);
    } else {
        cannon->changeToLevel(player().cannonLevel);
    }
    cleanLaserEquipment();
}

// Each call takes one second off the cannon in hand. The time stands still while the laser is
// full, the pet skill clock runs or the cannon is lent.
void TopLayer::tickRental() {
    const auto kind = specialCannonInHand();
    if (!kind || isLaserFull() || isPetSkillClockOn || isCannonLent) return;
    if (rentedSeconds(*kind) > 0) {
        --rentedSeconds(*kind);
        global().saveSpeCannonTime();
    } else {
        // Reached on the call after the one that brought the time to 0. The kind must be reset
        // before the message is handled, or `restoreCannon` would hand the same special cannon
        // back.
        global().speCannonKind = CannonType_Normal;
        msgQueue->post(msgType_RestoreCannon);
    }
}

void TopLayer::showBuySpeCannon(CannonType_ kind) {
    // In front of the cannon's barrel.
    constexpr int kZOffer = 1002;
    constexpr Point kShadow{2, -2};
    if (kind != CannonType_SpeLightning) return;

    const auto panel = bottomNode->add(art::kTasks.sprite("task_bg.png"), kZOffer).scale(0);
    const float middle = panel->height() / 2;
    panel.at(bottomNode->width() / 2, bottomNode->height() + middle);
    // The offer stays for 0.2 + 9.6 + 0.2 = 10 seconds and then removes itself.
    panel.run(scaleTo(0.2f, 1), delay(9.6f), scaleTo(0.2f, 0), removeSelf());
    panel->add(outlinedLabel(dictText("hud_rentalOffer"), 20)).anchor(0.5f, 0).at(panel->width() / 2, panel->height());
    panel->add(art::kSelection.sprite("cannon/cannon_6.png")).scale(0.25f).anchor(0, 0.5f).at(20, middle);

    MenuItem* buy = art::kCommon.button("sButton_up.png", "sButton_down.png", calls<&TopLayer::buySpeCannon>(this));
    addButton(panel, buy).anchor(1, 0.5f).at(panel->width() - 10, middle);
    const auto diamond = buy->add(diamondIcon()).scale(0.5f).anchor(0, 0.5f);
    diamond.at((buy->width() - diamond->width()) / 2, 2 + buy->height() / 2);
    diamond->add(Label::create(toString(kRentalDiamonds), {.size = 40, .shadow = kShadow}))
        .anchor(0, 0.5f)
        .at(diamond->width() + 5, diamond->height() / 2);
}

void TopLayer::buySpeCannon(MenuItem* button) {
    // Has to be checked here, because `addDiamondOnce` refuses a price that is too high without
    // telling its caller, and the time would still be added.
    if (player().diamondCount < kRentalDiamonds) return global().dialogWhenAbsenceDiamond(this, kRentalDiamonds);
    addDiamondOnce(-kRentalDiamonds);
    // Adds to what is left: with 600 seconds remaining, a purchase makes 4200.
    rentedSeconds(CannonType_SpeLightning) += kRentalSeconds;
    global().saveSpeCannonTime();
    postSpecialCannon(CannonType_SpeLightning, false);
    Node* panel = button->parent()->parent();
    panel->removeFromParent();
}

void TopLayer::buildSeaGodClock() {
    seaGodClock = btn_Diamond->add(kArt.sprite("seaGodTimeBg.png")).anchor(0.5f, 0);
    seaGodClock->setPosition((btn_Diamond->width() - seaGodClock->width()) / 2, btn_Diamond->height());
    seaGodLabel =
        seaGodClock->add(goldDigits(0)).anchor(0, 0.5f).at(10 + seaGodClock->width() / 3, seaGodClock->height() / 2);
    cannon->playSeaGodBuff(bottomNode);
    // A step of 0 sets the digits and the visibility without using up time. It comes last because
    // it touches the clock, the label and the aura.
    tickSeaGodTime(0);
}

void TopLayer::tickSeaGodTime(float dt) {
    float& bank = global().speCannonBank;
    // Visibility is decided before the time is taken off. With 0.4 left and a step of 0.5, the
    // clock still shows 0 on this call and disappears on the next.
    seaGodClock->setVisible(bank > 0);
    place(cannon->getAura()).visible(bank > 0);
    bank = std::max(0.0f, bank - dt);
    seaGodLabel->setNumber(static_cast<int>(bank));
}

std::string TopLayer::getLuckyRemainTimer(int seconds) {
    return GameTools::IntToHMS(seconds, 3);
}

void TopLayer::useLuckyCannonFunc() {
    // A second call replaces the old box, so there is never more than one countdown beside the
    // portrait.
    if (luckyCannonBox) luckyCannonBox->removeFromParent();
    luckyCannonBox =
        headNode->add(Node::create({100, 50})).anchor(0.5f, 0.5f).at(headNode->width() + 20, headNode->height() / 2);
    // The state picks the picture: state 3 gives "cannon/cannon003.png".
    const std::string file = formatText("cannon/cannon%03d.png", player().luckyCannonState);
    Sprite* picture = luckyCannonBox->add(art::kShop.sprite(file)).centered().scale(0.2f);
    s_luckyRemainTimeLabelTTF = picture->add(outlinedLabel(getLuckyRemainTimer(player().luckyCannonTime), 24))
                                    .anchor(0, 0.5f)
                                    .at(picture->width() + 5, picture->height() / 2)
                                    .scale(3);
    cannon->changeToLevel(player().cannonLevel);
}

void TopLayer::tickLuckyCannon(float dt) {
    auto& seconds = player().luckyCannonTime;
    // Time saved without the lucky cannon has nothing to count down.
    if (seconds <= 0 || player().luckyCannonState <= 0) return;
    // Seconds drop only when the timer fires, though the text is set on every call. `seconds`
    // refers to the player's own field, so that field has already reached 0 when the cleanup below
    // runs.
    if (luckySecondTimer.fires(dt)) --seconds;
    // With time left from an earlier session, the box is built here on the first tick.
    if (!s_luckyRemainTimeLabelTTF) useLuckyCannonFunc();
    s_luckyRemainTimeLabelTTF->setText(getLuckyRemainTimer(seconds));
    if (seconds > 0) return;

    luckyCannonBox->removeFromParent();
    DBTools::saveToDB(DB_ID_LUCKY_CANNON_TIME, 0);
    DBTools::saveToDB(DB_ID_LUCKY_CANNON_STATE, player().luckyCannonState = 0);
    cannon->changeToLevel(player().cannonLevel);
}

}  // namespace tide7
