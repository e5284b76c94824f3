/*
 * Credits awards to the player and composes the gift packs from them. Single awards pass through
 * Global::getAward, which hands coins, diamonds and props to TopLayer and handles fish and cannon
 * time itself. The gift functions credit first and then update flags, saved rows and buttons as
 * their gift requires. They do not ask whether a gift was given before, so the caller must call
 * them once per purchase.
 */
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/PetScene/Pet.h"
#include "Scene/PetScene/PetManager.h"
#include "engine/render/ParticleSystem.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/MessageQueue.h"

// Crediting awards, and the gift packs that are made of them.
namespace tide7 {
namespace {

constexpr float kSpecialCannonAwardSeconds = 900;

struct Pack {
    int coins = 0;
    int diamonds = 0;
    // Counted per prop, not in total: a 3 here gives three of each of the five props in credit,
    // fifteen altogether.
    int ofEachProp = 0;
};

// The small, middle and big packs.
using Trio = std::array<Pack, 3>;
constexpr Trio kUsualTrio = {{{28888, 0, 1}, {68888, 66, 3}, {388888, 88, 5}}};
constexpr Trio kVietnamTrio = {{{18888, 0, 2}, {48888, 28, 3}, {328888, 288, 6}}};
constexpr Trio kMalaysiaTrio = {{{26888, 0, 1}, {68888, 28, 2}, {98888, 68, 4}}};

bool isPeloraDz() {
    return global().channel == "pelora_dz";
}

const Trio& editionTrio() {
    // Comparing the flags covers two cases at once: with both set or both clear no edition stands
    // out, and the usual trio applies. Past this line exactly one of them is set.
    if (!isPeloraDz() || Global::isYuenan == Global::isMalaysia) return kUsualTrio;
    return Global::isYuenan ? kVietnamTrio : kMalaysiaTrio;
}

void credit(std::initializer_list<AwardType> kinds, int amount) {
    // Lets a pack leave out a part by keeping its 0, without a call that would add nothing.
    if (amount == 0) return;
    for (const AwardType kind : kinds) global().getAward(kind, amount);
}

void credit(const Pack& pack) {
    credit({AwardType_Coin}, pack.coins);
    credit({AwardType_Diamond}, pack.diamonds);
    credit({AwardType_Star, AwardType_SeaHorse, AwardType_Conch, AwardType_Clock, AwardType_Bait}, pack.ofEachProp);
}

// Only the bought flag is written to the database; the offer is withdrawn in memory alone.
void markBought(bool& bought, bool& offered, DB_ID row) {
    bought = true;
    offered = false;
    DBTools::saveToDB(row, true);
}

}  // namespace

// What amount means depends on the kind: a quantity for coins, diamonds and props, but the fish
// type itself for an unlocked fish.
void Global::getAward(AwardType kind, int amount) {
    switch (kind) {
        case AwardType_Coin: TopLayer::addCoinOnce(amount); break;
        case AwardType_Diamond: TopLayer::addDiamondOnce(amount); break;
        case AwardType_Conch: TopLayer::addProp(propType_Conch, amount); break;
        case AwardType_Star: TopLayer::addProp(propType_Star, amount); break;
        case AwardType_SeaHorse: TopLayer::addProp(propType_SeaHorse, amount); break;
        case AwardType_Clock: TopLayer::addProp(propType_Clock, amount); break;
        case AwardType_Bait: TopLayer::addProp(propType_Bait, amount); break;
        case AwardType_UnlockFish: FishSelectManager::instance()->unlockFish(static_cast<FishType>(amount), -1); break;
        case AwardType_SpeCannonTime:
            // The amount is ignored here. Each award banks the same 900 seconds, so two of them
            // add 1800.
            speCannonBank += kSpecialCannonAwardSeconds;
            DBTools::saveToDB(DB_ID_SPE_CANNON_BANK, speCannonBank);
            break;
        // No prop has kind 8, and the siren game is started by the dialog that awards it.
        default: break;
    }
}

void Global::comeoutPetAfterBuy(PetType pet) {
    // A pet that is already out stays, and the new one is not called.
    if (pet == PetType_None || PetManager::instance()->isAnyPetOut()) return;
    if (topLayer) {
        // With the top layer present the pet is announced by message, its type travelling in the
        // count; otherwise the manager is told directly.
        queues::hud->post(msgType_PetComeOut).setCount(pet);
    } else {
        PetManager::instance()->comeOutPetByType(pet);
    }
}

void GameTools::award_BinfenGift() {
    credit({.coins = 50000, .diamonds = global().overseas ? 60 : 0});
    if (!global().overseas) {
        // The pet is inserted before it is asked to come out.
        PetManager::instance()->insertPet(PetType_Penguin, false);
        global().comeoutPetAfterBuy(PetType_Penguin);
    }
    // Depends on the edition flag alone, so the fish can come on top of either the diamonds or the
    // penguin.
    if (!global().isTide7B) global().getAward(AwardType_UnlockFish, FishType_Mermaid);
    credit({AwardType_Star, AwardType_SeaHorse, AwardType_Conch, AwardType_Bait, AwardType_Clock}, 5);

    player().binfenGift = 1;
    DBTools::saveToDB(DB_ID_BINFEN_GIFT, player().binfenGift);
    queues::hud->post(msgType_BinfenGift);
    // The gift can be credited without a top layer; then there are no buttons to swap.
    if (TopLayer* hud = global().topLayer) {
        place(hud->btn_Gift2.get()).hidden();
        place(hud->btn_Gift.get()).visible(true);
    }
    global().giftDialogOpen = false;
}

void GameTools::award_ChaozhiGfit() {
    credit(isPeloraDz() ? Pack{168888, 128, 7} : Pack{global().overseas ? 45000 : 50000, 50, 2});
    global().getAward(AwardType_SpeCannonTime, 1);
}

bool GameTools::yimaoGiftIsCarriers() {
    return global().isChannel({"sorvani", "sorvanib", "tq"});
}

// Both variants end the same offer but record the purchase in different flags and rows. The first
// gives one of each prop; the second gives only a clock, which a Pack cannot express, hence the
// separate credit.
void GameTools::award_YimaoGift() {
    Global& state = global();
    if (yimaoGiftIsCarriers()) {
        credit({5000, 10, 1});
        markBought(state.carrierGiftBought, state.yimaoGiftOn, DB_ID_CARRIER_GIFT);
    } else {
        credit({.coins = 1000, .diamonds = 5});
        credit({AwardType_Clock}, 1);
        markBought(state.festivalGiftBought, state.yimaoGiftOn, DB_ID_FESTIVAL_GIFT);
    }
    if (TopLayer* hud = state.topLayer) {
        place(hud->btn_yimao.get()).hidden();
        place(hud->yimaoFlash.get()).hidden();
    }
}

void GameTools::award_GiftByType(BuyType pack) {
    Global& state = global();
    switch (pack) {
        case BuyType_SmallGift:
        case BuyType_MidGift:
        // The three types must be consecutive and in this order, as their distance from the small
        // gift is the index into the trio: 0, 1 or 2.
        case BuyType_BigGift: credit(editionTrio()[pack - BuyType_SmallGift]); break;
        case BuyType_GoatYearGift:
            credit({.coins = 88888, .diamonds = 88});
            // Three of the five props only, so they are listed here and not set through
            // ofEachProp.
            credit({AwardType_Conch, AwardType_Clock, AwardType_Bait}, 8);
            markBought(state.yangYearBought, state.yangYearShown, DB_ID_GIFT_20_BOUGHT);
            break;
        case BuyType_FirstPayGift:
            credit(isPeloraDz() ? Pack{28888, 0, 1} : Pack{50000, 0, 5});
            markBought(state.firstPayBought, state.firstPayShown, DB_ID_GIFT_21_BOUGHT);
            break;
        case BuyType_CoinBagOffer: credit({15000, 0, 1}); break;
        case BuyType_StarfishOffer:
            credit({.coins = 50000});
            credit({AwardType_Star}, 3);
            break;
        default: break;
    }
    // Reached for every type, including one that credits nothing, so the dialog never stays marked
    // as open.
    state.giftDialogOpen = false;
}

}  // namespace tide7
