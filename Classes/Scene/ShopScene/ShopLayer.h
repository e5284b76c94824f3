#pragma once

#include <map>
#include <string>
#include <vector>

#include "Scene/ShopScene/ShopShelves.h"
#include "util/LayoutBuilderUtil.h"
#include "util/MessageQueue.h"

namespace tide7 {

class Label;
class Menu;
class MenuItem;
class Sprite;

// The shop: the player's counters, a column of tabs and a page of shelves for each.
class ShopLayer : public LayoutScreen<ShopLayer> {
public:
    enum ComeFrom : int {
        ComeFrom_None = -1,
        ComeFrom_Map = 10,
        ComeFrom_FishSelect = 11,
        ComeFrom_MainMenu = 12,
        ComeFrom_Battle = 13,
    };
    // The page's `ShopSheet`, where a button's tag has it.
    enum ShopCB_Page : int {
        ShopCB_Page_Coin = 0x10000,
        ShopCB_Page_Diamond = 0x20000,
        ShopCB_Page_Item = 0x30000,
        ShopCB_Page_Fish = 0x40000,
        ShopCB_Page_Cannon = 0x50000,
        ShopCB_Page_Pet = 0x70000,
    };
    enum ChooseButtonMode { ChooseButtonMode_Long = 0, ChooseButtonMode_Bubble = 1 };

    static inline MessageQueue* const msgQueue = queues::shop;

    // Puts the shop in the place of the running scene.
    static void replaceScene(ComeFrom from, ShopCB_Page page);

    ShopLayer();

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    void onEnter() override;
    bool backPressed() override;

    // Where the back button leads.
    ComeFrom getComeFrom() const { return comeFrom; }
    void setComeFrom(ComeFrom screen) { comeFrom = screen; }
    void setShowPage(ShopCB_Page page);

    // Every button of the shelves; its tag is a `ShelfTag`.
    void shopFunc(MenuItem* sender);
    static int getExchangedAchievepoint();
    int getRemainAchievepoint() const { return totalAchievePoint - getExchangedAchievepoint(); }

private:
    struct Page {
        WeakPtr<Node> tab;
        WeakPtr<Node> node;
        WeakPtr<Node> markedItem;
    };

    // The screen (ShopLayer.cpp).
    void setUpTabs();
    // Whether a dialog or the customer-service window is open over the shop.
    bool isCovered() const;
    void offerGift();
    void openTab(ShopCB_Page page);
    void changeLeftBtnVisible(Node* tab);
    void changeRightNodeVisible(Node* page);
    void showBalances();
    void handleMsg(float dt);
    void btn_BackCallBack();
    void btn_contactCallBack();

    // The pages (ShopLayerPages.cpp).
    void buildPage(ShopSheet kind);
    void fillMoneyPage(ShopSheet kind);
    void fillGoodsPage(ShopSheet kind);
    Node* addGoodsShelf(Node* container, const shopDomain& row);
    static Node* getDescBox(float width, float height);
    void markItem(ShopSheet kind, Node* selectButton);
    void describe(const shopDomain& row);
    void hideOwnedOffers();

    // The shelves (ShopLayerShelves.cpp). Each is added to the container; its buttons call `shopFunc`.
    Node* getDoubleLevelBox(Node* container, const shopDomain& upper, const shopDomain& lower);
    Node* getSingleLevelBox_OnePrice(Node* container, float width, const shopDomain& row, ShelfAction buy);
    Node* getSingleLevelBox(Node* container, float width, const shopDomain& row, ChooseButtonMode mode,
                            ShelfAction first, ShelfAction second);
    void addPack(Node* shelf, const shopDomain& row, float height);
    static void addPricePlate(Node* shelf, MenuItem* selectButton, float priceHeight);
    Placed<MenuItem> addSelectButton(Node* shelf, const shopDomain& row, const char* normal, const char* selected);
    void addBuyButton(Node* shelf, const shopDomain& row, ShelfAction buy, float height);
    static void addObjectByTag(MenuItem* button, int tag, const shopDomain& row);
    static Node* getNowPriceNode(const shopDomain& row);
    static Node* getOriginalPriceNode(const shopDomain& row, Point crossOffset = {});
    static void addPackPrices(Node* shelf, const shopDomain& row, float height);

    // Buying (ShopLayerPurchases.cpp).
    static bool isOwned(const shopDomain& row);
    void buy(const shopDomain& row, ShelfAction currency);
    // Tells the player what is short when it answers false.
    bool canAfford(const shopDomain& row, ShelfAction currency);
    void showPayResult(const Message& result);

    ComeFrom comeFrom = ComeFrom_None;
    int totalAchievePoint = 0;
    std::map<ShopSheet, Page> pages;
    WeakPtr<Node> litTab, shownPage;
    // The buy menu of each shelf that has one, with the row that it sells.
    std::vector<std::pair<const shopDomain*, WeakPtr<Node>>> buyMenus;

    std::vector<WeakPtr<Node>> fittedNodes;
    WeakPtr<Node> shopBg, shopMenuNode, btn_contact, text_problem;
    WeakPtr<Sprite> pageSprite;
    WeakPtr<Menu> shopMenu;
    WeakPtr<Label> coinLabel, diamondLabel, achieveLabel;
};

}  // namespace tide7
