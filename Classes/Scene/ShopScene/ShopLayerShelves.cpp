// The shop's shelves, with their buttons and price labels.

#include "Scene/ShopScene/ShopLayer.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "widgets/GraySprite.h"
#include "widgets/QZMenu.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

// Orders among the children of one parent. In a bubble the shadow lies beneath the item and the
// wording above both; on a shelf the pictures stand above the menus.
constexpr int kZBubbleShadow = -2;
constexpr int kZBehind = -1;
constexpr int kZMenu = 1;
constexpr int kZMark = 1;
constexpr int kZPicture = 2;

constexpr Color kPriceColor{68, 10, 0};
constexpr Color kOriginalPriceColor{0, 42, 67};
constexpr Color kLevelLockColor{255, 255, 0};
// Both kinds of price node share this height, so centring them on one point puts their texts on
// one line.
constexpr float kPriceHeight = 30;
// The least room kept between a crossed-out price and the current one.
constexpr float kPriceGap = 4;
// From the foot of a pack's picture down to the middle of its price: a pack at 270 has its price
// at 237.
constexpr float kPriceBelowPack = 33;
// Half the height of the plate that a pack's price stands on.
constexpr float kPlateBelowPrice = 22;

// How far left of the middle a coin pack's crossed-out price stands. The first pack shows none.
struct OriginalPricePlace {
    int rowId;
    float offset;
    // Replaces offset on the "ios" channel, where row 4 stands 45 left of the middle instead of
    // 55.
    float iosOffset;
};
constexpr OriginalPricePlace kOriginalPricePlaces[] = {{2, 45, 45}, {3, 50, 50}, {4, 55, 45}, {5, 60, 50}, {6, 60, 55}};

Node* fitted(Node* node) {
    GameTools::scaleFitInScreen_Child(node);
    return node;
}

// An end piece, its mirror image and, where they do not meet, a stretched middle.
Node* addShelf(Node* container, const char* endPiece, float width = 0) {
    Node* shelf = container->add(Node::create());
    const Node* end = shelf->add(art::kShop.sprite(endPiece)).anchor(0, 0);
    // A width too small for two end pieces is raised to fit them, so the default of 0 gives a
    // shelf whose ends just meet.
    shelf->setSize({std::max(width, 2 * end->width()), end->height()});
    // With ends 100 wide and a shelf of 350, the middle starts at 100 and is scaled by the gap of
    // 150, which fills it if the picture is one unit wide.
    if (const float gap = shelf->width() - 2 * end->width(); gap > 0) {
        shelf->add(art::kShop.sprite("shelf_single_middle.png")).anchor(0, 0).at(end->width(), 0).scale(gap, 1);
    }
    shelf->add(art::kShop.sprite(endPiece)->flipX()).anchor(1, 0).at(shelf->width(), 0);
    return shelf;
}

// The shadow is a child of the thing and is placed in its coordinates, so it moves, scales and
// hides along with it.
void addShadow(Node* thing, float height, int z) {
    thing->add(art::kShop.sprite("shadow.png"), z).at(thing->width() / 2, height);
}

// The height is that of the picture's foot, as it is anchored at its bottom centre. Callers place
// the select button by the position of the returned picture.
Node* addItemPicture(Node* shelf, const shopDomain& row, float height, float shadowHeight) {
    // Only the super pack's picture has words drawn into it and needs a version for each language.
    const bool hasWords = row.kind == ShopSheet_Prop && row.value == kSuperPack;
    Node* picture = fitted(shelf->add(art::kShop.localised(hasWords).sprite(row.image), kZPicture)
                               .anchor(0.5f, 0)
                               .at(shelf->width() / 2, height));
    addShadow(picture, shadowHeight, kZBehind);
    return picture;
}

void fillBubble(Node* bubble, const shopDomain& row) {
    bubble->add(art::kShop.sprite(row.image), kZBehind).centered();
    if (!row.wordImage.empty()) {
        bubble->add(art::kShop.sprite(byLanguage("word/cn/", "word/en/") + row.wordImage), kZPicture).centered();
    }
    addShadow(bubble, 5, kZBubbleShadow);
}

// Puts the digits a little right of the middle, or, where a word follows them, centres digits and
// word as one group.
void addAmount(Node* picture, const shopDomain& pack) {
    const bool isCoins = pack.kind == ShopSheet_Coin;
    Node* digits = picture->add(isCoins ? coinDigits(pack.count) : diamondDigits(pack.count))
                       .anchor(0.5f, 0)
                       .at(picture->width() / 2 + 20, 0);
    if (!isChinese() && global().channel != "qv") return;

    // On a picture 200 wide with digits of 80 and a word of 40, the word is centred at 140 and the
    // digits at 80. They cover 40 to 120 and 120 to 160, which together is centred on 100.
    const Node* word = picture->add(art::kWords.sprite(isCoins ? "coin_word.png" : "diamond_word.png"))
                           .anchor(0.5f, 0)
                           .at((picture->width() + digits->width()) / 2, 0);
    digits->setX((picture->width() - word->width()) / 2);
}

// The stroke has the colour of the text, so it thickens the letters instead of outlining them.
Label* priceLabel(const std::string& text, float size, Color color) {
    return Label::create(text, {.size = size, .color = color, .strokeWidth = 1, .strokeColor = color});
}

// The sign for crossed-out prices. The host's unit is taken only on channels that supply one and
// only if entry 0 has arrived; otherwise the language decides.
std::string currencySign() {
    const bool hostNamesIt = ShopManager::pricesNameTheirCurrency() || global().isChannel({"pelora_dz", "pelora"});
    if (hostNamesIt && Global::s_feeInfo.contains(0)) return Global::s_feeInfo.at(0).priceUnit;
    return byLanguage("元", "$");
}

Sprite* addCurrencyIcon(Node* button, const char* picture) {
    return button->add(art::kShopLayout.sprite(picture)).anchor(0.5f, 0).at(40, 5);
}

void addPriceDigits(Node* button, int price) {
    button->add(art::kNumbers.digits(toString(price), "shop_num.png", {12, 20})).at(60, 20);
}

// Stands in for the price digits of a fish whose level is not reached. The coin must already be on
// the button, because the room for the text is measured from its right edge.
void lockUntilLevel(MenuItem* button, const Node* coin, int level) {
    // Centred where it stands, and no wider than the room between the coin and the button's rim.
    constexpr float kClearance = 4;
    constexpr float kRim = 10;
    const Point place = button->center() + byLanguage(Point(16, -1), Point(18, 0));
    // The text is centred on place, so the narrower side counts twice. With a button 160 wide, the
    // coin ending at 55 and place.x at 98, the sides are 43 and 52, and the text may be 2 * (43 -
    // 4) = 78 wide.
    const float room = std::min(place.x - coin->boundingBox().right(), button->width() - kRim - place.x);
    const TextStyle style{.size = byLanguage(20.f, 15.f),
                          .color = kLevelLockColor,
                          .shadow = {0, -2},
                          .fitWidth = 2 * (room - kClearance)};
    Label* label = button->add(Label::create(dictText("shop_fish_unlock", level), style)).at(place);
    // Yellow alone is lost on the grey button.
    label->setStroke(kPriceColor, 2);
    // The level rule takes effect here: a disabled button does not call shopFunc.
    button->setEnabled(false);
}

}  // namespace

Node* ShopLayer::getDoubleLevelBox(Node* container, const shopDomain& upper, const shopDomain& lower) {
    Node* shelf = addShelf(container, "shelf_double.png");
    // Has to be there before addPack runs, since addSelectButton finds the menu by its tag. Both
    // packs share it.
    shelf->addChild(Menu::create(), kZMenu, kTagSelectMenu);
    addPack(shelf, upper, 270);
    addPack(shelf, lower, 70);
    return shelf;
}

// A shelf for an item with a single way to pay. A closed row keeps its picture and select button,
// and only its buy menu is hidden.
Node* ShopLayer::getSingleLevelBox_OnePrice(Node* container, float width, const shopDomain& row, ShelfAction buy) {
    Node* shelf = addShelf(container, "shelf_single_oneprice.png", width);
    // Both menus are added ahead of the buttons, which look them up on the shelf by tag.
    shelf->addChild(QZMenu::createWithArray({}), kZMenu, kTagSelectMenu);
    shelf->add(Menu::create(), kZMenu, kTagBuyMenu).visible(row.isOpen);
    const Node* picture = addItemPicture(shelf, row, 115, 5);
    // Shares the picture's spot but lies in the menu beneath it, and so serves as the picture's
    // background.
    addSelectButton(shelf, row, "bglong_btn1.png", "bglong_btn2.png").at(picture->position()).scale(0.9f, 1);
    addBuyButton(shelf, row, buy, 30);
    return shelf;
}

// A shelf for an item with two ways to pay, the first button above the second. The mode decides
// whether the item is drawn inside the select button as a bubble or stands in front of it.
Node* ShopLayer::getSingleLevelBox(Node* container, float width, const shopDomain& row, ChooseButtonMode mode,
                                   ShelfAction first, ShelfAction second) {
    constexpr float kItemHeight = 140;
    Node* shelf = addShelf(container, "shelf_single.png", width);
    shelf->addChild(QZMenu::createWithArray({}), kZMenu, kTagSelectMenu);
    shelf->add(Menu::create(), kZMenu, kTagBuyMenu).visible(row.isOpen);
    if (mode == ChooseButtonMode_Bubble) {
        // Here the item belongs to the button itself, so it is scaled together with the bubble.
        fillBubble(fitted(addSelectButton(shelf, row, "bubble_up.png", "bubble_down.png").at(width / 2, kItemHeight)),
                   row);
    } else {
        const Node* picture = addItemPicture(shelf, row, kItemHeight, 5);
        addSelectButton(shelf, row, "bglong_btn1.png", "bglong_btn2.png").at(picture->position() + Point(0, -20));
    }
    addBuyButton(shelf, row, first, 75);
    addBuyButton(shelf, row, second, 10);
    return shelf;
}

// Each part takes its visibility from row.isOpen separately, as they are siblings on the shelf. A
// closed pack leaves its half of the shelf empty.
void ShopLayer::addPack(Node* shelf, const shopDomain& row, float height) {
    Node* picture = place(addItemPicture(shelf, row, height, 13)).visible(row.isOpen);
    addAmount(picture, row);
    addPackPrices(shelf, row, height - kPriceBelowPack);
    MenuItem* button = addSelectButton(shelf, row, "bg_btn1.png", "bg_btn2.png")
                           .at(picture->position() + Point(0, 5))
                           .scale(0.95f)
                           .visible(row.isOpen);
    // Comes last because the plate is measured from the button's final position and scale.
    addPricePlate(shelf, button, height - kPriceBelowPack);
}

void ShopLayer::addPricePlate(Node* shelf, MenuItem* selectButton, float priceHeight) {
    // The price stands on a plate of the shelf below the pack's alcove, and a player taps the price to buy. The
    // plate reaches from under the price up to the alcove's foot, as wide as the alcove, and presses the alcove's
    // own button, so that the shop sees the same sender and marks the same pack.
    const float foot = selectButton->boundingBox().y;
    // For a pack at 270 the price stands at 237 and the plate starts at 215. The alcove's foot is
    // at 275, which makes the plate 60 high.
    const float bottom = priceHeight - kPlateBelowPrice;
    MenuItem* plate = MenuItem::createInvisible({selectButton->boundingBox().width, foot - bottom},
                                                [button = WeakPtr<MenuItem>(selectButton)] {
                                                    // Held weakly, so the plate neither keeps the button
                                                    // alive nor presses one that is gone. A button that
                                                    // is not shown is not pressed either.
                                                    if (button && button->isShown()) button->activate();
                                                });
    shelf->add(Menu::create(), kZMenu, kTagPricePlateMenu)
        .visible(selectButton->isVisible())
        ->add(plate)
        .anchor(0.5f, 0)
        .at(selectButton->x(), bottom);
}

// The current price stands in the middle unless a visible crossed-out price is put to its left,
// which only coin rows 2 to 6 can have.
void ShopLayer::addPackPrices(Node* shelf, const shopDomain& row, float height) {
    const Point middle(shelf->width() / 2, height);
    Node* price = fitted(shelf->add(getNowPriceNode(row)).anchor(0.5f, 0.5f).at(middle));
    for (const auto& [rowId, offset, iosOffset] : kOriginalPricePlaces) {
        if (row.kind != ShopSheet_Coin || row.id != rowId) continue;
        const Point left(global().channel == "ios" ? iosOffset : offset, 0);
        Node* original = fitted(shelf->add(getOriginalPriceNode(row)).anchor(0.5f, 0.5f).at(middle - left));
        // Language, channel or a closed row can hide the crossed-out price, and then the current
        // one keeps the middle.
        if (!original->isVisible()) continue;
        price->setX(middle.x + 30);
        // The currency sign of a short crossed-out price reaches out of its node, into the other price.
        const Rect sign = original->toParentTransform().apply(original->children().front()->boundingBox());
        const float room = price->boundingBox().x - sign.right();
        // Room is negative when the two overlap: at -2 the old price moves 6 to the left, and from
        // 4 upwards it stays where it is.
        original->setX(original->x() - std::max(0.f, kPriceGap - room));
    }
}

// Needs the shelf's select menu to exist. The result can still be placed and scaled by the caller.
Placed<MenuItem> ShopLayer::addSelectButton(Node* shelf, const shopDomain& row, const char* normal,
                                            const char* selected) {
    MenuItem* button = art::kShop.button(normal, selected, calls<&ShopLayer::shopFunc>(this));
    // A hidden copy of the selected face that lies over the button, kept under its own tag so that
    // it can be found when the item is marked.
    button->add(art::kShop.sprite(selected), kZMark, kTagSelectMark).anchor(0, 0).hidden();
    // The tag packs the row's id and kind with the action, and shopFunc unpacks it to find the row
    // again.
    return shelf->childByTag(kTagSelectMenu)->add(button).anchor(0.5f, 0).tag(ShelfTag::of(row, ShelfAction::Select));
}

void ShopLayer::addBuyButton(Node* shelf, const shopDomain& row, ShelfAction buy, float height) {
    const std::string face = art::kCommon.path("lButton_up.png");
    MenuItem* button = MenuItem::create(face, art::kCommon.path("lButton_down.png"), GraySprite::create(face),
                                        calls<&ShopLayer::shopFunc>(this));
    fitted(shelf->childByTag(kTagBuyMenu)
               ->add(button)
               .anchor(0.5f, 0)
               .at(shelf->width() / 2, height)
               .tag(ShelfTag::of(row, buy)));
    // Has to follow the tagging above, since the tag is what decides which price is drawn.
    addObjectByTag(button, button->tag(), row);
}

void ShopLayer::addObjectByTag(MenuItem* button, int tag, const shopDomain& row) {
    switch (ShelfTag(tag).action) {
        case ShelfAction::Coins: {
            const Sprite* coin = addCurrencyIcon(button, "coin.png");
            // Reaching the level exactly is enough: with a needLevel of 10, a player at 9 sees the
            // lock and one at 10 the price.
            if (player().level < row.needLevel) return lockUntilLevel(button, coin, row.needLevel);
            return addPriceDigits(button, row.coinPrice);
        }
        case ShelfAction::Diamonds:
            addCurrencyIcon(button, "diamond.png");
            return addPriceDigits(button, row.diamondPrice);
        case ShelfAction::AchievePoints:
            button->add(art::kShop.sprite("achieve_icon.png")).anchor(0.5f, 0).at(40, 10).scale(0.7f);
            return addPriceDigits(button, row.achievePrice);
        case ShelfAction::Money: button->add(getNowPriceNode(row)).anchor(0.5f, 0.5f).scale(0.8f).centered(); return;
        // Select buttons carry no price.
        case ShelfAction::Select: return;
    }
}

// The node is as wide as its label, so callers can centre it by its anchor. A price of "6" gets
// the buying words after it in Chinese and a dollar sign before it elsewhere, unless the host's
// text brings its own sign.
Node* ShopLayer::getNowPriceNode(const shopDomain& row) {
    const std::string sign = ShopManager::pricesNameTheirCurrency() ? "" : "$";
    Label* label = priceLabel(byLanguage(row.price + "元购买", sign + row.price), 24, kPriceColor);
    Node* node = place(Node::create({label->width(), kPriceHeight})).visible(row.isOpen);
    node->add(label).anchor(0, 0.5f).at(0, kPriceHeight / 2);
    return node;
}

Node* ShopLayer::getOriginalPriceNode(const shopDomain& row, Point crossOffset) {
    Label* currency = priceLabel(currencySign(), 27, kOriginalPriceColor);
    Label* price = priceLabel(row.originalPrice, 27, kOriginalPriceColor);
    Node* node = Node::create({currency->width() + price->width() + 6, kPriceHeight});
    // The amount ends at this point and the sign begins there. With an amount 20 wide and a sign
    // of 24, the node is 50 wide and the joint at 30, so the sign ends at 54, outside the node.
    // addPackPrices makes up for that.
    const Point joint(0.6f * node->width(), kPriceHeight / 2);
    // Must stay the first child, as addPackPrices measures the sign through it.
    node->add(currency).anchor(0, 0.5f).at(joint);
    node->add(price).anchor(1, 0.5f).at(joint);
    node->add(art::kShop.sprite("money/cross.png")).scale(0.9f).centered(crossOffset.x, crossOffset.y + 2);
    // The node is built in any case, and addPackPrices reads this visibility to decide whether to
    // make room for it.
    node->setVisible(row.isOpen && isChinese() && !global().isChannel({"pelora", "vx-pelora", "vexaro"}));
    return node;
}

}  // namespace tide7
