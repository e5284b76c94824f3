/*
 * Runs a dialog with three pages, for maps, fish and special cannons, of which one shows at a
 * time. The layout hands over its nodes first, then all three pages are built, and after that a
 * change of page merely shows and hides them. switchTo records the page in curPage, which the
 * drawing and the buying code both read. A purchase finds its shop row by the tag of the button,
 * charges the diamonds, unlocks the item and has the page drawn again.
 */
#include "Scene/TipSelectScene/TipSelectLayer.h"

#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/MapScene/MapLayer.h"
#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TipScene/TipLayer.h"
#include "Scene/TipSelectScene/SelectionParts.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "util/DBTools.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {

using namespace selection;

namespace {

constexpr int kFrontTabZ = 3;
constexpr int kScrollPriority = -999;
// After the dialog has given the scroll view its own step.
constexpr float kScrollPriorityDelay = 0.2f;
// Five times a second, so a countdown shown in whole seconds changes with little delay.
constexpr float kCountdownInterval = 0.2f;
constexpr float kFishShelfWidth = 201;
constexpr float kFishPageHeight = 371;
constexpr TextStyle kWordBoxText{.size = 25, .color = {255, 243, 118}, .align = Align::Left, .shadow = {0, -2}};

// The tab of the page that shows is disabled.
void setTabLook(MenuItem* tab, std::string_view word, bool current, int z) {
    // A layout may lack a tab, and the page is then still usable.
    if (!tab) return;
    tab->setFaces(TipSelectLayer::pictures.path(current ? "btn_down.png" : "btn_up.png"));
    // The picture's name is put together from the word and the state: "map" on the current tab
    // gives text_mapDown.png, on another text_mapUp.png.
    dressTab(tab, current, kWords.sprite(formatText("text_%s%s.png", word, current ? "Down" : "Up")));
    tab->setZ(z);
}

}  // namespace

TipSelectLayer::TipSelectLayer() {
    global().tipSelectLayer = this;
    // The switches are counted from CannonType_SpeLightning, so a kind that comes before it must
    // not be passed. The lambda captures nothing, which means that speCannonSwitch is shared and
    // outlasts this dialog.
    const auto offer = [](CannonType_ kind, bool on) { speCannonSwitch[kind - CannonType_SpeLightning] = on; };
    offer(CannonType_SpeSpread, true);
    offer(CannonType_SpeBouncy, true);
    offer(CannonType_SpeLucky, global().isChannel({"pelora_dz", "pelora", "ios"}));
}

void TipSelectLayer::bindLayout(Layout& layout) {
    layout.member("bgNode", bgNode);
    layout.member("adaptNode", adaptNode);
    layout.member("btn_fish", btn_fish);
    layout.member("btn_map", btn_map);
    layout.member("btn_cannon", btn_cannon);
    layout.member("wordBox", wordBox);
    layout.member("selScrollView", selScrollView);
    // The result is kept because backPressed behaves differently when the layout has no close
    // button.
    closable = layout.button(calls<&TipSelectLayer::btn_closeCallBack>(this));
    layout.button(calls<&TipSelectLayer::btn_fishCallBack>(this));
    layout.button(calls<&TipSelectLayer::btn_mapCallBack>(this));
    layout.button(calls<&TipSelectLayer::btn_cannonCallBack>(this));
}

void TipSelectLayer::layoutLoaded() {
    setBackKeyEnabled(true);
    if (btn_cannon) {
        btn_cannon->setVisible(global().isSelectCannon);
        logInfo("isSelectCannon::::::%s", global().isSelectCannon ? "true" : "false");
    } else {
        btn_cannon = addButton(this, pictures.button("btn_up.png", nullptr)).hidden();
    }
    GameTools::scaleFullScreen(bgNode);
    GameTools::scaleFitInScreen_Child(adaptNode);

    scrollContainer = Layer::create();
    // Where the layout has lost the scroll view, the pages lie on the dialog, unscrolled.
    if (selScrollView) {
        selScrollView->setContainer(scrollContainer);
    } else {
        addChild(scrollContainer);
    }
    initMapPage();
    initFishPage();
    initCannonPage();
    // Has to follow the three init calls: updatePage touches the shelves of all the pages,
    // including those it hides.
    switchTo(Page_Map);
    schedule(&TipSelectLayer::updateRemainTime, kCountdownInterval);
}

void TipSelectLayer::onEnter() {
    DialogLayer::onEnter();
    scheduleOnce(&TipSelectLayer::setMyTouchPriority, kScrollPriorityDelay);
}

bool TipSelectLayer::backPressed() {
    // The key is the battle's, unless the layout has lost the close button.
    if (closable) return false;
    btn_closeCallBack();
    return true;
}

void TipSelectLayer::setMyTouchPriority() {
    if (selScrollView) selScrollView->setTouchPriority(kScrollPriority);
}

void TipSelectLayer::switchTo(Page page) {
    // The farther a tab is from the current one, the farther back it lies.
    setTabLook(btn_map, "map", page == Page_Map, kFrontTabZ - (page - Page_Map));
    setTabLook(btn_fish, "fish", page == Page_Fish, page == Page_Fish ? kFrontTabZ : kFrontTabZ - 1);
    setTabLook(btn_cannon, "cannon", page == Page_Cannon, page == Page_Cannon ? kFrontTabZ : kFrontTabZ - 2);
    // Set before updatePage, which reads it to decide what to show.
    curPage = page;
    updatePage();
}

// Goes through all three pages each time, since the same call that shows one hides the others. The
// extent is the number of columns times the shelf width: four columns of fish give 4 * 201 = 804.
void TipSelectLayer::updatePage() {
    if (curPage == Page_None) return;
    showPage(Page_Map, mapPageNode, {kGrounds * kShowcaseWidth, kShowcasePageHeight}, {mapNameLabel, mapDescLabel});
    showPage(Page_Fish, fishPageNode, {static_cast<float>(fishColumns()) * kFishShelfWidth, kFishPageHeight},
             {fishNameLabel, fishDescLabel, btn_fishChange, numBg});
    showPage(Page_Cannon, cannonPageNode, {kSpecialCannons * kShowcaseWidth, kShowcasePageHeight},
             {cannonNameLabel, cannonDescLabel, rentMenu});
    // Comes last, after showPage has made all the words and buttons of the fish page visible.
    if (curPage == Page_Fish) refreshFishPage();
}

// Hides the page unless it is the current one. A page that comes into view starts at its first shelf.
void TipSelectLayer::showPage(Page page, Node* shelves, Size extent, std::initializer_list<Node*> words) {
    const bool current = page == curPage;
    if (current) {
        scrollContainer->setSize(extent);
        // Has to look at the visibility before the line below changes it, or the page would seem
        // to be in view already and keep its old offset. A redraw after a purchase finds the page
        // visible and leaves the player's place alone.
        if (!shelves->isVisible() && selScrollView) selScrollView->setContentOffset({0, 0});
    }
    shelves->setVisible(current);
    for (Node* node : words) place(node).visible(current);
}

Sprite* TipSelectLayer::addShelf(Node* page, std::string_view picture, int column) {
    Sprite* shelf = pictures.sprite(picture);
    // Anchored at the left edge, so the x is simply the column times the width: column 2 of
    // shelves 210 wide starts at 420. Without a scroll view the height of the dialog serves to
    // centre the row.
    return page->add(shelf).anchor(0, 0.5f).at(static_cast<float>(column) * shelf->width(),
                                               (selScrollView ? selScrollView->height() : height()) / 2);
}

// Adds a shelf, and moves an exhibit and its button to their places on it. Their menus are the caller's.
Sprite* TipSelectLayer::addShowcase(Node* page, int column, MenuItem* exhibit, MenuItem* button) {
    Sprite* shelf = addShelf(page, "shelf_map.png", column);
    shelf->add(shadow()).centered(0, -50);
    // The exhibit and button are placed in the page's coordinates, not the shelf's, so their menus
    // need the same origin as the page. A shelf at 420 that is 210 wide has its middle at 525.
    const float middle = shelf->x() + shelf->width() / 2;
    exhibit->setPosition(middle, shelf->y() + 50);
    button->setPosition(middle, shelf->y() - 120);
    return shelf;
}

Label* TipSelectLayer::addNameLabel() {
    return words()->add(Label::create("", kWordBoxText)).anchor(0, 1).at(20, words()->height() - 10);
}

Label* TipSelectLayer::addDescLabel(float fontSize, float wrapWidth) {
    TextStyle style = kWordBoxText;
    style.size = fontSize;
    style.width = wrapWidth;
    // Measured from the map page's name label, for whichever page the text is, so that label has
    // to exist before the first call.
    return words()->add(Label::create("", style)).anchor(0, 1).at(20, mapNameLabel->y() - 30);
}

void TipSelectLayer::btn_goShopCallBack(MenuItem* sender) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    ShopManager* shop = ShopManager::instance();
    // Any page but the map's buys from the fish sheet, and buy makes the same choice when it
    // unlocks. A new page with goods needs a case in both places.
    ShopManager::Sheet& sheet = curPage == Page_Map ? shop->fisheryMap : shop->fishMap;
    if (const shopDomain* row = ShopManager::getShopDomainByValue(sheet, sender->tag())) buy(*row);
    // Runs whether or not something was bought. The page is already in view, so it does not jump
    // back to its first shelf.
    updatePage();
}

// Not through the HUD's counter: what is bought here does not count as spent in a world fight.
void TipSelectLayer::buy(const shopDomain& row) {
    if (player().diamondCount < row.diamondPrice) return global().dialogWhenAbsenceDiamond(this, row.diamondPrice);

    // The charge and the unlocking belong in the same call. Moving one out would part the payment
    // from what it pays for.
    DBTools::writeWhole([&] {
        // The subtraction changes the count in memory and its result is what gets saved: 30
        // diamonds less a price of 12 stores 18.
        DBTools::saveToDB(DB_ID_DIAMONDS, player().diamondCount -= row.diamondPrice);
        if (curPage == Page_Map) {
            MapLayer::unlockMap(static_cast<mapType_>(row.value));
            refreshLockItem(static_cast<mapType_>(row.value));
        } else {
            FishSelectManager::instance()->unlockFish(row.value, -1);
        }
    });
    // Shown after the purchase has been written, with the text from the row that was bought.
    addChild(TipLayer::createLayer(TIP_TYPE_MESSAGE, true, 0, row.tip));
}

}  // namespace tide7
