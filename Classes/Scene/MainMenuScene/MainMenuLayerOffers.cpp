/*
 * Puts the main menu's greetings in front of the player: a new-version tip, the notice board, a
 * gift page, coins and the daily sign-in. The methods decide by the launch count, player data and
 * flags in `global()`, and mostly answer by adding a dialog to the menu. The gift and the coin
 * dialog compete for one shared entry flag, so whichever claims it first shuts the other out.
 */
#include "Interface.h"
#include "Scene/DailyScene/DailyManager.h"
#include "Scene/GiftScene/GiftLayer.h"
#include "Scene/MainMenuScene/MainMenuLayer.h"
#include "Scene/TipScene/TipLayer.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"

// What greets the player on the main menu.
namespace tide7 {
namespace {

constexpr int kTagSignIn = 112;
enum OfferZ { kZOffer = 10000, kZRemedy = 15000 };

// One offer on entering is all that a run gets.
bool claimEntryOffer() {
    return !std::exchange(global().menuEnterFlags.front(), true);
}

}  // namespace

void MainMenuLayer::offerVersionReward() {
    constexpr int kFirstRun = -1;
    constexpr int kFirstVersion = 1;
    Global& state = global();
    const int version = toInt(Interface::switchValue("getVersionFlag"));
    if (version <= state.versionFlag) return;

    DBTools::saveToDB(DB_ID_VERSION_FLAG, version);
    const int last = std::exchange(state.versionFlag, version);
    // The new version is already stored by now, so a silent return still uses it up. Going from 1
    // to 3 shows the tip once and marks it; going from 2 to 3 shows it without the mark.
    if (last == kFirstRun || (last == kFirstVersion && state.versionTipShown != 0)) return;
    addChild(TipLayer::createLayer(TIP_TYPE_NEW_VERSION));
    if (last == kFirstVersion) {
        state.versionTipShown = 1;
        DBTools::saveToDB(DB_ID_VERSION_TIP_SHOWN, 1);
    }
}

void MainMenuLayer::offerNoticeBoard() {
    // The empty check comes first, so the flag stays raised until there are notices to show.
    if (player().menuNotices.empty() || !std::exchange(global().menuUpdateFlag, false)) return;
    addChild(TipLayer::createLayer(TIP_TYPE_NOTICE_BOARD, true, 1, "menu"));
}

void MainMenuLayer::offerEntryGift() {
    const Global& state = global();
    // Due on launches 2, 6, 10 and so on.
    const bool due = state.launchCount > 1 && (state.launchCount - 2) % 4 == 0;
    if (!state.overseas || state.channel == "pelora_dz" || player().binfenGift != 0 || !due) return;
    if (!claimEntryOffer()) return;

    GiftLayer* gift =
        GiftLayer::createPage(state.firstPayShown ? GiftLayer::GiftType_FirstPay : GiftLayer::GiftType_Binfen);
    if (!gift) return;
    addChild(gift, kZOffer, kTagGiftDialog);
}

void MainMenuLayer::offerCoins() {
    constexpr int kEnoughCoins = 20000;
    constexpr int kStartingCoins = 10000;
    Global& state = global();
    if (!state.isTide7B) return;

    // The claim stands last, so a player with enough coins doesn't use up the entry offer.
    if (state.launchCount > 1 && player().goldCount < kEnoughCoins && claimEntryOffer()) {
        state.dialogWhenAbsenceCoin(this, true);
    }
    if (state.launchCount == 1 && player().goldCount == 0) {
        player().goldCount = kStartingCoins;
        state.saveGame();
    }
}

void MainMenuLayer::dailyAward() {
    // Returning before `unschedule` keeps the check running until the server time has arrived.
    if (global().serverTimePending) return;
    const DailyManager* calendar = DailyManager::instance();
    const bool firstLaunch = global().launchCount <= 1;
    if (!firstLaunch && !calendar->isCanAward()) return;

    unschedule(&MainMenuLayer::dailyAward);
    if (firstLaunch || childByTag(kTagSignIn)) return;
    Layer* signIn = add(LayoutBuilderUtil::createLayer(LAYOUT_ID_DAILY), kZOffer, kTagSignIn);
    if (signIn && calendar->isCanRemedy()) signIn->addChild(TipLayer::createLayer(TIP_TYPE_DAILY_REMEDY), kZRemedy);
}

}  // namespace tide7
