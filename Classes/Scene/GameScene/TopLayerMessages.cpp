/*
 * Turns queued messages into calls on the HUD layer. handlerOf() looks a message type up in one
 * table and returns the function to run; the entries unpack the message and call the method that
 * does the work. Weapons take a second path: managePropCatch() pulls torpedoes and lightning from
 * msgQueueCache when the cannon is free for them.
 */
#include <map>

#include "Interface.h"
#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/ItemGetTipNode.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/PetScene/Pet.h"
#include "Scene/PetScene/PetManager.h"
#include "Scene/ShopScene/ShopManager.h"
#include "engine/core/Log.h"
#include "objects/Cannon.h"

namespace tide7 {

using namespace hud;

namespace {

// A count beyond the range of int is clamped to its limit instead of wrapping round to another
// sign.
int countOf(const Message& message) {
    return saturateToInt(message.getCount());
}

// For messages that carry an enum: its number travels in the x coordinate and goes through int
// before it becomes the enum. The sender must use the number of the Kind that the handler asks
// for.
template <class Kind>
Kind kindOf(const Message& message) {
    return static_cast<Kind>(static_cast<int>(message.getX()));
}

}  // namespace

// The table is built on the first call and then shared by later ones. Its lambdas capture nothing
// and get the layer as an argument, so they are not tied to a particular layer. A type listed
// twice would keep only one entry, since a std::map holds unique keys. Order inside an entry can
// matter: msgType_LaserFull shows the full sprite only if armLaser() succeeded, so a message that
// arrives during a shot changes nothing, and msgType_SirenGame marks the game as due before trying
// to start it.
TopLayer::Handler TopLayer::handlerOf(msgType_ type) {
    using Hud = TopLayer&;
    using In = const Message&;
    // clang-format off
    static const std::map<msgType_, Handler> kHandlers{
        // Coins, diamonds and levels.
        {msgType_AddCoin,     [](Hud hud, In in) { hud.takeCoins(in); }},
        {msgType_AddDiamond,  [](Hud hud, In in) { hud.addDiamond(countOf(in)); }},
        {msgType_LevelUp,     [](Hud hud, In) { hud.takeLevelUp(); }},
        {msgType_LevelByCode, [](Hud hud, In) { hud.setExperiencePercentage(global().showNowLevelProsess()); }},
        {msgType_PayResult,   [](Hud hud, In in) { hud.showPayResult(in); }},
        {msgType_BinfenGift,  [](Hud hud, In) { hud.initSysAdd(); }},
        {msgType_TeachBattle, [](Hud hud, In in) { hud.runTeachStep(countOf(in)); }},
        {msgType_AchieveTip,  [](Hud hud, In in) {
            // This message uses both coordinates: x holds the tip's kind and y its number, so 3.0
            // in y is passed on as 3.
            ItemGetTipNode::popUp(&hud, kindOf<ITEMGET_TIP_TYPE>(in), static_cast<int>(in.getY()));
        }},
        {msgType_CoinTip,     [](Hud hud, In in) { hud.showCoinReward(ITEMGET_TIP_TYPE_COIN, countOf(in)); }},

        // Weapons.
        {msgType_Torpedo,        [](Hud hud, In) { hud.cannon->handoffTorpedo(hud.bottomNode); }},
        {msgType_CannonDown,     [](Hud hud, In) { hud.cannon->subOnce(); }},
        {msgType_RestoreCannon,  [](Hud hud, In) { hud.restoreCannon(); }},
        {msgType_LaserFull,      [](Hud hud, In) { if (hud.armLaser()) hud.laserFull(); }},
        {msgType_LaserEnd,       [](Hud hud, In) { hud.drainLaser(); }},
        {msgType_SpecialCannon,  [](Hud hud, In in) { hud.switchSpecialCannon(kindOf<CannonType_>(in), in); }},
        {msgType_OfferSpeCannon, [](Hud hud, In) { hud.showBuySpeCannon(CannonType_SpeLightning); }},

        // Buff props.
        {msgType_UseClock,       [](Hud hud, In) { hud.useProp(propType_Clock); }},
        {msgType_UseSeaHorse,    [](Hud hud, In) { hud.useProp(propType_SeaHorse); }},
        {msgType_UseConch,       [](Hud hud, In) { hud.useProp(propType_Conch); }},
        {msgType_UseStar,        [](Hud hud, In) { hud.useProp(propType_Star); }},
        {msgType_UseBait,        [](Hud hud, In) { hud.useProp(propType_Bait); }},
        {msgType_AddClock,       [](Hud, In) { addProp(propType_Clock, 1); }},
        {msgType_AddSeaHorse,    [](Hud, In) { addProp(propType_SeaHorse, 1); }},
        {msgType_AddConch,       [](Hud, In) { addProp(propType_Conch, 1); }},
        {msgType_AddStar,        [](Hud, In) { addProp(propType_Star, 1); }},
        {msgType_AddBait,        [](Hud, In) { addProp(propType_Bait, 1); }},
        {msgType_BubbleProp,     [](Hud hud, In in) { hud.dropBubbleProp(countOf(in)); }},
        {msgType_BubbleStar,     [](Hud hud, In in) { hud.dropBubbleStar(countOf(in)); }},
        {msgType_DailyPropAward, [](Hud hud, In in) { hud.showDailyPropAward(kindOf<AwardType>(in)); }},
        {msgType_NoviceDone,     [](Hud hud, In) { hud.startNoviceBonus(); }},

        // The pet.
        {msgType_PetComeOut,        [](Hud hud, In in) { hud.changePetByType(static_cast<PetType>(countOf(in))); }},
        {msgType_PetSkillSpread,    [](Hud hud, In) { hud.startPetSpread(); }},
        {msgType_PetSkillShockWave, [](Hud hud, In) { hud.startPetShockWave(); }},
        {msgType_PetSkillBait,      [](Hud hud, In) { hud.startProp(propType_Bait); }},
        {msgType_Bomb,              [](Hud hud, In) { if (Pet* pet = hud.deployedPet()) pet->throwBomb(); }},
        {msgType_PetSkillLightning, [](Hud hud, In) { hud.cannon->handoffLighning(hud.bottomNode); }},
        {msgType_PetSkillClock,     [](Hud hud, In) { hud.startProp(propType_Clock); hud.isPetSkillClockOn = true; }},
        {msgType_PetSkillBoost,     [](Hud hud, In) { hud.startPetBoost(); }},

        // Matches and the ranking.
        {msgType_AddScore,         [](Hud hud, In in) { hud.addScore(in.getCount()); }},
        {msgType_SirenGame,        [](Hud hud, In) { isSirenDue = !isSirenRunning(); hud.startSirenWhenFree(); }},
        {msgType_CloseWaiting,     [](Hud hud, In) { hud.removeChildByTag(kTagWaiting); }},
        {msgType_PostScoreFailed,  [](Hud hud, In) { hud.showFightDialog(TIP_TYPE_POST_FAILED); }},
        {msgType_PostScoreOk,      [](Hud hud, In) { hud.showFightResult(); }},
        {msgType_RegPhoneIllegal,  [](Hud hud, In) { hud.showRegistrationError("register_iphoneillegality"); }},
        {msgType_RegNickUsed,      [](Hud hud, In) { hud.showRegistrationError("register_nick_unuse"); }},
        {msgType_RegPhoneUsed,     [](Hud hud, In) { hud.showRegistrationError("register_iphone_unuse"); }},
        {msgType_RegUnknownError,  [](Hud hud, In) { hud.showRegistrationError("register_unknownError"); }},
        {msgType_RegRequestFailed, [](Hud hud, In) { hud.showRegistrationError("register_pleaseRegisterAgain"); }},
    };
    // clang-format on
    const auto found = kHandlers.find(type);
    // A type without an entry yields nullptr, so the caller has to test the result before calling
    // it.
    return found == kHandlers.end() ? nullptr : found->second;
}

// Hands the cannon the next torpedo or lightning that was picked up, once it is free.
void TopLayer::managePropCatch() {
    // Nothing is popped while the cannon is still preparing or a laser fires, so waiting weapons
    // keep their place in the cache.
    if (Cannon::isPrepareUnFinish() || global().laserFiring) return;
    // Stops as soon as a weapon is equipped, which leaves the rest for later calls. Messages of
    // other types are popped and dropped, so they cannot block the weapons behind them.
    while (!Cannon::s_isEquipProp && msgQueueCache->size() > 0) {
        const msgType_ weapon = msgQueueCache->pop()->getMesType();
        if (weapon == msgType_Torpedo) cannon->handoffTorpedo(bottomNode);
        if (weapon == msgType_Lightning) armLightning();
    }
}

void TopLayer::showPayResult(const Message& message) {
    const shopDomain* goods = ShopManager::instance()->getPaidShopDomain(message.getPayNum(), message.getPayId());
    // Goods that are unknown or carry no tip finish here without a dialog. The tip is a format
    // text that takes the message's count below.
    if (!goods || goods->tip.empty()) return;
    logInfo("pay callback shopLayer add tip");
    // Not behind the fight report, from which diamonds can be bought: there it would take touches unseen.
    addChild(dialog(TIP_TYPE_MESSAGE, 0, formatText(goods->tip, message.getCount())), kZDialog);
}

void TopLayer::showRegistrationError(const char* key) {
    // The waiting dialog goes first; without this it would still be there after the error had been
    // confirmed.
    removeChildByTag(kTagWaiting);
    Interface::showDialog("", dictText(key), dictText("ok"));
}

}  // namespace tide7
