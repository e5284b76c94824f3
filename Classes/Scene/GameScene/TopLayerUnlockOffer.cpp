/*
 * Shows a small panel offering the next cannon, which comes and goes on a timer while the player
 * can still unlock one. createUnlcokCannonNode builds it hidden, and tickUnlockOffer, called once
 * a second, refreshes it and flips its visibility. A tap on its button starts the unlock and hides
 * the panel for a full wait.
 */
#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/TopLayer.h"
#include "objects/CannonManager.h"

namespace tide7 {

using namespace hud;

void TopLayer::createUnlcokCannonNode() {
    Sprite* back = kArt.sprite("unlockCannon_bg.png");
    Node* offer = add(Node::create(back->size())).scale(0.8f).at(pauseNode->position() + Point(120, 80)).hidden();
    unlockCannonNode = offer;
    offer->add(back).centered();
    MenuItem* unlock =
        art::kCommon.button("lButton_up.png", "lButton_down.png", calls<&TopLayer::btn_unlockCannonCallBack>(this));
    addButton(offer, unlock).at(offer->width() / 2, 28)->add(art::kWords.sprite("unlock_connon_word.png")).centered();

    unlockCannonIcon = offer->add(Sprite::create());
    unlockCannonTitle = offer->add(Sprite::create());
    unlockCannonAward = offer->add(art::kNumbers.digits("", "unlock_connon_award_num.png", {14, 29}))
                            .anchor(0.5f, 0.5f)
                            .centered(30, 3);
    unlockCannonPrice =
        offer->add(plainLabel("", 20, kBlack)).anchor(1, 0.5f).at(offer->width() - 10, offer->height() / 2 - 20);
    refreshUnockCannnonNode();
}

void TopLayer::refreshUnockCannnonNode() {
    const CannonUnlockDomain* step = CannonManager::instance()->getNextCannonDomain();
    // With no next cannon the panel keeps its former content.
    if (!step) return;
    unlockCannonIcon->setPicture(step->unlockImage);
    unlockCannonTitle->setPicture(step->descImage);
    // Computed after the pictures are set, since the icon's height depends on its picture. The
    // icon's top then meets the panel's top.
    const float y = unlockCannonNode->height() - unlockCannonIcon->height() / 2;
    unlockCannonIcon->setPosition(45, y);
    unlockCannonTitle->setPosition(25 + unlockCannonNode->width() / 2, y);
    unlockCannonAward->setNumber(step->award);
    if (step->payKind == CannonUnlockDomain::kPayPlatform)
        unlockCannonPrice->setText(dictText("hud_unlockPrice", step->price));
}

void TopLayer::tickUnlockOffer() {
    constexpr int kShownSeconds = 10;
    constexpr int kHiddenSeconds = 60;
    if (!unlockCannonNode || player().unlockedCannon >= kMaxCannonLevel) return;
    const bool isShown = unlockCannonNode->isVisible();
    // The count has to pass the limit, so a shown panel goes on the 11th call and a hidden one
    // returns on the 61st.
    if (++unlockOfferTimer <= (isShown ? kShownSeconds : kHiddenSeconds)) return;
    // Refreshed just before it appears, because the next cannon may have changed while the panel
    // was hidden.
    if (!isShown) refreshUnockCannnonNode();
    unlockCannonNode->setVisible(!isShown);
    unlockOfferTimer = 0;
}

void TopLayer::btn_unlockCannonCallBack() {
    // Taps do nothing while the siren is running.
    if (isSirenRunning()) return;
    CannonManager::instance()->unlockNextCannon(player().unlockedCannon);
    unlockCannonNode->setVisible(false);
    unlockOfferTimer = 0;
}

}  // namespace tide7
