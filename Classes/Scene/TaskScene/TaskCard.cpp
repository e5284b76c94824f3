/*
 * Builds the pieces of a task card: the heading and description, the award picture with its
 * amount, and the buttons that take, double, reset or complete the task. The buttons call
 * TipLayer's handlers with the owner node and the button pressed. Where there is an award code, it
 * travels as the button's tag and yields both the kind and the amount of the award.
 */
#include "Scene/TaskScene/TaskCard.h"

#include "Scene/TaskScene/TaskWidgets.h"
#include "Scene/TipScene/TipLayer.h"
#include "Scene/TipScene/TipWidgets.h"

namespace tide7 {

using namespace tip;

namespace {

constexpr int kZLight = -999;

MenuCallback settles(std::string_view name, void (*handler)(Node*, MenuItem*), Node* owner) {
    // The lambda keeps owner as a plain pointer, so owner has to live for as long as the button
    // can be pressed.
    return {name, [handler, owner](MenuItem* button) { handler(owner, button); }};
}

MenuItem* createPricedButton(std::string_view word, int price, const MenuCallback& callback) {
    MenuItem* button = longButton(art::kWords.sprite(word), callback);
    addDiamondPrice(button, price);
    return button;
}

}  // namespace

void addTaskHeading(Node* card, const TaskCardHeading& heading, std::string_view description) {
    card->add(art::kWords.sprite(heading.title)).anchor(0.5f, 1).at(card->width() / 2, card->height() - 18);
    Sprite* word =
        card->add(art::kWords.sprite("task_content.png")).anchor(0, 1).centered(byLanguage(-180, -245), heading.height);
    card->add(wrappedLabel(description, 27, {byLanguage(heading.chineseWidth, 370), 66}))
        .anchor(0, 1)
        .at(word->position() + Point(word->width() + 3, 6));
    card->add(art::kWords.sprite("task_award.png")).anchor(0, 1).centered(byLanguage(-180, -240), 20);
}

Sprite* showcase(Sprite* icon) {
    // A missing icon is passed through as null, so awardIcon can hand its own argument on
    // unchecked.
    if (!icon) return nullptr;
    addShadow(icon);
    icon->add(art::kTasks.sprite("award_light.png"), kZLight)
        .centered(3, 0)
        .run(forever(scaleTo(0.2f, 1.1f), scaleTo(0.6f, 0.95f)));
    return icon;
}

Sprite* awardIcon(Sprite* icon, int amount, float amountOffset) {
    if (icon) icon->add(amountDigits(amount)).at(icon->width() / 2 + amountOffset, 0);
    return showcase(icon);
}

// The code is split into a kind and an amount. Coins get the coin picture and the kinds from
// AwardType_Conch to AwardType_SeaHorse a prop's, which relies on the order of that enum; other
// kinds add nothing.
void addTimedTaskAward(Node* card, int code) {
    const AwardType kind = awardKindOf(code);
    const int amount = awardAmountOf(code);
    if (kind == AwardType_Coin) {
        card->add(awardIcon(art::kShop.sprite("money/coin6.png"), amount, -10)).centered(-8, -35).scale(0.8f);
    } else if (kind >= AwardType_Conch && kind <= AwardType_SeaHorse) {
        card->add(awardIcon(propIcon(kind), amount)).centered(0, -40).scale(0.7f);
    }
}

MenuItem* createResetButton(Node* owner) {
    return createPricedButton("task_reset.png", kResetDiamonds,
                              settles("taskResetFunc", TipLayer::taskResetFunc, owner));
}

MenuItem* createCompleteNowButton(Node* owner, int code) {
    const MenuCallback complete = settles("taskCompleteImmed", TipLayer::taskCompleteImmed, owner);
    MenuItem* button = place(longButton(nullptr, complete)).tag(code);
    button->add(art::kWords.sprite("complete_task.png")).centered(20, 0);
    addDiamondPrice(button, kCompleteNowDiamonds);
    return button;
}

void addTimedTaskButtons(Node* card, Node* owner, int code, bool complete, float leftX, float rightX) {
    MenuItem* take = awardButton(complete, settles("taskGetAwardFunc", TipLayer::taskGetAwardFunc, owner));
    addButton(card, take).at(leftX, kTaskButtonRow).tag(code);

    // The double price is worked out from the same code in both cases, but only a complete task
    // shows it; an unfinished one gets the reset button in that place.
    const int price = TipLayer::taskGetDoubleAwardDiamondCount(awardKindOf(code), awardAmountOf(code));
    const MenuCallback takeDouble = settles("taskDoubleGetAwardFunc", TipLayer::taskDoubleGetAwardFunc, owner);
    MenuItem* other = complete ? createPricedButton("double_get.png", price, takeDouble) : createResetButton(owner);
    addButton(card, other).at(rightX, kTaskButtonRow).tag(code);
}

}  // namespace tide7
