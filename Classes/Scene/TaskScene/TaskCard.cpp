#include "Scene/TaskScene/TaskCard.h"

#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TaskScene/TaskWidgets.h"
#include "Scene/TipScene/TipLayer.h"
#include "widgets/GraySprite.h"

namespace tide7 {
namespace {

constexpr Pictures kWords = Pictures{"images/Word/"}.localised();
constexpr Pictures kShop{"images/Scene/ShopScene/"};
constexpr Pictures kCommon{"ui/res/common/"};
constexpr Pictures kNumbers{"images/Number/"};
constexpr Size kDigit{22, 28};
constexpr int kZShadow = -1;
constexpr int kZLight = -999;
constexpr int kResetPrice = 1;
constexpr int kCompleteNowPrice = 20;

MenuCallback settles(std::string_view name, void (*handler)(Node*, MenuItem*), Node* owner) {
    return {name, [handler, owner](MenuItem* button) { handler(owner, button); }};
}

// The diamond and the word are set off from the button's middle.
MenuItem* createPricedButton(std::string_view word, int price, const MenuCallback& callback, float diamondX = -40,
                             float wordX = 0) {
    MenuItem* button = kCommon.button("lButton_up.png", "lButton_down.png", callback);
    Sprite* diamond = button->add(Pictures{"ui/res/ShopScene/"}.sprite("diamond.png")).centered(diamondX, 5);
    diamond->add(kNumbers.digits(toString(price), "shop_give_num.png", kDigit))
        .anchor(0.5f, 0.5f)
        .centered(10, -8)
        .scale(0.75f);
    button->add(kWords.sprite(word)).centered(wordX, 0);
    return button;
}

}  // namespace

void addTaskHeading(Node* card, const TaskCardHeading& heading, std::string_view description) {
    card->add(kWords.sprite(heading.title)).anchor(0.5f, 1).at(card->width() / 2, card->height() - 18);
    Sprite* word =
        card->add(kWords.sprite("task_content.png")).anchor(0, 1).centered(byLanguage(-180, -245), heading.height);
    card->add(wrappedLabel(description, 27, {byLanguage(heading.chineseWidth, 370), 0}))
        .anchor(0, 1)
        .at(word->position() + Point(word->width() + 3, 6));
    card->add(kWords.sprite("task_award.png")).anchor(0, 1).centered(byLanguage(-180, -240), 20);
}

Sprite* createAwardIcon(std::string_view picture, int amount) {
    const bool coins = picture.starts_with("money/");
    Sprite* icon = kShop.sprite(picture);
    const float middle = icon->width() / 2;
    icon->add(kNumbers.digits(toString(amount), "shop_coin_num.png", kDigit)).at(coins ? middle - 10 : middle, 0);
    icon->add(kShop.sprite("shadow.png"), kZShadow).at(coins ? Point(middle + 5, 7) : Point(middle, 10));
    icon->add(kTaskPictures.sprite("award_light.png"), kZLight)
        .centered(3, 0)
        .run(forever(scaleTo(0.2f, 1.1f), scaleTo(0.6f, 0.95f)));
    return icon;
}

void addTimedTaskAward(Node* card, int code) {
    const AwardType kind = awardKindOf(code);
    if (kind == AwardType_Coin) {
        card->add(createAwardIcon("money/coin6.png", awardAmountOf(code))).centered(-8, -35).scale(0.8f);
    } else if (kind >= AwardType_Conch && kind <= AwardType_SeaHorse) {
        const shopDomain* prop = ShopManager::getShopDomainByValue(ShopManager::instance()->propMap, kind);
        if (prop) card->add(createAwardIcon(prop->image, awardAmountOf(code))).centered(0, -40).scale(0.7f);
    }
}

MenuItem* createTakeButton(bool enabled, const MenuCallback& callback) {
    MenuItem* button = kCommon.button("lButton_up.png", "lButton_down.png", callback);
    button->setDisabledFace(GraySprite::create(kCommon.path("lButton_up.png")));
    button->setEnabled(enabled);
    const std::string word = kWords.path("get_award.png");
    button->add(enabled ? Sprite::create(word) : GraySprite::create(word)).centered();
    return button;
}

MenuItem* createResetButton(Node* owner) {
    return createPricedButton("task_reset.png", kResetPrice, settles("taskResetFunc", TipLayer::taskResetFunc, owner));
}

MenuItem* createCompleteNowButton(Node* owner, int code) {
    const MenuCallback complete = settles("taskCompleteImmed", TipLayer::taskCompleteImmed, owner);
    return place(createPricedButton("complete_task.png", kCompleteNowPrice, complete, -50, 20)).tag(code);
}

void addTimedTaskButtons(Node* card, Node* owner, int code, bool complete, float leftX, float rightX) {
    MenuItem* take = createTakeButton(complete, settles("taskGetAwardFunc", TipLayer::taskGetAwardFunc, owner));
    addButton(card, take).at(leftX, kTaskButtonRow).tag(code);

    const int price = TipLayer::taskGetDoubleAwardDiamondCount(awardKindOf(code), awardAmountOf(code));
    const MenuCallback takeDouble = settles("taskDoubleGetAwardFunc", TipLayer::taskDoubleGetAwardFunc, owner);
    MenuItem* other = complete ? createPricedButton("double_get.png", price, takeDouble) : createResetButton(owner);
    addButton(card, other).at(rightX, kTaskButtonRow).tag(code);
}

}  // namespace tide7
