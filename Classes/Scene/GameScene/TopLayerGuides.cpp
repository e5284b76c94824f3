/*
 * Points the player to things worth opening: the free lottery spin, the fish selection and the
 * next pet. `handlerGuideDialog` is a scheduled check that stops itself once it has nothing left
 * to tell, while the pet hint is asked for when achievements change.
 */
#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/PetScene/Pet.h"
#include "Scene/PetScene/PetManager.h"
#include "util/ConnectUtil.h"

namespace tide7 {

using namespace hud;

namespace {

// Also asks the server for its time, for the next look.
bool isFreeSpinDue() {
    constexpr int kTwelveHours = 12 * 60 * 60;
    if (!hasNetwork()) return false;
    ConnectUtil::instance()->requestServerTime();
    // Server time is in milliseconds and the last free spin in seconds, hence the division.
    // Without a network no spin is due.
    return player().serverTime / 1000 - global().lotteryFreeTime >= kTwelveHours;
}

}  // namespace

void TopLayer::buildFreeLotteryBadge() {
    constexpr int kZBadge = 10;
    // Decided once, when the badge is built.
    freeLotteryBadge = itemLottery->add(art::kWords.sprite("lunpan_free.png"), kZBadge)
                           .at(itemLottery->width() - 22, itemLottery->height() - 15)
                           .visible(isFreeSpinDue());
}

void TopLayer::handlerGuideDialog() {
    if (isFreeSpinDue() && !global().lotteryFreeFlag) showHint(Hint::Lottery, itemLottery);
    if (!global().tipSelectGuideDone) showHint(Hint::Selection, btn_TipSel);
    // Both flags must be set before the check stops.
    if (global().lotteryFreeFlag && global().tipSelectGuideDone) unschedule(&TopLayer::handlerGuideDialog);
}

// Tells the player of the next pet that achievement points can buy.
void TopLayer::addAchieveGuideDialog() {
    struct PetOffer {
        Hint hint;
        PetType pet;
        int points;
        int tag;
    };
    constexpr std::array<PetOffer, 2> kOffers{{{Hint::FirstPet, PetType_Penguin, 100, Pet::kTagFirstHint},
                                               {Hint::SecondPet, PetType_Cat, 200, Pet::kTagSecondHint}}};
    for (const PetOffer& offer : kOffers) {
        // Skips pets already hinted at or owned.
        if (wasShown(offer.hint) || PetManager::instance()->isOwnPetByType(offer.pet)) continue;
        if (petNode && AchieveManager::instance()->getTotalCompleteAchievePoint() >= offer.points) {
            const Point above(my_NodeDown->width() / 7 - petNode->width() / 2, petNode->height());
            place(showHint(offer.hint, petNode, above)).tag(offer.tag);
        }
        // Stops at the first pet still open, so the second is not offered before the first is
        // dealt with, even with 200 points.
        return;
    }
}

}  // namespace tide7
