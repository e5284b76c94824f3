/*
 * Builds the page of special cannons and rents them out by the hour. A shelf shows a change button
 * while its cannon has rented time and a lock while it has none. Tapping a picture describes that
 * cannon and retags the two shared rent buttons, so what they sell follows the last description. A
 * purchase adds to global().speCannonSeconds, and updateRemainTime reads the same numbers to
 * refresh the time and lock what has run out. Nodes are found again by a base tag plus the
 * cannon's index, so the shelves must exist before anything is described or refreshed.
 */
#include "Scene/GameScene/TopLayer.h"
#include "Scene/MapScene/MapLayer.h"
#include "Scene/TipSelectScene/SelectionParts.h"
#include "Scene/TipSelectScene/TipSelectLayer.h"
#include "util/DBTools.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {

using namespace selection;

namespace {

constexpr int kFirstKind = CannonType_SpeLightning;
constexpr int kLastKind = CannonType_SpePuncture;
// How the keys of each cannon's name and description end.
constexpr const char* kTextKeys[kSpecialCannons] = {"lighning", "spread", "bouncy", "lucky", "puncture"};
// By the last bit of a rent button's tag, which is the index of its price.
constexpr int kRentSeconds[] = {3600, 5 * 3600};
constexpr int kWithHours = 3;

// The tags of the first cannon's nodes. The other cannons follow.
constexpr int kTagLock = 200;
constexpr int kTagMenu = 300;
// This tag is looked up inside the cannon's menu and the time tag inside its change button, while
// lock, menu and shelf are children of the page. For index 2 the path to the time is 302, 408,
// 502.
constexpr int kTagChange = 406;
constexpr int kTagTime = 500;
constexpr int kTagShelf = 606;

// The index of the special cannon that is the weapon, or -1.
int cannonInUse() {
    // Needs the message types of the special cannons to be consecutive and in the same order as
    // their kinds. Any other prop falls outside the range and gives -1.
    const int index = global().currentProp - msgType_SpeLightning;
    return index >= 0 && index < kSpecialCannons ? index : -1;
}

std::string timeLeft(int index) {
    return GameTools::IntToHMS(global().speCannonSeconds[index], kWithHours);
}

Node* cannonFace(int kind, bool offered) {
    const std::string file = formatText("cannon/cannon_%d.png", kind);
    if (offered) return TipSelectLayer::pictures.sprite(file);
    return stacked(gray(TipSelectLayer::pictures, file), gray(MapLayer::pictures, "lock.png"));
}

Node* rentFace(Look look) {
    Sprite* face = buttonFace(look);
    face->add(diamond(look == Look::Gray)).at(60, face->height() / 2);
    return face;
}

}  // namespace

// The description comes last because it fills the labels and gives the rent buttons their tags and
// prices, which they lack when created.
void TipSelectLayer::initCannonPage() {
    cannonPageNode = scrollContainer->add(Node::create());
    for (int index = 0; index < kSpecialCannons; ++index) addCannonShelf(index);
    cannonNameLabel = addNameLabel();
    cannonDescLabel = addDescLabel(23, 400);

    const float dayWordX = player().appDomain.getLanguage() == "english" ? -20 : -15;
    const float x = words()->width() - 90;
    rentMenu = words()->add(Menu::create());
    btn_hourRent = rentMenu->add(createRentButton("cannonhour.png", -20, hourPriceLabel))
                       .at(x, words()->height() - 40)
                       .named("btn_hourRent");
    btn_dayRent = rentMenu->add(createRentButton("cannonday.png", dayWordX, dayPriceLabel))
                      .at(x, words()->height() - 100)
                      .named("btn_dayRent");
    showCannonDesc(CannonType_SpeLightning);
}

void TipSelectLayer::addCannonShelf(int index) {
    constexpr const char* kWord = "text_changeCannon.png";
    const int kind = kFirstKind + index;
    MenuItem* picture = cannonItems.emplace_back(MenuItem::create(cannonFace(kind, speCannonSwitch[index]),
                                                                  calls<&TipSelectLayer::btn_cannonDesCallBack>(this)));
    // The disabled face carries no word, as the remaining time is written there while the cannon
    // is in use.
    MenuItem* change = MenuItem::create(wordFace(Look::Up, kWord), wordFace(Look::Down, kWord), buttonFace(Look::Gray),
                                        calls<&TipSelectLayer::btn_cannonChangeCallBack>(this));
    place(picture).tag(kind).named(formatText("cannon%d", kind));
    place(change).tag(kTagChange + index).named(formatText("cannonButton%d", kind));
    if (index == cannonInUse()) {
        change->add(outlinedLabel(timeLeft(index), 22)).centered().tag(kTagTime + index);
        change->setEnabled(false);
    }

    addShowcase(cannonPageNode, index, picture, change)->setTag(kTagShelf + index);
    cannonPageNode->add(Menu::create(picture, change)).tag(kTagMenu + index);
    // The lock takes the button's place; showRented keeps exactly one of the two visible.
    cannonPageNode->add(kWords.sprite("cannon_lock.png")).at(change->position()).tag(kTagLock + index);
    showRented(index, global().speCannonSeconds[index] > 0);
}

MenuItem* TipSelectLayer::createRentButton(std::string_view word, float wordX, WeakPtr<Label>& priceLabel) {
    MenuItem* button = MenuItem::create(rentFace(Look::Up), rentFace(Look::Down), rentFace(Look::Gray),
                                        calls<&TipSelectLayer::buySpeCannonCallBack>(this));
    priceLabel = button->add(plainLabel("", 24, kBlack)).centered(20, 0);
    // Anchored by its right edge at a negative x, the word stands to the left of the button, not
    // on it.
    button->add(kWords.sprite(word)).anchor(1, 0.5f).at(wordX, button->height() / 2);
    return button;
}

// Valid only for an index whose shelf has been added, since the menu is used without a check.
MenuItem* TipSelectLayer::changeButtonOf(int index) const {
    return cannonPageNode->childByTag(kTagMenu + index)->childByTag<MenuItem>(kTagChange + index);
}

void TipSelectLayer::showRented(int index, bool rented) {
    changeButtonOf(index)->setVisible(rented);
    cannonPageNode->childByTag(kTagLock + index)->setVisible(!rented);
}

void TipSelectLayer::showCannonDesc(CannonType_ kind) {
    if (kind < kFirstKind || kind > kLastKind) return;
    cannonNameLabel->setText(dictText(formatText("cannon_name_%s", kTextKeys[kind - kFirstKind])));
    cannonDescLabel->setText(dictText(formatText("cannon_desc_%s", kTextKeys[kind - kFirstKind])));
    showSpeCannonCost(kind);

    const auto shelfOf = [this](int of) { return cannonPageNode->childByTag<Sprite>(kTagShelf + of - kFirstKind); };
    // On the first call curCannonDesc is -1, which matches no shelf, hence the check. The old
    // shelf is reset before the new one is lit, so describing the same cannon again leaves it lit.
    if (Sprite* before = shelfOf(curCannonDesc)) before->setPicture(pictures.path("shelf_map.png"));
    shelfOf(kind)->setPicture(pictures.path("shelf_map_down.png"));
    curCannonDesc = kind;
}

// The tag of a rent button is its price index, from which the purchase recovers cannon and
// duration. For index 1 the buttons get tags 2 and 3 and prices 30 and 50; tag 3 then gives cannon
// 3 / 2 = 1 and duration 3 % 2 = 1, five hours.
void TipSelectLayer::showSpeCannonCost(CannonType_ kind) {
    const int index = kind - kFirstKind;
    const auto offer = [index](MenuItem* button, Label* price, int priceIndex) {
        button->setTag(priceIndex);
        button->setEnabled(speCannonSwitch[index] != 0);
        price->setText(toString(speCannonCost[priceIndex]));
    };
    offer(btn_hourRent, hourPriceLabel, 2 * index);
    offer(btn_dayRent, dayPriceLabel, 2 * index + 1);
}

void TipSelectLayer::btn_cannonDesCallBack(MenuItem* sender) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    showCannonDesc(static_cast<CannonType_>(sender->tag()));
}

void TipSelectLayer::buySpeCannonCallBack(MenuItem* sender) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    const int price = speCannonCost[sender->tag()];
    const int index = sender->tag() / 2;
    // Leaves before anything is changed, so a refused purchase neither unlocks the shelf nor adds
    // time.
    if (player().diamondCount < price) return global().dialogWhenAbsenceDiamond(this, price);

    // The cannon in use keeps its disabled button with the time on it; another one becomes
    // selectable at once.
    if (index != cannonInUse()) {
        showRented(index, true);
        changeButtonOf(index)->setEnabled(true);
        place(changeButtonOf(index)->childByTag(kTagTime + index)).hidden();
    }
    DBTools::writeWhole([&] {
        TopLayer::addDiamondOnce(-price);
        int& seconds = global().speCannonSeconds[index];
        // New time is added to what is left: 1800 seconds plus five hours make 19800. The sum is
        // formed in 64 bits, so that it can be clamped instead of overflowing an int.
        seconds = saturateToInt(std::int64_t{seconds} + kRentSeconds[sender->tag() % 2]);
        global().saveSpeCannonTime();
    });
}

void TipSelectLayer::btn_cannonChangeCallBack(MenuItem* sender) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    TopLayer::postSpecialCannon(kFirstKind + sender->tag() - kTagChange, true);
    // Last, because the dialog may not outlive its removal.
    removeFromParent();
}

void TipSelectLayer::updateRemainTime() {
    if (cannonInUse() < 0) return;
    for (int index = 0; index < kSpecialCannons; ++index) {
        MenuItem* change = changeButtonOf(index);
        // Only the cannon that was in use when its shelf was built has this label, so the others
        // are passed over here.
        if (auto* time = change->childByTag<Label>(kTagTime + index)) time->setText(timeLeft(cannonInUse()));
        if (global().speCannonSeconds[index] > 0) continue;
        showRented(index, false);
        // Enabled while hidden, so that the button can be pressed when a new rental shows it
        // again.
        change->setEnabled(true);
    }
}

}  // namespace tide7
