// The shop's six pages: which shelves stand on each, their badges, and the description of the marked item.

#include "Interface.h"
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/PetScene/Pet.h"
#include "Scene/PetScene/PetManager.h"
#include "Scene/ShopScene/ShopLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/ui/ScrollView.h"
#include "util/Global.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Size kPageSize{710, 455};
// The description box is 110 high, which leaves 5 free above it and 340 for the shelves.
constexpr float kGoodsBottom = 115;
// Three shelves of this width take 606 of the page's 710, and a fourth makes it scroll. At the
// two-price width the third already does.
constexpr float kOnePriceWidth = 202;
constexpr float kTwoPriceWidth = 260;
// What can be paid without the wallet that "isShowAliPay" switches on.
constexpr double kPriceLimit = 20;

constexpr int kZPage = -1;
constexpr int kZDescription = 1;
constexpr int kZBadge = 100;
constexpr int kTagDescBox = 993;
constexpr int kTagName = 992;
constexpr int kTagDescription = 991;

constexpr Color kNameColor{255, 236, 30};
constexpr Color kDescriptionColor{255, 251, 191};

// The packs of a money page by their place in the sheet, upper then lower, column by column.
using PackOrder = std::array<std::size_t, 6>;
// Read in pairs, this gives the columns 0 over 1, 2 over 3 and 4 over 5.
constexpr PackOrder kUsualOrder{0, 1, 2, 3, 4, 5};
// Gives 4 over 3, 2 over 5 and 0 over 1, which moves the first two packs to the last column. Both
// orders must name each index from 0 to 5 once.
constexpr PackOrder kOpenPacksFirst{4, 3, 2, 5, 0, 1};

// The name grows upwards from `nameBottom`, the description downwards from `textTop`.
struct DescriptionStyle {
    float nameSize, nameBottom, textSize, textTop;
};

DescriptionStyle descriptionStyle(ShopSheet kind) {
    if (kind == ShopSheet_Fish) return {20, 74, 16, 70};
    if (kind == ShopSheet_Pet) return {25, 70, 20, 70};
    return isChinese() ? DescriptionStyle{25, 65, 22, 55} : DescriptionStyle{25, 65, 18, 65};
}

// For fish and pets `desc` is a format that takes a minimum and a maximum. Other rows are returned
// untouched, so a percent sign in them stays plain text. A pet that the manager does not know
// gives an empty description.
std::string descriptionOf(const shopDomain& row) {
    if (row.kind == ShopSheet_Fish) {
        const FishSelectManager& fish = *FishSelectManager::instance();
        return formatText(row.desc, fish.getMinCoinByType(row.value), fish.getMaxCoinByType(row.value));
    }
    if (row.kind == ShopSheet_Pet) {
        const Pet* pet = PetManager::instance()->getPetByType(static_cast<PetType>(row.value));
        return pet ? formatText(row.desc, pet->getPropertyMinValue(), pet->getPropertyMaxValue()) : "";
    }
    return row.desc;
}

// The labels start empty, and `describe` finds them again by their tags.
void addDescriptionLabels(Node* box, ShopSheet kind) {
    const DescriptionStyle style = descriptionStyle(kind);
    const TextStyle name{.size = style.nameSize, .color = kNameColor, .shadow = {0, -2}};
    const TextStyle text{
        .size = style.textSize, .color = kDescriptionColor, .width = 650, .align = Align::Left, .shadow = {0, -2}};
    box->add(Label::create("", name), kZDescription, kTagName).anchor(0, 0).at(25, style.nameBottom);
    box->add(Label::create("", text), kZDescription, kTagDescription).anchor(0, 1).at(25, style.textTop);
}

std::vector<const shopDomain*> goodsOnSale(ShopSheet kind) {
    std::vector<const shopDomain*> rows = ShopManager::instance()->inShelfOrder(kind);
    if (kind != ShopSheet_Cannon) return rows;
    // The upgrades that follow the three packs are sold in battle.
    std::erase_if(rows, [](const shopDomain* row) {
        // Filters the local list of pointers only; the catalogue keeps its rows.
        return row->value > BuyType_BigGift || (row->value == BuyType_SmallGift && ShopManager::areCheapPacksClosed());
    });
    return rows;
}

bool isOverPriceLimit(const shopDomain& pack) {
    // The limit itself is allowed: a price of 20 passes, 20.5 does not. Overseas no price is over
    // it.
    return !global().overseas && Interface::switchValue("isShowAliPay") == "0" && toDouble(pack.price) > kPriceLimit;
}

// The row must stand on this shelf, since its tag is what tells the two buttons of a double shelf
// apart.
Node* selectButtonOf(const Node* shelf, const shopDomain& row) {
    return shelf->childByTag(kTagSelectMenu)->childByTag(ShelfTag::of(row, ShelfAction::Select));
}

Placed<Sprite> addBadge(Node* button, const char* picture, float left, float belowTop) {
    // On a button 200 high, a `belowTop` of 6 puts the badge's upper edge at 194.
    return button->add(art::kWords.sprite(picture), kZBadge).anchor(0, 1).at(left, button->height() - belowTop);
}

// `slot` counts the page's places as a `PackOrder` does.
void addPackBadges(Node* button, ShopSheet kind, std::size_t slot, bool reordered) {
    const bool overseas = global().overseas;
    // Both places are in the middle column: the lower one overseas, the upper one elsewhere.
    if (slot == (overseas ? 3 : 2)) addBadge(button, "recommend.png", 0, 6);
    if (slot == 5 && overseas && kind == ShopSheet_Coin) addBadge(button, "limited.png", 0, 6);
    // Slots 0 and 1 qualify in the changed order, slots 3 to 5 in the usual one. The badge is
    // added in either case and merely hidden while the player's doubling flag is zero.
    if (reordered ? slot < 2 : slot >= 3) {
        const int doubled = kind == ShopSheet_Coin ? player().coinSalesDouble : player().diamondSalesDouble;
        addBadge(button, "give_gift.png", 0, 5).visible(doubled != 0);
    }
}

}  // namespace

void ShopLayer::buildPage(ShopSheet kind) {
    // Where the layout has lost the backdrop, the pages lie on the screen itself.
    pages[kind].node = (shopBg ? shopBg.get() : this)->add(Node::create(kPageSize), kZPage).at(210, 85).hidden().get();
    if (kind == ShopSheet_Coin || kind == ShopSheet_Diamond) {
        fillMoneyPage(kind);
    } else {
        fillGoodsPage(kind);
    }
}

void ShopLayer::fillMoneyPage(ShopSheet kind) {
    ScrollView* view = pages[kind].node->add(ScrollView::create(kPageSize));
    // The three columns are meant to be seen together, so this view does not scroll.
    view->setTouchEnabled(false);
    const std::vector<const shopDomain*> packs = goodsOnSale(kind);
    const bool reordered = ShopManager::areCheapPacksClosed();
    const PackOrder& order = reordered ? kOpenPacksFirst : kUsualOrder;
    // The order reaches index 5, so with fewer than six packs the page stays empty. Packs beyond
    // the sixth are not shown.
    if (packs.size() < order.size()) return;

    for (std::size_t column = 0; column < order.size() / 2; ++column) {
        // Column 1 takes slots 2 and 3, which are packs 2 and 3 in the usual order and packs 2 and
        // 5 in the changed one.
        const shopDomain& upper = *packs[order[2 * column]];
        const shopDomain& lower = *packs[order[2 * column + 1]];
        // The upper pack decides for its whole column. The position below counts columns, not
        // shelves, so a skipped one leaves its gap.
        if (!reordered && isOverPriceLimit(upper)) continue;
        Node* shelf = getDoubleLevelBox(view->container(), upper, lower);
        // Shelves 200 wide would stand at 35, 235 and 435.
        shelf->setX(35 + static_cast<float>(column) * shelf->width());
        addPackBadges(selectButtonOf(shelf, upper), kind, 2 * column, reordered);
        addPackBadges(selectButtonOf(shelf, lower), kind, 2 * column + 1, reordered);
        if (column == 0) markItem(kind, selectButtonOf(shelf, upper));
    }
}

void ShopLayer::fillGoodsPage(ShopSheet kind) {
    Node* page = pages[kind].node;
    // The box has to exist before the loop, where `describe` looks it up by its tag.
    addDescriptionLabels(page->add(getDescBox(690, 110)).anchor(0.5f, 0).at(page->width() / 2, 0).tag(kTagDescBox),
                         kind);
    const Size viewSize{kPageSize.width, kPageSize.height - kGoodsBottom};
    ScrollView* view = page->add(ScrollView::create(viewSize, ScrollView::Direction::Horizontal)).at(0, kGoodsBottom);

    float right = 0;
    for (const shopDomain* row : goodsOnSale(kind)) {
        Node* shelf = addGoodsShelf(view->container(), *row);
        shelf->setX(right);
        // Each shelf starts where the last one ended, so shelves of different widths would also
        // fit without gaps.
        right += shelf->width();
        buyMenus.emplace_back(row, shelf->childByTag(kTagBuyMenu));
        // Only the first shelf gets past this line. It becomes the page's marked item, fills the
        // description and, among the props, carries the recommendation.
        if (pages[kind].markedItem) continue;

        markItem(kind, selectButtonOf(shelf, *row));
        describe(*row);
        if (kind == ShopSheet_Prop) addBadge(selectButtonOf(shelf, *row), "recommend.png", 2, 6);
    }
    // The content is never narrower than the view: 606 of shelves still give 710, while 808 give
    // 808 and can be scrolled.
    view->setContentSize({std::max(right, viewSize.width), viewSize.height});
}

Node* ShopLayer::addGoodsShelf(Node* container, const shopDomain& row) {
    using enum ShelfAction;
    // The kind of goods fixes the currencies: two prices for fish and pets, on the wider shelf,
    // and one for the rest. Rows without a case of their own are sold for diamonds.
    switch (row.kind) {
        case ShopSheet_Fish:
            return getSingleLevelBox(container, kTwoPriceWidth, row, ChooseButtonMode_Bubble, Diamonds, Coins);
        case ShopSheet_Pet:
            return getSingleLevelBox(container, kTwoPriceWidth, row, ChooseButtonMode_Long, Diamonds, AchievePoints);
        case ShopSheet_Cannon: return getSingleLevelBox_OnePrice(container, kOnePriceWidth, row, Money);
        default: return getSingleLevelBox_OnePrice(container, kOnePriceWidth, row, Diamonds);
    }
}

Node* ShopLayer::getDescBox(float width, float height) {
    return place(NineSlice::create(art::kCommon.path("9InfoBox.png"), Rect({64, 16}, {1, 106}))).size(width, height);
}

// Each page remembers its own mark, so changing tabs loses no choice. The old mark is hidden
// first, which keeps it visible when the same button is marked again.
void ShopLayer::markItem(ShopSheet kind, Node* selectButton) {
    WeakPtr<Node>& marked = pages[kind].markedItem;
    if (marked) marked->childByTag(kTagSelectMark)->setVisible(false);
    marked = selectButton;
    selectButton->childByTag(kTagSelectMark)->setVisible(true);
}

// For rows of the goods pages only, since the coin and diamond pages have no description box.
void ShopLayer::describe(const shopDomain& row) {
    const Node* box = pages[static_cast<ShopSheet>(row.kind)].node->childByTag(kTagDescBox);
    box->childByTag<Label>(kTagName)->setText(row.name);
    box->childByTag<Label>(kTagDescription)->setText(descriptionOf(row));
}

// Only ever hides, so it can be repeated whenever ownership changes. Coin and diamond packs are
// not in the list.
void ShopLayer::hideOwnedOffers() {
    for (const auto& [row, menu] : buyMenus) {
        if (isOwned(*row)) menu->setVisible(false);
    }
}

}  // namespace tide7
