/*
 * Shows one reward at a time, in the order in which the pop-ups were made. Each reads the shared
 * overallDelayTime as its own wait, stays hidden for that long, and then adds its show time for
 * the next one. init builds the picture for the kind through initWithType, then starts separate
 * timed actions for growing, closing and removal, all counted from the same moment. The node
 * itself carries position, visibility and lifetime, while its child inner_ carries the picture and
 * the scaling.
 */
#include "Scene/GameScene/ItemGetTipNode.h"

#include <array>
#include <utility>

#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/GameScene/TopLayer.h"
#include "engine/render/Animation.h"
#include "objects/ParticleFactory.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "widgets/Ui.h"

namespace tide7 {

namespace {

constexpr Pictures kItemArt{"images/Scene/TipScene/itemGet/"};
constexpr Pictures kLevelArt{"images/Scene/TipScene/levelUp/"};
constexpr Pictures kSirenArt{"images/Scene/TipScene/Siren/"};

constexpr float kTitleY = 330;
// By kind.
constexpr std::array<float, 9> kShowSeconds{4, 2, 3, 3, 2.5f, 2.5f, 4, 1.5f, 3};

enum { kZOverPicture = 1, kZScore = 2, kZCoinBoard = 10, kZFrontBurst = 20 };

// Null below the lowest grade.
const char* gradePicture(int score, int multiple) {
    constexpr std::array<std::pair<int, const char*>, 4> kGrades{
        {{5000, "d.png"}, {3500, "c.png"}, {2500, "b.png"}, {1500, "a.png"}}};
    // The grades run from highest to lowest, so the first match is the best one. With a multiple
    // of 2, a score of 6000 misses 10000 and 7000 but reaches 5000, which gives b.png.
    for (const auto& [least, file] : kGrades) {
        if (score >= least * multiple) return file;
    }
    return nullptr;
}

}  // namespace

ItemGetTipNode* ItemGetTipNode::createNode(ITEMGET_TIP_TYPE kind, int value) {
    return make<ItemGetTipNode>(kind, value);
}

ItemGetTipNode* ItemGetTipNode::popUp(Node* layer, ITEMGET_TIP_TYPE kind, int value, int z) {
    ItemGetTipNode* tip = layer->add(createNode(kind, value), z).anchor(0.5f, 0.5f).centered();
    // This scale belongs to the tip, and the opening and closing animations scale only inner_, so
    // neither overwrites the other.
    GameTools::scaleFitInScreen_Child(tip);
    return tip;
}

ItemGetTipNode::ItemGetTipNode(ITEMGET_TIP_TYPE kind, int value) : kind_(kind), value_(value) {}

// If nothing is waiting, a level-up (3 s) made together with an item (2 s) shows from 0 to 3, and
// the item from 3 to 5.
bool ItemGetTipNode::init() {
    const float wait = overallDelayTime;
    setSize(ScreenFit::designSize);
    inner_ = add(Node::create({500, 500})).anchor(0.5f, 0.5f).centered().scale(0.2f);
    inner_->add(kItemArt.sprite("bg_light.png")).centered().run(forever(scaleTo(0.6f, 0.6f), scaleTo(0.2f, 1)));
    // Must come before the actions below, because it sets showTime_ and targetScale_, which they
    // take by value.
    initWithType(kind_, value_);

    inner_->run(delay(wait), easeBackOut(scaleTo(0.5f, targetScale_)));
    runClosing(wait + showTime_);
    setVisible(false);
    const auto appear = [this] {
        playEffectMusic();
        if (kind_ == ITEMGET_TIP_TYPE_BUBBLE_PROP || kind_ == ITEMGET_TIP_TYPE_STAR) createBubbleProp();
    };
    run(delay(wait), show(), appear, delay(showTime_), removeSelf());
    // Moved on only now, since showCoins reads overallDelayTime during initWithType and needs this
    // pop-up's own wait, not the next one's.
    overallDelayTime = wait + showTime_;
    return true;
}

void ItemGetTipNode::initWithType(ITEMGET_TIP_TYPE kind, int value) {
    // A kind outside the table gets zero seconds, so it does not hold up the pop-ups after it.
    showTime_ = kind >= 0 && kind < std::ssize(kShowSeconds) ? kShowSeconds[kind] : 0;
    switch (kind) {
        case ITEMGET_TIP_TYPE_ACHIEVE: showAchievement(value); break;
        case ITEMGET_TIP_TYPE_ITEM: showItem(value); break;
        case ITEMGET_TIP_TYPE_LEVEL_UP:
            showCoins(value, 1);
            addTitle(kLevelArt, "levelup_word.png", kTitleY);
            break;
        case ITEMGET_TIP_TYPE_COIN: showCoins(value, 1); break;
        case ITEMGET_TIP_TYPE_BUBBLE_PROP: addTitle(kItemArt, "get_title.png", kTitleY); break;
        case ITEMGET_TIP_TYPE_STAR: addTitle(kItemArt, "getStar.png", kTitleY); break;
        case ITEMGET_TIP_TYPE_CHALLENGE: showDiamonds(value); break;
        case ITEMGET_TIP_TYPE_HIGH_SCORE: showHighScore(value); break;
        case ITEMGET_TIP_TYPE_SIREN:
            showCoins(value, 0.8f);
            addTitle(kSirenArt, "awardTitle.png", kTitleY);
            break;
    }
}

// An achievement flies to the HUD's button for them; everything else shrinks where it is.
void ItemGetTipNode::runClosing(float closedAt) {
    constexpr float kClosedScale = 0.1f;
    if (kind_ != ITEMGET_TIP_TYPE_ACHIEVE) {
        // Starting 0.2 s early lets the shrinking end just as init's sequence removes the node.
        // The flight below starts 0.4 s early for the same reason.
        inner_->run(delay(closedAt - 0.2f), scaleTo(0.2f, kClosedScale));
        return;
    }
    const auto flyToButton = [this] {
        // The HUD and its button are looked up when the flight starts, not when the pop-up is
        // made, as seconds may lie between. Without them the picture stays in place until it is
        // removed.
        const TopLayer* hud = global().topLayer;
        if (!hud || !hud->btn_Achieve) return;
        // inner_ is a child of this node, so moveTo needs the button's centre in this node's
        // space, reached by way of world coordinates.
        const Point button = toLocal(hud->btn_Achieve->toWorld(hud->btn_Achieve->center()));
        inner_->run(spawn(scaleTo(0.4f, kClosedScale), moveTo(0.4f, button)));
    };
    run(delay(closedAt - 0.4f), flyToButton);
}

void ItemGetTipNode::addTitle(const Pictures& folder, std::string_view file, float y) {
    inner_->add(folder.localised().sprite(file)).anchor(0.5f, 0).at(inner_->width() / 2, y);
}

void ItemGetTipNode::showAchievement(int id) {
    // Set before the lookup, so an unknown id still opens at this scale, with only the light
    // behind it.
    targetScale_ = 1.1f;
    const AchieveDomain* achievement = AchieveManager::instance()->getAchieveByID(id);
    if (!achievement) return;
    Sprite* icon = inner_->add(Sprite::createWithFrameName(achievement->iconImage)).centered();
    icon->add(Sprite::createWithFrameName(achievement->wordImage)).anchor(0.5f, 1).at(icon->width() / 2, 18);
}

void ItemGetTipNode::showItem(int code) {
    constexpr int kCoins = 1;
    constexpr Pictures kScenes{"images/Scene/"};
    constexpr std::array kItems{"ShopScene/money/coin6.png", "GameScene/btnLottery_down.png",
                                "ShopScene/item/prop002.png", "ShopScene/item/prop003.png",
                                "ShopScene/item/prop001.png"};
    addTitle(kItemArt, "get_title.png", kTitleY);
    const int item = awardKindOf(code);
    // Kinds count from 1 and the table from 0, so kind 3 takes kItems[2]. Any other kind leaves
    // just the title.
    if (item < 1 || item > std::ssize(kItems)) return;
    Sprite* picture = inner_->add(kScenes.sprite(kItems[item - 1])).centered();
    // Only coins show their amount; for the other kinds the count in the code is not displayed.
    if (item != kCoins) return;
    picture->add(coinDigits(awardAmountOf(code))).at(picture->width() / 2 - 10, 0);
}

void ItemGetTipNode::showCoins(int coins, float digitScale) {
    Sprite* board = inner_->add(kLevelArt.sprite("levelup_bg.png"), kZCoinBoard).centered();
    board->add(art::kNumbers.digits(toString(coins), "get_gold_num.png", {32, 42}), kZOverPicture)
        .anchor(0.5f, 0.5f)
        .at(226.5f, 90)
        .scale(digitScale);
    // The burst waits as long as the pop-up itself; started at once, it would play while the node
    // is still hidden.
    inner_->run(delay(overallDelayTime), [](Node* inner) { addCoinParticle(inner); });
}

void ItemGetTipNode::showDiamonds(int diamonds) {
    addTitle(kItemArt, "get_challenge.png", kTitleY - 20);
    Sprite* heap = inner_->add(art::kShop.sprite("money/diamond5.png")).centered();
    // Centred half a glyph below the picture's lower edge, so the digits hang just under the heap.
    heap->add(diamondDigits(diamonds), kZOverPicture)
        .anchor(0.5f, 0.5f)
        .at(heap->width() / 2, -kAmountGlyph.height / 2);
}

void ItemGetTipNode::showHighScore(int score) {
    constexpr Pictures kScoreArt{"images/Scene/TipScene/highScoreAnimation/"};
    constexpr Point kPlate{250, 170};
    inner_->add(kScoreArt.sprite("bg.png")).centered();
    if (const char* grade = gradePicture(score, global().coinMultiple)) {
        inner_->add(kScoreArt.localised().sprite(grade), kZOverPicture).at(250, 270);
    }
    Animation* lamps = Animation::createFromFiles({kScoreArt.path("1.png"), kScoreArt.path("2.png")}, 0.25f);
    inner_->add(kScoreArt.sprite("1.png"), kZOverPicture).at(kPlate).run(forever(animate(lamps)));
    inner_->add(kScoreArt.digits(toString(score), "no.png", {32, 44}), kZScore).anchor(0.5f, 0.5f).at(kPlate);
    // Replaces the 0.2 that init gave, so the score opens from 0.7 to full size, a milder growth
    // than the other kinds have.
    inner_->setScale(0.7f);
}

void ItemGetTipNode::addCoinParticle(Node* node) {
    // In a pop-up with a coin board, the middle burst (20) lies in front of the board (10) and the
    // side bursts (1) behind it.
    node->add(ParticleFactory::getBigCoinMid(node->center()), kZFrontBurst);
    node->add(ParticleFactory::getBigCoinLeft(node->center()), kZOverPicture);
    node->add(ParticleFactory::getBigCoinRight(node->center()), kZOverPicture);
}

// The message's count carries which prop it is, not how many. A star names its prop itself and
// ignores value_.
void ItemGetTipNode::createBubbleProp() const {
    if (kind_ == ITEMGET_TIP_TYPE_STAR) {
        TopLayer::msgQueue->post(msgType_BubbleStar).setCount(propType_Star);
    } else {
        TopLayer::msgQueue->post(msgType_BubbleProp).setCount(value_);
    }
}

}  // namespace tide7
