#pragma once

#include <vector>

#include "Scene/DailyScene/DailyManager.h"
#include "Scene/PetScene/PetCard.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "util/MessageQueue.h"
#include "util/actionLogDomain.h"

namespace tide7 {

// What the two pet screens share: the cards, the info panel, buying and feeding (PetScreenTrade.cpp), and the
// choice of the pet that comes out when the screen closes. Each screen arranges the cards in its own way.
class PetScreen : public Layer, public LayoutOwner {
public:
    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    void onEnter() override;
    bool backPressed() override;

    void handleMsg(float dt);

    void btn_closeCallBack();
    // These buttons carry the pet's row as their tag.
    virtual void btn_choosePetCallBack(MenuItem* sender);
    void btn_comeOutPetCallBack(MenuItem* sender);
    // These carry their price.
    void btn_diamondBuyCallBack(MenuItem* sender);
    void btn_achieveBuyCallBack(MenuItem* sender);
    void btn_diamondFeedCallBack(MenuItem* sender);
    void btn_coinFeedCallBack(MenuItem* sender);

    virtual void addExpToPet(int row, int exp);
    static int getExchangedAchievepoint();
    int getRemainAchievepoint() const { return totalAchievePoint - getExchangedAchievepoint(); }

    // The selected row.
    int curIndex = 0;
    PetType comeOutType;
    int totalAchievePoint = 0;

protected:
    static constexpr float kCardPitch = 215;
    static constexpr int kZBehind = -1;

    // Where the shared parts begin, from the left.
    struct Columns {
        float expBar;
        float info;
        float priceRows;
    };

    PetScreen(MessageQueue* messages, Columns columns);

    static Pet* petOfRow(int row);
    // Gives the card its parent, its place and this screen's own parts.
    virtual void arrangeCard(PetCard* card, int row) = 0;

    WeakPtr<Node> petBg;
    // The panel, or the screen itself where the layout has lost it.
    Node* panel() { return petBg ? petBg.get() : this; }
    WeakPtr<ScrollView> petScrollView;
    std::vector<RefPtr<PetCard>> petCards;

private:
    using Money_Type = actionLogDomain::Money_Type;

    // A price and the button that pays it.
    struct PriceRow {
        void show(bool visible, int price) const;

        WeakPtr<Node> node;
        WeakPtr<Label> label;
        WeakPtr<MenuItem> button;
        WeakPtr<Sprite> word;
    };

    static int firstRowToShow();
    void addBackground();
    void addCards();
    void addInfoPanel();
    void updateInfoPanel();
    void _comeOutPet(int row);

    void addPriceRows();
    PriceRow addPriceRow(float y, Sprite* icon, std::string_view word, const MenuCallback& callback);
    void updateButtonShow(const Pet* pet);
    void showFeedStatus(RemainStatus status);
    void buyPet(Money_Type money, int price);
    void processGetPet(PetCard* card, const Pet* pet);
    static void sendActionLog_FeedPet(const Pet* pet, Money_Type money, int amount);

    MessageQueue* const messages;
    const Columns columns;
    WeakPtr<Node> petNode;
    WeakPtr<Node> petBgNode;
    WeakPtr<Sprite> greenLight;
    WeakPtr<MenuItem> btn_close;
    WeakPtr<Sprite> stepTitle;
    WeakPtr<Label> levelRangeLabel;
    WeakPtr<Label> abilityLabel;
    PriceRow diamondBuyRow;
    PriceRow achieveBuyRow;
    PriceRow diamondFeedRow;
    PriceRow coinFeedRow;
    WeakPtr<Sprite> usedUpWord;
    WeakPtr<Sprite> freeBadge;
};

}  // namespace tide7
