/*
 * Builds the shop's screen, switches its pages and keeps its counters current. Loading the layout
 * prepares the tabs, builds every page hidden and then shows the coins, so opening a tab later
 * only changes what is visible. A tab and its page share one entry of `pages`, keyed by sheet.
 * From then on a scheduled handler empties the message queue and rewrites the balances. The screen
 * that the player came from decides whether the back button replaces the scene or pops it.
 */
#include "Scene/ShopScene/ShopLayer.h"

#include <algorithm>

#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/GiftScene/GiftLayer.h"
#include "Scene/ServiceScene/ServiceLayer.h"
#include "Scene/TipSelectScene/TipSelectLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "util/ConnectUtil.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "widgets/DialogLayer.h"
#include "widgets/NotiveScrollview.h"
#include "widgets/QZBlockLayer.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr int kTagTabLight = 997;
constexpr int kZTicker = -1;

// One row serves the binding, the callback, the word picture and the building of a page, so a new
// page starts with a row here.
struct Tab {
    ShopLayer::ShopCB_Page page;
    const char* button;
    // The number of its picture of words; the others have theirs from the layout.
    std::optional<int> word;
};
// The button's name is also the stem of its callback: "btn_coin" answers to "btn_coinCallBack".
constexpr Tab kTabs[] = {
    {ShopLayer::ShopCB_Page_Coin, "btn_coin", 0},     {ShopLayer::ShopCB_Page_Diamond, "btn_diamond", 1},
    {ShopLayer::ShopCB_Page_Item, "btn_item", 2},     {ShopLayer::ShopCB_Page_Fish, "btn_fish", {}},
    {ShopLayer::ShopCB_Page_Cannon, "btn_cannon", 3}, {ShopLayer::ShopCB_Page_Pet, "btn_pet", {}},
};

ShopSheet sheetOf(ShopLayer::ShopCB_Page page) {
    return ShelfTag(page).kind;
}

bool offersContact() {
    const Global& state = global();
    return !state.overseas && !state.isTide7B &&
           !state.isChannel({"sorvani", "20399", "pendo", "ravelvrk", "pendovrk", "73vrk"});
}

// The order is the precedence: with a first-payment gift and an unclaimed `binfenGift` both open,
// the first payment wins. Outside the overseas build no gift is offered.
std::optional<GiftLayer::GiftType_> giftOnEntry() {
    const Global& state = global();
    if (!state.overseas || state.channel == "pelora_dz") return std::nullopt;
    if (state.firstPayShown) return GiftLayer::GiftType_FirstPay;
    if (player().binfenGift == 0) return GiftLayer::GiftType_Binfen;
    if (state.yangYearShown) return GiftLayer::GiftType_YangYear;
    return std::nullopt;
}

}  // namespace

void ShopLayer::replaceScene(ComeFrom from, ShopCB_Page page) {
    auto* shop = LayoutBuilderUtil::createLayer<ShopLayer>(LAYOUT_ID_SHOP);
    if (!shop) return;
    shop->setComeFrom(from);
    // Needs the pages that `layoutLoaded` has built, and overrides the coin page that it chose.
    shop->setShowPage(page);
    Director::instance()->replaceScene(Scene::around(shop));
}

ShopLayer::ShopLayer() {
    global().shopLayer = this;
}

void ShopLayer::bindLayout(Layout& layout) {
    layout.member("shopBg", shopBg);
    layout.member("pageSprite", pageSprite);
    layout.member("shopMenuNode", shopMenuNode);
    layout.member("shopMenu", shopMenu);
    layout.member("btn_contact", btn_contact);
    layout.member("text_problem", text_problem);
    layout.member("coinLabel", coinLabel);
    layout.member("diamondLabel", diamondLabel);
    layout.member("achieveLabel", achieveLabel);
    // Some of these are bound a second time, besides their own members, so that one loop can fit
    // them all to the screen.
    for (const char* name : {"titleNode", "coinNode", "diamondNode", "achieveNode", "shopMenuNode", "freeNode",
                             "btn_Back", "btn_contact", "text_problem"}) {
        layout.member(name, fittedNodes.emplace_back());
    }

    for (const Tab& tab : kTabs) {
        layout.member(tab.button, pages[sheetOf(tab.page)].tab);
        layout.button(std::string(tab.button) + "CallBack", [this, page = tab.page] { openTab(page); });
    }
    layout.button("btn_freeCoinCallBack", [] { GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE); });
    layout.button(calls<&ShopLayer::btn_BackCallBack>(this));
    layout.button(calls<&ShopLayer::btn_contactCallBack>(this));
}

void ShopLayer::layoutLoaded() {
    setBackKeyEnabled(true);
    GameTools::scaleFullScreen(shopBg);
    for (Node* node : fittedNodes) GameTools::scaleFitInScreen_Child(node);
    place(btn_contact.get()).visible(offersContact());
    place(text_problem.get()).visible(offersContact());
    if (pageSprite) pageSprite->setPicture(art::kShop.localised().path("sp_shop.png"));

    // Must precede `showBalances`, which subtracts the exchanged points from this total.
    totalAchievePoint = AchieveManager::instance()->getTotalCompleteAchievePoint();
    showBalances();
    setUpTabs();
    // Building the pages also fills `buyMenus`, which `hideOwnedOffers` walks, so the two calls
    // cannot change places.
    for (const Tab& tab : kTabs) buildPage(sheetOf(tab.page));
    hideOwnedOffers();

    Node* ticker = add(NotiveScrollview::createObj(NOTIVESCROLLVIEWTYPE_SHOP), kZTicker).anchor(0.5f, 1);
    // The anchor is the middle of the top edge. On a screen 640 high, a ticker 40 high has its top
    // at 590 before fitting.
    ticker->setPosition(winSize().width / 2, winSize().height - ticker->height() - 10);
    GameTools::scaleFitInScreen_Child(ticker);

    setShowPage(ShopCB_Page_Coin);
    schedule(&ShopLayer::handleMsg);
}

void ShopLayer::setUpTabs() {
    // No touch beside the tabs reaches the pages.
    if (shopMenuNode) {
        const Point corner = shopMenuNode->position() + shopMenuNode->center();
        GameTools::scaleFitInScreen_Child(add(QZBlockLayer::create({0, 0, 0, 0}, corner.x, corner.y)).anchor(0, 0));
    }
    if (shopMenu) {
        // A lower number is served first, so the tabs receive their touches before the blocker can
        // swallow them.
        shopMenu->setTouchPriority(QZBlockLayer::kPriority - 1);
        // Though served before every dialog, the tabs yield to a window over the shop, which is in front of them.
        shopMenu->setEnabledWhile([shop = WeakPtr<ShopLayer>(this)] { return shop && !shop->isCovered(); });
    }

    for (const Tab& tab : kTabs) {
        Node* button = pages[sheetOf(tab.page)].tab;
        if (!button) continue;
        // Added before the word is checked, because `changeLeftBtnVisible` expects this child on
        // every tab, including those whose words come from the layout.
        button->add(art::kShopLayout.sprite("button_down.png")).anchor(0, 0).tag(kTagTabLight).hidden();
        if (!tab.word) continue;
        // Word 2 gives "word/cn/text_shop02.png" or "word/en/text_shop02.png".
        button->add(art::kShop.sprite(formatText("word/%s/text_shop%02d.png", byLanguage("cn", "en"), *tab.word)))
            .centered();
    }
    // Only the tab is hidden. The cannon page is still built, so `pages` has a node for it either
    // way.
    place(pages[ShopSheet_Cannon].tab.get())
        .visible(global().centiliShow || global().isChannel({"pelora_dz", "pelora"}));
}

// `ServiceLayer` is a `ColorLayer` and no `DialogLayer`, so it is looked for separately, among the
// direct children where the contact button puts it.
bool ShopLayer::isCovered() const {
    const auto isServiceWindow = [](const Node* child) { return dynamic_cast<const ServiceLayer*>(child); };
    return (shopMenu && DialogLayer::isDrawnOver(shopMenu)) || std::ranges::any_of(children(), isServiceWindow);
}

void ShopLayer::onEnter() {
    Layer::onEnter();
    global().currentLayer = this;
    ConnectUtil::instance()->setOpenShopTiem();
    offerGift();
}

void ShopLayer::offerGift() {
    const auto page = giftOnEntry();
    if (!page) return;
    GiftLayer* dialog = GiftLayer::createPage(*page);
    if (!dialog) return;
    addChild(dialog, kZGiftDialog, kTagGiftDialog);
}

// A value that no tab has changes nothing. Checking it first also keeps `pages[...]` from creating
// an empty entry.
void ShopLayer::setShowPage(ShopCB_Page page) {
    for (const Tab& tab : kTabs) {
        if (tab.page != page) continue;
        changeLeftBtnVisible(pages[sheetOf(page)].tab);
        changeRightNodeVisible(pages[sheetOf(page)].node);
    }
}

void ShopLayer::openTab(ShopCB_Page page) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    setShowPage(page);
}

// The old light goes out before the new one comes on, so choosing the lit tab again leaves it lit.
// A null tab leaves none lit.
void ShopLayer::changeLeftBtnVisible(Node* tab) {
    if (litTab) litTab->childByTag(kTagTabLight)->setVisible(false);
    litTab = tab;
    if (tab) tab->childByTag(kTagTabLight)->setVisible(true);
}

// Hides before it shows, for the same reason, but `page` must not be null.
void ShopLayer::changeRightNodeVisible(Node* page) {
    if (shownPage) shownPage->setVisible(false);
    shownPage = page;
    page->setVisible(true);
}

void ShopLayer::showBalances() {
    if (coinLabel) coinLabel->setText(toString(player().goldCount));
    if (diamondLabel) diamondLabel->setText(toString(player().diamondCount));
    if (achieveLabel) achieveLabel->setText(toString(getRemainAchievepoint()));
}

void ShopLayer::handleMsg(float /*dt*/) {
    // Takes everything that is waiting in one go. Messages of other types are discarded.
    while (const auto message = msgQueue->pop()) {
        if (message->getMesType() == msgType_PayResult) showPayResult(*message);
    }
    // Runs even without a message, so the counters also follow changes that were never announced
    // through the queue.
    showBalances();
}

bool ShopLayer::backPressed() {
    btn_BackCallBack();
    return true;
}

void ShopLayer::btn_BackCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    switch (comeFrom) {
        // These three return straight from the switch, which skips the pop at the end. A shop
        // opened from a battle, or from nowhere named, was laid over another scene and goes back
        // to it.
        case ComeFrom_Map: return LayoutBuilderUtil::replaceScene(LAYOUT_ID_MAP);
        case ComeFrom_FishSelect: return LayoutBuilderUtil::replaceScene(LAYOUT_ID_FISH_SELECT);
        case ComeFrom_MainMenu: return LayoutBuilderUtil::replaceScene(LAYOUT_ID_MAIN_MENU);
        case ComeFrom_Battle:
            // The selection layer underneath may be showing goods or balances from before the
            // visit.
            if (global().tipSelectLayer) global().tipSelectLayer->updatePage();
            ConnectUtil::instance()->sendActionLogMsg(actionLogDomain::Action_Type_LeaveShop);
            break;
        case ComeFrom_None: break;
    }
    Director::instance()->popScene();
}

void ShopLayer::btn_contactCallBack() {
    addChild(ServiceLayer::createLayer(ServiceType_Contact, "", 0));
}

}  // namespace tide7
