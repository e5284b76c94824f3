// The dialogs that say what is lacking or free, and offer the way out.

#include "Interface.h"
#include "Scene/GameScene/GameLayer.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/GiftScene/GiftLayer.h"
#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TipScene/TipLayer.h"
#include "Scene/TipScene/TipWidgets.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {

using namespace tip;

namespace {

// By `TipLayer::Lack`.
constexpr std::string_view kShortageKeys[] = {"tip_lackcoin", "tip_lackdiamond", "tip_lackachieve", "tip_petfeedtime"};

// The award doubles as the key into the shop's propMap, and buyProp casts the row's value back to
// AwardType, so the catalogue and AwardType have to share one numbering.
struct PropOffer {
    AwardType award;
    std::string_view textKey;
};

// From `TipLayer::Lack_Star` on.
constexpr PropOffer kPropOffers[] = {
    {AwardType_Star, "tip_lackprop_star"},   {AwardType_SeaHorse, "tip_lackprop_seahorse"},
    {AwardType_Conch, "tip_lackprop_conch"}, {AwardType_Clock, "tip_lackprop_clock"},
    {AwardType_Bait, "tip_lackprop_bait"},
};

// It either grants coins or starts a payment.
struct FreeCoinOffer {
    std::string_view heading;
    std::string_view amount;
    // Decides the case in takeFreeCoins: above zero the coins are granted and product is ignored,
    // at zero product is paid for.
    int coins = 0;
    BuyType product{};
};

// Indexed by the dialog's value_, so the order of the rows matters. In the first two rows the
// coins are the sum of the numbers in the picture names: 250 + 50 = 300 and 500 + 150 = 650.
// Change the pictures and the sum together.
constexpr FreeCoinOffer kFreeCoinOffers[] = {
    {"freeCoin/get250.png", "freeCoin/50.png", 300},
    {"freeCoin/get500.png", "freeCoin/150.png", 650},
    {"freeCoin/getBag.png", "freeCoin/15000.png", 0, BuyType_CoinBagOffer},
    {"freeCoin/getStarfish.png", "freeCoin/50000.png", 0, BuyType_StarfishOffer},
};

constexpr float kToastSeconds = 3;

// Count is deduced from the array, so a table can grow without a change here. With the five prop
// offers, 0 to 4 give a row, while -1 and 5 give null. The tables are constexpr globals, so the
// pointer stays valid.
template <class Row, std::size_t Count>
const Row* rowAt(const Row (&table)[Count], int index) {
    return index >= 0 && index < static_cast<int>(Count) ? &table[index] : nullptr;
}

// Null in two cases: the lack is not a prop, since subtracting Lack_Star then falls outside the
// table, or the catalogue has no row for the award. Callers test the result for both at once.
const shopDomain* propOnOffer(int lack) {
    const PropOffer* offer = rowAt(kPropOffers, lack - TipLayer::Lack_Star);
    return offer ? ShopManager::getShopDomainByValue(ShopManager::instance()->propMap, offer->award) : nullptr;
}

std::string offerText(int lack, const TipLayer::Texts& texts) {
    if (const PropOffer* offer = rowAt(kPropOffers, lack - TipLayer::Lack_Star)) return dictText(offer->textKey);
    // Past this line the lack is a coin or a diamond, which keeps the index into kShortageKeys in
    // range. Any other lack gets an empty text.
    if (lack != TipLayer::Lack_Coin && lack != TipLayer::Lack_Diamond) return {};

    const std::string key(kShortageKeys[lack]);
    const std::string& amount = texts.first;
    const std::string& price = texts.second;
    // The two sentences name their numbers in opposite order: the "_iosbuy" text takes the amount
    // first, the "_buy" text the price first. Swapping the arguments would still compile and show
    // the numbers in each other's place.
    return global().overseas && !isChinese() ? dictText(key + "_iosbuy", amount, price)
                                             : dictText(key + "_buy", price, amount);
}

void startPay(int payId) {
    Interface::startPay(toString(payId));
}

// On iOS the payment is started with the identifier from the pack's shop row, elsewhere with the
// number itself. If the sheet has no row for payId on iOS, no payment starts.
void buyPack(ShopManager::Sheet& sheet, int payId) {
    if (player().appDomain.getPlatform() != "ios") {
        startPay(payId);
    } else if (const shopDomain* pack = ShopManager::getShopDomainByValue(sheet, payId)) {
        Interface::startPay(pack->identifier);
    }
}

// Exactly enough diamonds will do: with 10 in hand and a price of 10 the prop is granted and 0
// remain. With too few, the build flag chooses between a direct payment and the dialog that offers
// diamonds, which opens over offerParent.
void buyProp(const shopDomain& prop, Node* offerParent) {
    if (player().diamondCount >= prop.diamondPrice) {
        global().getAward(static_cast<AwardType>(prop.value), 1);
        TopLayer::addDiamondOnce(-prop.diamondPrice);
    } else if (global().isTide7B) {
        startPay(BuyType_DiamondPack4);
    } else {
        global().dialogWhenAbsenceDiamond(offerParent, prop.diamondPrice);
    }
}

}  // namespace

// Uses okButton_ even when parts leaves out kOk, so the pointer has to be valid after shapeFrame
// in that case too.
void TipLayer::buildShortage(std::string_view text, unsigned parts) {
    shapeFrame(400, 200, parts);
    okButton_->setY(45);
    closeButton_->setScale(0.8f);
    addText(text, 25, {300, 96}).centered(0, 20);
}

void TipLayer::buildLackGoto() {
    const std::string_view* key = rowAt(kShortageKeys, value_);
    // value_ may lie outside the table, which gives an empty text. The OK button belongs to the
    // achievement case, where openAchievements gives it somewhere to lead.
    buildShortage(key ? dictText(*key) : "", value_ == Lack_Achieve ? kClose | kOk : kClose);
    okButton_->add(art::kWords.sprite("watch_achieve.png")).centered();
}

bool TipLayer::openAchievements() {
    GameLayer::isPauseFire = true;
    // Added to the parent, as a sibling of this dialog, so that removing the dialog does not take
    // the achievements with it.
    parent()->addChild(LayoutBuilderUtil::createLayer(LAYOUT_ID_ACHIEVEMENT));
    return true;
}

void TipLayer::buildLackBuy() {
    buildShortage(offerText(value_, texts_), kClose | kOk);
    const shopDomain* prop = propOnOffer(value_);
    // Where a price is to be drawn, the words move 20 to the right to make room for the diamond on
    // the left. Without a prop row they stay in the middle.
    okButton_->add(art::kWords.sprite("buy.png")).centered(prop ? 20 : 0, 0);
    if (prop) addDiamondPrice(okButton_, prop->diamondPrice);
}

bool TipLayer::buyWhatIsLacking() {
    GameLayer::isPauseFire = true;
    if (value_ == Lack_Coin) {
        buyPack(ShopManager::instance()->coinMap, BuyType_CoinPack3);
    } else if (value_ == Lack_Diamond) {
        // Any other text would read as pay id 0, which is a real pack.
        if (isDecimal(texts_.third)) buyPack(ShopManager::instance()->diamondMap, toInt(texts_.third));
    } else if (const shopDomain* prop = propOnOffer(value_)) {
        buyProp(*prop, parent());
    }
    return true;
}

// value_ is the number put into the text. With binfenGift at 1 the dialog is a bare toast that has
// no buttons, so the delayed call is what closes it. Otherwise it has buttons and sets no timer.
void TipLayer::buildAddCoin() {
    if (player().binfenGift == 1) {
        shapeFrame(400, 100, kBare);
        addText(dictText("addCoinSome", value_), 25, {300, 70});
        run(delay(kToastSeconds), [this] { btn_closeCallBack(); });
    } else {
        shapeFrame(470, 300, kClose | kOk);
        addText(dictText("addCoinSomeNoGift", value_), 25, {350, 130});
        okButton_->add(art::kWords.sprite("lookAt.png")).centered();
    }
}

bool TipLayer::openGiftPack() {
    if (global().overseas) return true;
    GiftLayer* gift = GiftLayer::createPage(GiftLayer::GiftType_Binfen);
    addSibling(gift, kTagGiftDialog);
    return true;
}

void TipLayer::buildFreeCoin() {
    shapeFrame(420, 270, kBare);
    const Sprite* title = frame_->add(kWordArt.sprite("freeCoin/title.png")).at(w() / 2, h());
    Sprite* reward = frame_->add(kArt.sprite("freeCoin/reward.png")).centered(0, -15);
    if (const FreeCoinOffer* offer = rowAt(kFreeCoinOffers, value_)) {
        // The heading hangs by its top edge, half the title's height below the top of the frame:
        // under a title 60 high in this frame of 270 it starts at 270 - 30 = 240. A value_ without
        // a row leaves the title, the reward picture and the button.
        frame_->add(kWordArt.sprite(offer->heading)).anchor(0.5f, 1).at(w() / 2, h() - title->height() / 2);
        reward->add(kWordArt.sprite(offer->amount)).centered(30, -5);
    }
    const std::string word = art::kWords.path("get_award.png");
    // The frame is bare, so the button is made here and wired to the common OK callback by hand.
    addButton(frame_, GameTools::createQZMenuItem(art::kCommon.path("lButton_up.png"), word,
                                                  art::kCommon.path("lButton_down.png"), word,
                                                  calls<&TipLayer::btn_okCallBack>(this)))
        .at(w() / 2, 0);
}

bool TipLayer::takeFreeCoins() {
    const FreeCoinOffer* offer = rowAt(kFreeCoinOffers, value_);
    if (offer && offer->coins > 0) {
        TopLayer::addCoinOnce(offer->coins);
    } else if (offer) {
        startPay(offer->product);
    }
    return true;
}

}  // namespace tide7
