#pragma once

#include <array>
#include <vector>

#include "util/GameTypes.h"
#include "util/LayoutBuilderUtil.h"
#include "widgets/DialogLayer.h"
#include "widgets/Ui.h"

namespace tide7 {

class ScrollView;
struct shopDomain;

// The dialog in which the player changes the ground, the fish or the special cannon without leaving the battle.
// Each of the three is a page of shelves in one scroll view, above a box with the words on what was tapped last.
class TipSelectLayer : public LayoutScreen<TipSelectLayer, DialogLayer> {
public:
    enum Page : int { Page_None = -1, Page_Map = 1, Page_Fish = 2, Page_Cannon = 3 };

    static constexpr Pictures pictures = art::kSelection;
    // Whether each special cannon is offered, and its prices in diamonds for one hour and for five.
    static inline std::array<int, kSpecialCannons> speCannonSwitch{1, 1, 0, 0, 0};
    static constexpr std::array<int, 2 * kSpecialCannons> speCannonCost{20, 50, 30, 50, 20, 50, 30, 70, 15, 40};

    TipSelectLayer();

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    void onEnter() override;

    // Shows the current page and brings it up to date.
    void updatePage();

private:
    // The frame.
    void btn_mapCallBack() { switchTo(Page_Map); }
    void btn_fishCallBack() { switchTo(Page_Fish); }
    void btn_cannonCallBack() { switchTo(Page_Cannon); }
    void btn_closeCallBack() { removeFromParent(); }
    bool backPressed() override;
    void switchTo(Page page);
    void showPage(Page page, Node* shelves, Size extent, std::initializer_list<Node*> words);
    void setMyTouchPriority();
    Sprite* addShelf(Node* page, std::string_view picture, int column);
    Sprite* addShowcase(Node* page, int column, MenuItem* exhibit, MenuItem* button);
    Label* addNameLabel();
    Label* addDescLabel(float fontSize, float wrapWidth);
    // Buys the ground or the fish kind that is the button's tag.
    void btn_goShopCallBack(MenuItem* sender);
    void buy(const shopDomain& row);

    // The grounds.
    void initMapPage();
    void initMapItem();
    void initMapButton();
    MenuItem* createMapButton(mapType_ ground);
    void showMapDesc(mapType_ ground);
    void btn_mapDesCallBack(MenuItem* sender);
    void btn_mapChangeCallBack(MenuItem* sender);
    void refreshLockItem(mapType_ ground);

    // The fish.
    void initFishPage();
    MenuItem* createBubble(int kind);
    void addFishShelves();
    void addFishCounter();
    int fishColumns() const { return static_cast<int>(fishItems.size() + 1) / 2; }
    void refreshFishPage();
    void refreshCheckBox(MenuItem* box, int state);
    void showFishDesc(const MenuItem* bubble);
    void btn_fishDesCallBack(MenuItem* sender);
    void btn_fishSelCallBack(MenuItem* sender);
    void btn_fishchangeCallBack();

    // The special cannons. An index counts from the first of them.
    void initCannonPage();
    void addCannonShelf(int index);
    MenuItem* createRentButton(std::string_view word, float wordX, WeakPtr<Label>& priceLabel);
    MenuItem* changeButtonOf(int index) const;
    void showRented(int index, bool rented);
    void showCannonDesc(CannonType_ kind);
    void showSpeCannonCost(CannonType_ kind);
    void btn_cannonDesCallBack(MenuItem* sender);
    void buySpeCannonCallBack(MenuItem* sender);
    void btn_cannonChangeCallBack(MenuItem* sender);
    void updateRemainTime();

    WeakPtr<Node> bgNode, adaptNode;
    WeakPtr<MenuItem> btn_map, btn_fish, btn_cannon;
    // Whether the layout gave the dialog its close button.
    bool closable = false;
    WeakPtr<Sprite> wordBox;
    // The box, or the dialog itself where the layout has lost it.
    Node* words() { return wordBox ? static_cast<Node*>(wordBox.get()) : this; }
    WeakPtr<ScrollView> selScrollView;
    WeakPtr<Layer> scrollContainer;
    WeakPtr<Node> mapPageNode, fishPageNode, cannonPageNode;
    Page curPage = Page_None;

    // By ground.
    std::array<WeakPtr<MenuItem>, kGrounds> mapDesItems, mapChangeItems;
    WeakPtr<Label> mapNameLabel, mapDescLabel;
    mapType_ curMapDesc = mapType_Hokkaido;

    // The bubbles and their check boxes, in the order of the kinds.
    std::vector<RefPtr<MenuItem>> fishItems, fishCheckBoxes;
    WeakPtr<Label> fishNameLabel, fishDescLabel;
    WeakPtr<Sprite> numBg;
    WeakPtr<DigitLabel> selectedNumLabel, maxNumLabel;
    WeakPtr<MenuItem> btn_fishChange;
    int selectedFishNum = 0;

    std::vector<RefPtr<MenuItem>> cannonItems;
    WeakPtr<Label> cannonNameLabel, cannonDescLabel, hourPriceLabel, dayPriceLabel;
    WeakPtr<Menu> rentMenu;
    WeakPtr<MenuItem> btn_hourRent, btn_dayRent;
    int curCannonDesc = -1;
};

}  // namespace tide7
