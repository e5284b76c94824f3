/*
 * Turns the host's remote answers into the flags that say which offers and sales are on.
 * readOfferSwitches runs the readers in a fixed order, because some set a flag that a later one
 * narrows or replaces. Some answers are the plain word "open", others a JSON object by channel,
 * which readJsonSwitch reads. Purchases and rounds that must outlast the run are written to the
 * database.
 */
#include "Interface.h"
#include "Scene/LoadingScene/LoadingLayer.h"
#include "engine/core/Log.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/JsonText.h"

// Which offers and sales this run has, by the edition and the host's remote switches.
namespace tide7 {
namespace {

bool isOpen(const std::string& key) {
    return Interface::umengState(key) == "open";
}

void readGiftCodeSwitch() {
    const bool online = Interface::isSwitchOn("isNetwork");
    const std::string remote = Interface::umengState("giftcode");
    const bool forced = Interface::isSwitchOn("isShowActCode");
    logInfo("active code flag : %s", remote.c_str());
    // The host can force the entry on by itself; the remote switch counts only while there is a
    // network.
    player().showActiveCode = forced || (remote == "open" && online);
}

void readMermaidSwitch() {
    Global& state = global();
    // Outside "ios" the mermaid always shows. On "ios" the first open answer is saved, and once
    // the flag is true the switch is no longer asked, so closing it later takes nothing away.
    if (state.channel != "ios" || state.mermaidShow) {
        state.mermaidShow = true;
        return;
    }
    state.mermaidShow = isOpen("isMermaidShow");
    if (state.mermaidShow) DBTools::saveToDB(DB_ID_MERMAID_SHOW, true);
}

// A new switch text is a new round of the offer, which may be bought again.
void readYimaoRound(const std::string& text) {
    Global& state = global();
    const bool open = LoadingLayer::readJsonSwitch(text);
    // An empty text, or the one already stored, continues the current round: the offer is on while
    // the switch is open and the gift not yet bought.
    if (text.empty() || text == state.networkGiftSwitch) {
        state.yimaoGiftOn = open && !state.festivalGiftBought;
        return;
    }
    state.yimaoGiftOn = open;
    if (!open) {
        state.festivalGiftBought = false;
        DBTools::saveToDB(DB_ID_FESTIVAL_GIFT, false);
    }
    state.networkGiftSwitch = text;
    DBTools::saveToDB(DB_ID_NETWORK_GIFT_SWITCH, text);
}

void limitYimaoToEdition() {
    Global& state = global();
    // Runs after readYimaoRound and can only take the offer away, whatever the switch said.
    const bool canBeBilled =
        Interface::switchValue("getUserType") == "dovreth" && !state.overseas && !state.shopEditionFlag &&
        !state.isChannel({"ravelvrk", "pendovrk", "73qv", "73vrk", "20399", "pendo", "pendoqv", "ravelqv", "lusoqv"});
    if (!canBeBilled) state.yimaoGiftOn = false;

    const bool carrierSellsIt = state.isChannel({"tq", "sorvanib"}) ||
                                (state.channel == "sorvanimf" && state.shopEditionFlag) ||
                                (state.isTide7B && state.giftEditionFlag);
    // Comes last because it replaces both earlier results: where the carrier sells the gift, only
    // its own purchase flag decides.
    if (carrierSellsIt) state.yimaoGiftOn = !state.carrierGiftBought;
}

void readFirstPayOffer() {
    constexpr int kOfferSeconds = 900;
    constexpr int kFreeBinfenSeconds = 2700;
    Global& state = global();
    if (!state.giftCountdownOn) return;
    // At 600 online seconds the offer shows if it is unbought; at exactly 900 it is gone. The
    // other gift is granted from 2701 seconds on, and only if its value is still 0, so it is
    // written once.
    state.firstPayShown = !state.firstPayBought && state.onlineSeconds < kOfferSeconds;
    if (state.onlineSeconds > kFreeBinfenSeconds && player().binfenGift == 0) {
        player().binfenGift = 1;
        DBTools::saveToDB(DB_ID_BINFEN_GIFT, 1);
    }
}

bool isOnSale(const char* goods, const std::string& key) {
    const std::string answer = Interface::umengState(key);
    logInfo("%s sales flag : %s", goods, answer.c_str());
    return LoadingLayer::readJsonSwitch(answer);
}

}  // namespace

bool LoadingLayer::readJsonSwitch(const std::string& text) {
    const JsonText channels = JsonText::parse(text);
    // Either entry is enough. {"ios":"open"} opens the switch for that channel alone, and a
    // channel marked otherwise is still open when "allchannel" is.
    return channels[global().channel].asString() == "open" || channels["allchannel"].asString() == "open";
}

void LoadingLayer::readOfferSwitches() {
    Global& state = global();
    readGiftCodeSwitch();
    const std::string networkGift = Interface::umengState("networkGift1.82");
    state.coinGiftOfferOn = !state.overseas || state.isChannel({"pelora", "ios"});
    readMermaidSwitch();
    readYimaoRound(networkGift);
    limitYimaoToEdition();

    // A closed switch hides this, but an open one does not turn it on.
    if (!isOpen("isPackageon")) state.centiliShow = false;
    if (state.yangYearAllowed) state.yangYearShown = !state.yangYearBought;
    // The remote switch has the last word, so it must follow the line that sets the flag from the
    // purchase.
    if (!isOpen("isYearofGoaton")) state.yangYearShown = false;
    readFirstPayOffer();

    player().coinSalesDouble = isOnSale("coin", "newCoinSales1.82");
    player().diamondSalesDouble = isOnSale("diamond", "newDiamondSales1.82");
}

}  // namespace tide7
