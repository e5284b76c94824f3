/*
 * Shows a prize inside a pulsing bubble and turns it into a message to the HUD when it is dropped.
 * The type given to `initObj` decides both halves: the coin types show a sum, the others an item's
 * icon. `drop` posts fixed coins at once, leaves items to a delayed `equipProp`, and posts nothing
 * for a growing sum.
 */
#include "objects/FishBubble.h"

#include "objects/BubblePropBase.h"
#include "objects/Cannon.h"
#include "util/BattleReports.h"
#include "util/GameTools.h"
#include "util/MessageQueue.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr int kFixedCoins = 100;

// By `bubbleType_` - 1.
constexpr msgType_ kEquipMessages[] = {msgType_AddClock, msgType_AddSeaHorse, msgType_AddConch,  msgType_AddStar,
                                       msgType_AddBait,  msgType_Torpedo,     msgType_Lightning, msgType_SirenGame};

// The icon that will fall to the HUD when the bubble is won.
Sprite* itemPicture(bubbleType_ kind) {
    BubblePropBase* icon = BubblePropBase::create();
    icon->setId(kind);
    icon->initObj();
    return icon;
}

}  // namespace

FishBubble* FishBubble::create(bubbleType_ kind) {
    FishBubble* bubble = make<FishBubble>();
    bubble->initObj(kind);
    return bubble;
}

void FishBubble::initObj(bubbleType_ kind) {
    type = kind;
    setPicture(art::kBattle.path("bubble.png"));
    place(this).anchor(0, 0).scale(0.6f).run(forever(scaleTo(0.5f, 0.7f), scaleTo(0.5f, 0.5f)));
    if (kind == bubbleType_Gold || kind == bubbleType_HundredCoins) {
        // A new growing bubble shows 0, and `upGold` rewrites the label from then on.
        showCoins(kind == bubbleType_Gold ? gold : kFixedCoins);
    } else {
        add(itemPicture(kind)).centered().rotation(30).scale(kind == bubbleType_Siren ? 1 : 0.5f);
    }
}

void FishBubble::showCoins(std::int64_t coins) {
    Sprite* coin = add(art::kShopLayout.sprite("coin.png")).at(width() / 4, height() / 2);
    goldLabel = coin->add(outlinedLabel(toString(coins), 28, {255, 255, 20}))
                    .anchor(0, 0.5f)
                    .at(coin->width() - 3, coin->height() / 2);
}

void FishBubble::upGold(std::int64_t amount) {
    gold += amount;
    // Only the coin types have a label; the sum itself is kept either way.
    if (goldLabel) goldLabel->setText(toString(gold));
}

void FishBubble::drop() {
    // The bubble is hidden, not removed, because the delayed `equipProp` runs as an action of this
    // node.
    setVisible(false);
    // A growing sum is paid with its fish.
    if (type == bubbleType_Gold) return;
    if (type == bubbleType_HundredCoins) {
        queues::hud->post(msgType_AddCoin).setCount(kFixedCoins);
        return;
    }
    battle::bubblePropPicked(type);
    if (type == bubbleType_Torpedo) Cannon::s_isEquipProp = false;
    run(delay(type == bubbleType_Torpedo ? 0.3f : 2.3f), [this] { equipProp(); });
}

void FishBubble::equipProp() const {
    // Keeps the table index within 0 to 7: a siren, 8, reads the last entry, while a coin type, 30
    // or 31, would read past the end.
    if (type < bubbleType_Clock || type > bubbleType_Siren) return;
    const bool isWeapon = type == bubbleType_Torpedo || type == bubbleType_Lightning;
    (isWeapon ? queues::hudPickUps : queues::hud)->post(kEquipMessages[type - 1]);
}

}  // namespace tide7
