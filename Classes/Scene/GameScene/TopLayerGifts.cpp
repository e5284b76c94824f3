/*
 * Shows the gift offers beside the sea, lets them run out and opens their dialogs.
 * `buildGiftButtons` places the buttons once, and `tickGiftButtons` then sets again which are
 * visible, since offers can end or be taken up during play. Countdowns are measured against
 * `onlineSeconds`, and an expired offer changes the same flags that the buttons are shown by.
 * Three of the dialogs exclude one another through `giftDialogOpen`, which a child node of the
 * dialog holds.
 */
#include <algorithm>

#include "Interface.h"
#include "Scene/GameScene/GameLayer.h"
#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/GiftScene/GiftLayer.h"
#include "engine/core/Log.h"
#include "util/DBTools.h"

namespace tide7 {

using namespace hud;

namespace {

// Of battle time, after which each offer ends.
constexpr int kFirstPaySeconds = 900;
constexpr int kBinfenSeconds = 2700;

constexpr int kTagCountdown = 101;
constexpr int kTagCountdownLabel = 99;

constexpr Point kChestGlow{-56, 28};
constexpr Point kYimaoGlow{-337, 34};
constexpr Point kYangYearOffset{-5, 10};
// Takes a glow out of sight during the tutorial.
constexpr Point kAway{0, 200};

std::string countdownText(int seconds) {
    // An offer that has run out shows zero, not a negative time.
    return GameTools::IntToHMS(std::max(0, seconds), 2);
}

void showCountdown(Node* button, int offerSeconds) {
    Node* badge = button->childByTag(kTagCountdown);
    // A button may have no badge: `btn_Gift2` gets one only when the countdown is on.
    if (!badge) return;
    badge->childByTag<Label>(kTagCountdownLabel)->setText(countdownText(offerSeconds - global().onlineSeconds));
}

// Only decides the picture on `btn_yimao`. Whether the button is shown depends on `yimaoGiftOn`.
bool sellsForOneYuan() {
    return Interface::switchValue("getUserType") == "corvane" || global().isChannel({"sorvani", "tq", "sorvanib"}) ||
           (global().channel == "sorvanimf" && global().yimaoGiftImage);
}

// Holds `giftDialogOpen` for as long as the dialog that it is a child of exists.
class GiftLatch : public Node {
public:
    GiftLatch() { global().giftDialogOpen = true; }

protected:
    // Tied to the node's life, so the flag is released however the dialog goes away, and no close
    // handler has to remember it.
    ~GiftLatch() override { global().giftDialogOpen = false; }
};

Node* openGift(Node* layer, GiftLayer::GiftType_ page) {
    return layer->add(GiftLayer::createPage(page)).tag(kTagGiftDialog);
}

// For the offers of which only one may be open.
void openLatchedGift(Node* layer, MUSIC_EFT_ID sound, GiftLayer::GiftType_ page, bool isOffered = true) {
    // With a dialog already open, the press does nothing and makes no sound. An offer that is no
    // longer available still clicks but opens nothing.
    if (global().giftDialogOpen) return;
    GameMusic::playEffect(sound);
    if (!isOffered) return;
    if (Node* gift = openGift(layer, page)) gift->addChild(make<GiftLatch>());
}

}  // namespace

void TopLayer::createCutDownNode(Node* button, int seconds) {
    // `showCountdown` finds the badge and its label by these two tags, so both must be set.
    Sprite* badge = button->add(kArt.sprite("giftTimeBg.png")).at(button->width() / 2, -5).tag(kTagCountdown);
    badge->add(plainLabel(countdownText(seconds), 20)).centered().tag(kTagCountdownLabel);
}

void TopLayer::buildGiftButtons() {
    const Global& game = global();
    const Pictures worded = kArt.localised();
    showChestButton(isTutorialOver() && player().binfenGift == 0);
    if (sellsForOneYuan()) btn_yimao->setFaces(worded.path("btn_giftyiyuan.png"));
    showYimaoButton();
    rookieBelowYimao = game.yimaoGiftOn || (game.yangYearAllowed && game.yangYearShown);
    if (game.dailyTaskOn) {
        // Must come before the two items below are placed, because they copy their positions from
        // `btn_yimao` and `btn_Gift`.
        for (MenuItem* button : {btn_Gift, btn_Gift2, btn_yimao}) button->setY(button->y() - 25);
    }

    yangYearItem = place(worded.button("btn_yangYear.png", calls<&TopLayer::btn_YangYearCallBack>(this)))
                       .at(btn_yimao->position() + kYangYearOffset)
                       .hidden();
    firstPayItem = place(worded.button("btn_firstPay.png", calls<&TopLayer::btn_FirstPayCallBack>(this)))
                       .at(btn_Gift->position() + Point(0, 15))
                       .hidden();
    createCutDownNode(firstPayItem, kFirstPaySeconds - game.onlineSeconds);
    cameraNode->addChild(Menu::create(yangYearItem.get(), firstPayItem.get()));

    if (!game.giftCountdownOn) return;
    btn_Gift2->setY(btn_Gift2->y() + 15);
    createCutDownNode(btn_Gift2, kBinfenSeconds - game.onlineSeconds);
    // The first payment offer takes the place of both chest buttons.
    if (game.firstPayShown) {
        btn_Gift->setVisible(false);
        btn_Gift2->setVisible(false);
    }
}

// The Binfen pack and the coin pack share one place.
void TopLayer::showChestButton(bool binfen) {
    btn_Gift2->setVisible(binfen);
    btn_Gift->setVisible(!binfen && global().coinGiftOfferOn);
    // During the tutorial the glow is moved 200 points up as well.
    chestFlash->setPosition(isTutorialOver() ? kChestGlow : kChestGlow + kAway);
}

void TopLayer::showYimaoButton() {
    const bool isOffered = isTutorialOver() && global().yimaoGiftOn;
    btn_yimao->setVisible(isOffered);
    place(yimaoFlash.get()).at(isTutorialOver() ? kYimaoGlow : kYimaoGlow + kAway).visible(isOffered);
}

void TopLayer::tickGiftButtons() {
    const Global& game = global();
    if (isTutorialOver() && !game.firstPayShown) {
        const bool isBinfenOffered = player().binfenGift == 0;
        const bool coinPackInstead = isBinfenOffered && game.channel == "pelora_dz";
        showChestButton(isBinfenOffered && !coinPackInstead);
        // On this channel the coin pack stands in for the Binfen pack, even when `coinGiftOfferOn`
        // is off and `showChestButton` has just hidden it.
        if (coinPackInstead) btn_Gift->setVisible(true);
    }
    // Runs before the items below are shown, so a first payment offer that ends now disappears on
    // this same tick.
    if (game.giftCountdownOn) tickGiftCountdowns();
    if (isTutorialOver()) {
        yangYearItem->setVisible(game.yangYearShown);
        firstPayItem->setVisible(game.firstPayShown);
        showYimaoButton();
        // The two share one place, unless both are on offer.
        yangYearItem->setX(btn_yimao->x() + kYangYearOffset.x + (btn_yimao->isVisible() ? btn_yimao->width() + 10 : 0));
    }
    const bool hasChest = btn_Gift->isVisible() || btn_Gift2->isVisible() || firstPayItem->isVisible();
    chestFlash->setVisible(hasChest && isTutorialOver());
}

void TopLayer::tickGiftCountdowns() {
    if (global().onlineSeconds > kFirstPaySeconds) global().firstPayShown = false;
    if (global().onlineSeconds > kBinfenSeconds && player().binfenGift == 0) {
        // Marks the offer as used and saves it, so it does not come back in a later session.
        DBTools::saveToDB(DB_ID_BINFEN_GIFT, player().binfenGift = 1);
    }
    // The text is the time left: after 840 seconds of play, the offer of 900 shows one minute.
    showCountdown(firstPayItem, kFirstPaySeconds);
    showCountdown(btn_Gift2, kBinfenSeconds);
}

void TopLayer::btn_GiftCallBack() {
    GameLayer::isPauseFire = true;
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    logDebug("btn_GiftCallBack==================>1");
    auto* gift = LayoutBuilderUtil::createLayer<GiftLayer>(LAYOUT_ID_GIFT);
    logDebug("btn_GiftCallBack==================>2");
    if (gift) gift->setGiftType(GiftLayer::GiftType_Chaozhi);
    logDebug("btn_GiftCallBack==================>3");
    add(gift).tag(kTagGiftDialog);
}

void TopLayer::btn_yimaoCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    // Opens without the latch, so `giftDialogOpen` neither blocks this page nor is set by it.
    openGift(this, GiftLayer::GiftType_yimao);
}

void TopLayer::btn_Gift2CallBack() {
    openLatchedGift(this, MUSIC_EFT_ID_BTN_NORMAL, GiftLayer::GiftType_Binfen, player().binfenGift == 0);
}

void TopLayer::btn_YangYearCallBack() {
    openLatchedGift(this, MUSIC_EFT_ID_BTN_BUBBLE, GiftLayer::GiftType_YangYear);
}

void TopLayer::btn_FirstPayCallBack() {
    openLatchedGift(this, MUSIC_EFT_ID_BTN_BUBBLE, GiftLayer::GiftType_FirstPay);
}

}  // namespace tide7
