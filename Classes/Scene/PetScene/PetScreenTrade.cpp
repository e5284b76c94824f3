/*
 * Sells and feeds the selected pet. Four price rows share two places on the panel, and
 * updateButtonShow decides which of them fit the pet: buying before it is owned, feeding until it
 * is fully grown. Each button holds its price in its tag, and the callbacks charge what they find
 * there. A payment and what it buys are written in one DBTools::writeWhole block, and the card,
 * the info panel and the rows are then refreshed from the changed pet.
 */
#include <map>

#include "Scene/GameScene/TopLayer.h"
#include "Scene/PetScene/PetManager.h"
#include "Scene/PetScene/PetScreen.h"
#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TaskScene/TaskManager.h"
#include "Scene/TipScene/TipLayer.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameMusic.h"
#include "util/Global.h"
#include "widgets/GraySprite.h"

namespace tide7 {
namespace {

constexpr Pictures kWheelPictures{"images/Scene/LotteryScene/", true};

enum Tag { kTagFreeBadge = 105, kTagUsedUpWord = 106, kTagWord = 107 };

constexpr Size kRowSize{270, 35};
constexpr float kUpperRow = 110;
constexpr float kLowerRow = 55;
constexpr int kZShortage = 100;

// How the usage log knows a pet's purchase and its feeds.
struct LoggedGoods {
    int petId;
    const char* diamonds;
    const char* points;
    int feedId;
};

// Every pet that can be bought needs an entry, because buyPet reads it with at(), which throws for
// a missing key. Feeding merely skips the log for such a pet.
const std::map<PetType, LoggedGoods> kLoggedGoods{
    {PetType_Penguin, {500, "100", "100", 603}},
    {PetType_Cat, {501, "300", "200", 604}},
};

RemainStatus feedStatus() {
    return DailyManager::instance()->getRemainStatus(dailyAwardType_PetFeed, player().petFeedTime);
}

void tellShortage(Node* screen, TipLayer::Lack lack) {
    screen->addChild(TipLayer::createLayer(TIP_TYPE_LACK_GOTO, true, lack), kZShortage);
}

// Otherwise it offers diamonds.
bool affordsDiamonds(Node* screen, int price) {
    if (player().diamondCount >= price) return true;
    global().dialogWhenAbsenceDiamond(screen, price);
    return false;
}

}  // namespace

// The tag is set along with the label, so the price charged is the one on display.
// updateButtonShow must therefore run whenever the selected pet or its state changes.
void PetScreen::PriceRow::show(bool visible, int price) const {
    node->setVisible(visible);
    label->setText(toString(price));
    button->setTag(price);
}

// The panel owns the nodes, and the returned row only points at them weakly. The grey copy of the
// button's picture is there for the disabled state, which showFeedStatus sets.
PetScreen::PriceRow PetScreen::addPriceRow(float y, Sprite* icon, std::string_view word, const MenuCallback& callback) {
    PriceRow row;
    row.node = panel()->add(Node::create(kRowSize)).anchor(0, 0.5f).at(columns.priceRows, y);
    Sprite* plate = row.node->add(kPetPictures.sprite("info_bg.png")).anchor(0, 0.5f).at(0, kRowSize.height / 2);
    plate->add(icon).at(-10, plate->height() / 2);
    row.label = plate->add(plainLabel("", 22)).at(50, plate->height() / 2);

    const std::string up = kPetPictures.path("btn_up.png");
    MenuItem* button = MenuItem::create(up, kPetPictures.path("btn_down.png"), GraySprite::create(up), callback);
    row.button = addButton(row.node, button).anchor(0, 0.5f).at(plate->width() + 5, kRowSize.height / 2);
    row.word = button->add(art::kWords.sprite(word)).centered().tag(kTagWord);
    return row;
}

void PetScreen::addPriceRows() {
    diamondBuyRow = addPriceRow(kUpperRow, diamondIcon(), "buy.png", calls<&PetScreen::btn_diamondBuyCallBack>(this));
    achieveBuyRow = addPriceRow(kLowerRow, place(art::kShop.sprite("achieve_icon.png")).scale(0.7f), "exchange.png",
                                calls<&PetScreen::btn_achieveBuyCallBack>(this));
    // The feed rows lie exactly over the buy rows, at heights 110 and 55. They don't collide,
    // because buying is shown only for a pet that isn't owned and feeding only for one that is.
    diamondFeedRow =
        addPriceRow(kUpperRow, diamondIcon(), "feed.png", calls<&PetScreen::btn_diamondFeedCallBack>(this));
    coinFeedRow = addPriceRow(kLowerRow, art::kShopLayout.sprite("coin.png"), "feed.png",
                              calls<&PetScreen::btn_coinFeedCallBack>(this));

    MenuItem* feed = coinFeedRow.button;
    // The grey word and the free badge sit in the middle of the coin button, on top of its normal
    // word. showFeedStatus makes at most one of the three visible.
    usedUpWord = feed->add(GraySprite::create(art::kWords.path("feed.png"))).centered().tag(kTagUsedUpWord);
    freeBadge = feed->add(kWheelPictures.sprite("lunpan/free_down.png")).centered().scale(0.55f).tag(kTagFreeBadge);
    showFeedStatus(feedStatus());
    updateButtonShow(petOfRow(curIndex));
}

// A pet without an offer that isn't owned, or an owned one at its highest level, leaves all four
// rows hidden. The offer may be null, so its prices are read only when the pet is for sale.
void PetScreen::updateButtonShow(const Pet* pet) {
    const shopDomain* offer = PetManager::getOffer(pet->type);
    const bool forSale = offer && !pet->isOwn;
    const bool hungry = pet->isOwn && !pet->isAtMaxLevel();
    diamondBuyRow.show(forSale, forSale ? offer->diamondPrice : 0);
    achieveBuyRow.show(forSale, forSale ? offer->achievePrice : 0);
    diamondFeedRow.show(hungry, pet->diamondFeedPrice);
    coinFeedRow.show(hungry, pet->coinFeedPrice);
}

void PetScreen::showFeedStatus(RemainStatus status) {
    freeBadge->setVisible(status == RemainStatus_Free);
    coinFeedRow.word->setVisible(status == RemainStatus_Paid);
    usedUpWord->setVisible(status == RemainStatus_UsedUp);
    coinFeedRow.button->setEnabled(status != RemainStatus_UsedUp);
}

int PetScreen::getExchangedAchievepoint() {
    return PetManager::instance()->getExchangedAchievepoint();
}

void PetScreen::btn_diamondBuyCallBack(MenuItem* sender) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    if (affordsDiamonds(this, sender->tag())) buyPet(Money_Type::Money_Type_Diamond, sender->tag());
}

void PetScreen::btn_achieveBuyCallBack(MenuItem* sender) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    // What remains is the total earned less the points already spent on pets. With 300 earned and
    // 200 spent, a price of 200 is refused because 100 remain.
    if (getRemainAchievepoint() < sender->tag()) return tellShortage(this, TipLayer::Lack_Achieve);
    buyPet(Money_Type::Money_Type_AchievePoint, sender->tag());
}

void PetScreen::buyPet(Money_Type money, int price) {
    const Pet* pet = petOfRow(curIndex);
    // A pack bought over this screen may have brought the pet already.
    if (pet->isOwn) return processGetPet(petCards[curIndex], pet);

    const bool withPoints = money == Money_Type::Money_Type_AchievePoint;
    DBTools::writeWhole([&] {
        // Points need no deduction. insertPet marks the pet as bought with points, and
        // getExchangedAchievepoint counts its price from then on.
        if (!withPoints) TopLayer::addDiamondOnce(-price);
        PetManager::instance()->insertPet(pet->type, withPoints);
    });
    processGetPet(petCards[curIndex], pet);
    // Must follow insertPet, since _comeOutPet ignores pets that aren't owned. The new pet becomes
    // the one that comes out when the screen closes.
    _comeOutPet(curIndex);
    const LoggedGoods& goods = kLoggedGoods.at(pet->type);
    ConnectUtil::instance()->sendActionLog_payComplete(goods.petId, "", money,
                                                       withPoints ? goods.points : goods.diamonds, 1);
    petCards[curIndex]->greet();
}

// Also serves a pet that turned out to be owned already: the display catches up and nothing is
// charged.
void PetScreen::processGetPet(PetCard* card, const Pet* pet) {
    card->showPose();
    card->refresh();
    updateInfoPanel();
    updateButtonShow(pet);
}

void PetScreen::btn_diamondFeedCallBack(MenuItem* sender) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    const int price = sender->tag();
    if (!affordsDiamonds(this, price)) return;
    const Pet* pet = petOfRow(curIndex);
    DBTools::writeWhole([&] {
        TopLayer::addDiamondOnce(-price);
        // The gain grows with the price: 10 diamonds at a rate of 5 give 50 exp.
        addExpToPet(curIndex, price * pet->diamondFeedExpRate);
    });
    sendActionLog_FeedPet(pet, Money_Type::Money_Type_Diamond, price);
}

void PetScreen::btn_coinFeedCallBack(MenuItem* sender) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    const int price = sender->tag();
    // Asked again at the tap, as the status may have changed since the button was last drawn. If
    // the feeds have run out meanwhile, the button is only brought up to date.
    const RemainStatus status = feedStatus();
    if (status == RemainStatus_UsedUp) return showFeedStatus(status);
    const bool paid = status == RemainStatus_Paid;
    if (paid && !TopLayer::canSpendCoins(price)) return global().dialogWhenAbsenceCoin(this, false);

    DBTools::writeWhole([&] {
        // A free feed costs no coins and isn't logged as a payment.
        if (paid) {
            TopLayer::addCoinOnce(-price);
            sendActionLog_FeedPet(petOfRow(curIndex), Money_Type::Money_Type_Coin, price);
        }
        // The exp equals the coin price, for a free feed as well: at a price of 500 the pet gains
        // 500.
        addExpToPet(curIndex, price);
        DailyManager::instance()->feedPets();
    });
    // This second look comes after feedPets has counted the feed. After a free feed the button
    // goes straight to the paid state. After a paid one it stays there, unless that was the last,
    // in which case it is disabled and the player is told.
    const bool usedUp = paid && feedStatus() == RemainStatus_UsedUp;
    showFeedStatus(usedUp ? RemainStatus_UsedUp : RemainStatus_Paid);
    if (usedUp) tellShortage(this, TipLayer::Lack_PetFeed);
}

void PetScreen::addExpToPet(int row, int exp) {
    // Counts for the task even when the pet is fully grown and gains nothing.
    TaskManager::instance()->feedPet();
    const Pet* pet = petOfRow(row);
    if (!pet->isAtMaxLevel()) {
        // Has to be read before the exp is added, because pet points at the very object that
        // petAddExpByType changes. The card greets only when the gain carries the pet into a later
        // step.
        const int stepBefore = pet->getStep();
        PetManager::instance()->petAddExpByType(pet->type, exp);
        if (pet->getStep() > stepBefore && pet->isOwn) petCards[row]->greet();
    }
    petCards[row]->refresh();
    updateInfoPanel();
    // The prices belong to the selected row, which need not be the row that was fed. When the
    // selected pet has just reached its highest level, this hides the feed rows.
    updateButtonShow(petOfRow(curIndex));
}

void PetScreen::sendActionLog_FeedPet(const Pet* pet, Money_Type money, int amount) {
    if (const auto goods = kLoggedGoods.find(pet->type); goods != kLoggedGoods.end()) {
        ConnectUtil::instance()->sendActionLog_payComplete(goods->second.feedId, "", money, toString(amount), 1);
    }
}

}  // namespace tide7
