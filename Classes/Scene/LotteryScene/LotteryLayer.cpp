/*
 * Shows the prize wheel with the player's counters, the toggle for a doubled spin and the rules,
 * and pays out each spin. Two timers take turns on the wheel's isComplete flag: checkLunpan waits
 * for a stop, pays once and shows the prize, then checkLunpanComplete waits for the flag to fall
 * before checkLunpan is armed again. The spin mode is static and shared with the wheel, so it must
 * not change while the wheel rolls. A third timer, handleMsg, takes in the results of purchases.
 */
#include "Scene/LotteryScene/LotteryLayer.h"

#include "Scene/LotteryScene/LunpanNode.h"
#include "Scene/ShopScene/PurchaseTip.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "util/AdSlot.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Pictures kArt{"images/Scene/LotteryScene/"};
constexpr AdSlot kAdSlot{"ad8"};
constexpr int kScreenId = 4;
constexpr int kZTitle = 100;
constexpr int kZNumAnimation = 10;
constexpr int kTagDoubleToggle = 111;

// The layout calls a counter's parts NAME + "Bg" and NAME + "NumStr".
constexpr std::pair<AwardType, const char*> kCounterNames[] = {{AwardType_Coin, "coin"},
                                                               {AwardType_Diamond, "diamond"},
                                                               {AwardType_SeaHorse, "seaHorse"},
                                                               {AwardType_Conch, "conch"},
                                                               {AwardType_Star, "seaStar"}};

Node* addBullet(Label* rule) {
    // The star is a child of the rule, so it scales and moves with it. Its right edge stands 2
    // points left of the text.
    return rule->add(kArt.sprite("star.png")).anchor(1, 0.5f).at(-2, 2 + rule->height() / 2);
}

}  // namespace

LotteryLayer::LotteryLayer() {
    global().lotteryLayer = this;
    // The mode is static and outlives the screen; without this a doubled spin chosen on the last
    // visit would still be selected, with no tick to show it.
    s_selDiamondType = SpinMode::Normal;
}

void LotteryLayer::bindLayout(Layout& layout) {
    layout.member("LotteryBg", LotteryBg);
    layout.member("infoNode", infoNode);
    layout.member("title_ribbon", title_ribbon);
    layout.member("btn_Back", btn_Back);
    layout.member("btn_camera", btn_camera);
    layout.member("numNode", numNode);
    for (const auto& [kind, name] : kCounterNames) {
        layout.member(format("%sBg", name), counters[kind].box);
        layout.member(format("%sNumStr", name), counters[kind].number);
    }
    layout.button(calls<&LotteryLayer::btn_BackCallBack>(this));
    layout.button(calls<&LotteryLayer::btn_cameraCallBack>(this));
}

void LotteryLayer::layoutLoaded() {
    place(btn_camera.get()).hidden();
    setBackKeyEnabled(true);
    GameTools::scaleFullScreen(LotteryBg);
    for (Node* node : {infoNode, title_ribbon, btn_Back, btn_camera, numNode}) GameTools::scaleFitInScreen_Child(node);
    place(title_ribbon.get()).z(kZTitle);
    schedule(&LotteryLayer::handleMsg);

    // The wheel has to exist before checkLunpan is scheduled and before buildDoubleToggle, which
    // hangs the toggle on it and measures its width.
    lunpanNode = backdrop()->add(LunpanNode::create(LunpanData, LunpanMultiplyData)).at(340, 295);
    GameTools::scaleFitInScreen_Child(lunpanNode);
    schedule(&LotteryLayer::checkLunpan);
    buildDoubleToggle();
    buildRules();
    updateCoinAndDiamondAndProp();
}

void LotteryLayer::buildDoubleToggle() {
    MenuItem* doubleItem = kArt.button("selectFrame.png", calls<&LotteryLayer::selFunc>(this));
    const float middle = doubleItem->height() / 2;
    Sprite* diamond = doubleItem->add(kArt.sprite("diamond.png"));
    diamond->setPosition(doubleItem->width() - diamond->width(), middle);
    tickSprite = doubleItem->add(art::kMarks.sprite("tick_select.png")).at(30, middle).hidden();
    addButton(lunpanNode, doubleItem).anchor(1, 0.5f).at(lunpanNode->width() - 16, 75);
    // addButton gives the item its parent, so this must follow it. Hiding that parent hides the
    // frame, the diamond and the tick together.
    doubleMenu = place(doubleItem->parent()).tag(kTagDoubleToggle).visible(s_selDiamondType != SpinMode::Free);
}

void LotteryLayer::buildRules() {
    // The base point for the top edges of the rules, a tenth of the way up the backdrop. On a
    // backdrop 640 high, before the shift by language, the three tops are at 144, 104 and 64.
    const Point lowest(info()->x(), 0.1f * backdrop()->height() + byLanguage(0, 10));
    const auto addRule = [&](const std::string& text, Point offset) {
        Label* rule = isChinese() ? plainLabel(text, 25) : wrappedLabel(text, 17, {info()->width(), 0});
        GameTools::scaleFitInScreen_Child(backdrop()->add(rule).anchor(0.5f, 1).at(lowest + offset));
        return rule;
    };
    addBullet(addRule(dictText("lunpan_info_R1", LunpanNode::kSpinCoins), {0, 80}));
    addRule(dictText("lunpan_info_R2", LunpanNode::kDoubleDiamonds), {0, 40});
    // The rule on free spins is left out when the game may not use the network.
    if (global().canNetLogic != 1) return;
    Label* freeSpins = addRule(dictText("lunpan_info_R3"), {2, 0});
    Node* bullet = addBullet(freeSpins);
    // The wrapped text may run over several lines, so the star goes beside the first one instead
    // of the middle. For a rule 60 high and a star 20 high, y is 50 and their top edges meet.
    if (!isChinese()) bullet->setY(freeSpins->height() - bullet->height() / 2);
}

void LotteryLayer::onEnter() {
    kAdSlot.show();
    global().currentLayer = this;
    global().currentScreen = kScreenId;
    Layer::onEnter();
    // What was bought in a shop on top of this screen was reported to the shop.
    updateCoinAndDiamondAndProp();
}

void LotteryLayer::onExit() {
    kAdSlot.hide();
    Layer::onExit();
}

void LotteryLayer::btn_BackCallBack() {
    // This layer's own timer pays the prize, so leaving during a spin would lose it. The back key
    // comes through here too and is still reported as handled.
    if (LunpanNode::s_isRolling) return;
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    Director::instance()->popScene();
}

bool LotteryLayer::backPressed() {
    btn_BackCallBack();
    return true;
}

void LotteryLayer::selFunc() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    // checkLunpan reads the mode only when the wheel stops, so a change during the spin would
    // alter the payout. A free spin cannot be doubled.
    if (LunpanNode::s_isRolling || s_selDiamondType == SpinMode::Free) return;
    s_selDiamondType = s_selDiamondType == SpinMode::Double ? SpinMode::Normal : SpinMode::Double;
    tickSprite->setVisible(s_selDiamondType == SpinMode::Double);
}

// Refreshes the counters and takes away the two controls that must not be used while the wheel
// turns. checkLunpan brings them back.
void LotteryLayer::spinStarted() {
    updateCoinAndDiamondAndProp();
    place(btn_Back.get()).hidden();
    doubleMenu->setVisible(false);
}

void LotteryLayer::checkLunpanComplete() {
    // The flag stays up after a stop until the wheel clears it. Waiting for that here keeps one
    // stop from being paid again on every frame.
    if (lunpanNode->isComplete) return;
    unschedule(&LotteryLayer::checkLunpanComplete);
    schedule(&LotteryLayer::checkLunpan);
}

// Timers follow actions within a step, so no touch comes between the wheel's stop and this.
void LotteryLayer::checkLunpan() {
    if (!lunpanNode->isComplete) return;
    // The timers are swapped before the payout, so each stop passes this point once.
    unschedule(&LotteryLayer::checkLunpan);
    schedule(&LotteryLayer::checkLunpanComplete);
    place(btn_Back.get()).visible(true);
    doubleMenu->setVisible(true);

    const WheelPrize& prize = lunpanNode->prize();
    // The wheel's own multiple and the doubled mode multiply: a prize of 100 with a multiple of 3
    // on a doubled spin gives 100 * 6 = 600. The same product is paid, animated and, as the
    // multiple, shown in the text.
    const int multiple = lunpanNode->awardMultiple() * (s_selDiamondType == SpinMode::Double ? 2 : 1);
    global().getAward(prize.awardType, prize.count * multiple);
    addNumAnimation(prize.awardType, prize.count * multiple);
    updateCoinAndDiamondAndProp();
    showAward(multiple);
}

void LotteryLayer::showAward(int multiple) {
    constexpr float kGap = 5;
    // The last prize stays on show until the next one replaces it.
    if (awardInfoNode) awardInfoNode->removeFromParent();
    awardInfoNode = info()
                        ->add(Node::create({200, 100}))
                        .anchor(0.5f, 0.5f)
                        .centered()
                        .run(forever(scaleTo(0.8f, 0.8f), scaleTo(0.8f, 1)));

    // At the size that it has on the ring, the multiplier would be lost beside the prize.
    Node* times = place(LunpanNode::createMultiplier(multiple, 2)).scale(1.7f);
    float x = 0;
    for (Node* part : std::initializer_list<Node*>{outlinedLabel(dictText("lunpan_info"), 25),
                                                   LunpanNode::createPrizePicture(lunpanNode->prize()), times}) {
        awardInfoNode->add(part).anchor(0, 0.5f).at(x, awardInfoNode->height() / 2);
        // Scaled widths are added up, because the multiplier is enlarged. Parts 100, 40 and 30 *
        // 1.7 = 51 wide stand at 0, 105 and 150, and x ends at 206.
        x += part->width() * part->scaleX() + kGap;
    }
    // Drops the gap after the last part, 206 - 5 = 201 in that example. The node is anchored at
    // its middle, so its final width is what centres the row.
    awardInfoNode->setSize({x - kGap, awardInfoNode->height()});
}

void LotteryLayer::addNumAnimation(AwardType kind, int amount) {
    // A prize of a kind that has no counter on this screen gets no floating number.
    if (!counters.contains(kind)) return;
    Node* box = counters[kind].box;
    if (!box) return;
    Node* holder =
        box->add(Node::create({60, 50}), kZNumAnimation).anchor(1, 0.5f).at(box->width() - 10, box->height() / 2);
    // The picture carries the sign and the digits only the size: -50 is "-.png" followed by 50.
    Sprite* sign = holder->add(art::kBattle.sprite(amount < 0 ? "-.png" : "+.png"))
                       .centered()
                       .scale(0.65f)
                       .run(spawn(moveBy(1.5f, {0, 50}), sequence(delay(1), fadeOut(0.3f))));
    // The digits ride up with the sign as its child but run a fade of their own, timed like the
    // sign's.
    sign->add(art::kNumbers.digits(toString(std::abs(amount)), "showup_gold.png", {36, 47}))
        .anchor(0, 0.5f)
        .at(sign->width() + 5, sign->height() / 2)
        .scale(0.8f)
        .run(delay(1), fadeOut(0.3f));
    // Both fades end at 1.3 seconds and the rise at 1.5, when the holder goes and takes sign and
    // digits with it.
    holder->run(delay(1.5f), removeSelf());
}

void LotteryLayer::updateCoinAndDiamondAndProp() {
    const UserDomain& user = player();
    const auto show = [this](AwardType kind, long count) {
        // A counter that the layout lacks is passed over.
        if (Label* number = counters[kind].number) number->setText(toString(count));
    };
    show(AwardType_Coin, user.goldCount);
    show(AwardType_Diamond, user.diamondCount);
    show(AwardType_SeaHorse, user.seaHorseCount);
    show(AwardType_Conch, user.conch);
    show(AwardType_Star, user.starCount);
}

void LotteryLayer::handleMsg() {
    // Empties the queue on each call. Messages of other types are taken out too and dropped, so
    // nothing else can wait in this queue for a later reader.
    while (const auto message = msgQueue->pop()) {
        if (message->getMesType() != msgType_PayResult) continue;
        updateCoinAndDiamondAndProp();
        addChild(createPurchaseTip(*message), TipLayer::kZ);
    }
}

}  // namespace tide7
