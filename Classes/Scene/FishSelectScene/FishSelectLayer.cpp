/*
 * Shows the offered kinds as a scrolling strip of bubbles and lets the player switch them on and
 * off. FishSelectManager holds the states; the screen keeps its own count of active kinds, which
 * `toggle` updates. A tap runs from touchEnded through tapBubble to the manager, then showChoice
 * and highlight bring ticks, count, glow and texts up to date. The strip and the info panel must
 * be built before either of those two runs. The choice is stored when the player enters the
 * battle, not at each tap.
 */
#include "Scene/FishSelectScene/FishSelectLayer.h"

#include <cmath>

#include "Scene/FishSelectScene/FishBubbleParts.h"
#include "Scene/ShopScene/ShopLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {

using namespace fishBubble;

namespace {

constexpr int kScreenId = 2;
constexpr int kZStrip = 20000;
// Lower than the figures' -1, so the glow lies behind the fish as well as the bubble.
constexpr int kZGlow = -2;
// Added to the kind.
constexpr int kTagTick = 100;
// Bubbles, ticks and marks share one parent, so their tags must not meet. Kind 31 uses 31, 131 and
// 231, which works as long as kinds stay below 100.
constexpr int kTagAlwaysActive = 200;

constexpr float kFirstColumnX = 160;
constexpr float kColumnWidth = 280;
constexpr float kRowY[] = {283, 110};
// How far sideways a finger may lift from where it came down, and still have tapped.
constexpr float kTapReach = 50;

float columnX(int column) {
    return kFirstColumnX + static_cast<float>(column) * kColumnWidth;
}

// The bubbles' pictures overlap; these do not.
Rect tapArea(const Node* bubble) {
    // Takes 25 off the bottom and the top and 10 off one side.
    const Point corner = bubble->position() - bubble->center();
    return {corner + Point(0, 25), {bubble->width() - 10, bubble->height() - 50}};
}

}  // namespace

void FishSelectLayer::bindLayout(Layout& layout) {
    layout.member("FishSelectBg", FishSelectBg);
    layout.member("bg", bg);
    layout.member("titleSprite", titleSprite);
    layout.member("infoSprite", infoSprite);
    layout.member("enterWord", enterWord);
    layout.member("slash", slash);
    layout.member("bottomNode", bottomNode);
    layout.member("numNode", numNode);
    layout.member("btn_Back", btn_Back);
    layout.member("btn_camera", btn_camera);
    layout.button(calls<&FishSelectLayer::btn_BackCallBack>(this));
    layout.button(calls<&FishSelectLayer::btn_cameraCallBack>(this));
    layout.button(calls<&FishSelectLayer::btn_EnterCallBack>(this));
}

void FishSelectLayer::layoutLoaded() {
    setTouchEnabled(true);
    // The strip scrolls by the same touches.
    setSwallowsTouches(false);
    setBackKeyEnabled(true);
    if (FishSelectBg) FishSelectBg->setPicture(art::kScenery.path(formatText("fishBg_0%d.qzp", global().curMap)));
    GameTools::scaleFullScreen(FishSelectBg);
    // One layout serves both languages.
    if (titleSprite) titleSprite->setPicture(art::kMarks.localised().path("title.png"));
    if (enterWord) enterWord->setPicture(art::kMarks.localised().path("text_enter.png"));
    if (bg) bg->setZ(kZStrip);
    for (Node* node : std::initializer_list<Node*>{titleSprite, bottomNode, btn_Back, btn_camera, numNode})
        GameTools::scaleFitInScreen_Child(node);

    // The order matters: `init` loads the ground's row with the remembered choice, `drawChoice`
    // fills it up if it holds fewer kinds than the target, and the count is taken last, because
    // `toggle` carries on from it.
    FishSelectManager* catalogue = FishSelectManager::instance();
    catalogue->init();
    catalogue->drawChoice();
    activeCount = catalogue->activeCount();
    buildStrip();
    buildInfoPanel();
    if (numNode && slash) {
        countLabel = addCount(numNode, slash, activeCount);
        targetLabel = addTarget(numNode, slash);
    }
    highlight(highlightKind);
    showChoice();
}

void FishSelectLayer::buildStrip() {
    const FishSelectManager* catalogue = FishSelectManager::instance();
    // Where the layout has lost the strip's frame, the strip lies on the screen itself.
    Node* frame = bg ? bg.get() : this;
    const Size view{frame->width(), bg ? bg->height() + 100 : frame->height()};
    // Two bubbles share a column, and an odd last one needs a column to itself: 27 kinds make 14
    // columns and a width of 160 + 14 * 280 = 4080. The last column is centred at 3800, which
    // leaves room to its right.
    container = place(Layer::create()).size(columnX((catalogue->getActualFishNum() + 1) / 2), view.height);
    scrollView = frame->add(ScrollView::create(view, ScrollView::Direction::Horizontal, container)).at(0, -10);
    int position = 0;
    for (const int kind : catalogue->offeredKinds()) addBubble(kind, position++);
}

void FishSelectLayer::addBubble(int kind, int position) {
    const int state = FishSelectManager::instance()->stateOf(kind);
    const std::string shade = isLocked(state) ? "gray_" : "";
    // Columns fill from top to bottom, then left to right: position 0 is at (160, 283), 1 at (160,
    // 110) and 2 at (440, 283).
    const Point spot{columnX(position / 2), kRowY[position % 2]};

    Sprite* bubble = container->add(art::kMarks.sprite(shade + "bubble.png")).at(spot).tag(kind);
    bubbles.emplace_back(bubble);
    bubble->addName(formatText("fish%d", kind));
    // The glow carries the kind as its tag too; `highlight` looks it up by that, without a test
    // for null.
    bubble->add(art::kMarks.sprite(shade + "bubble_light.png"), kZGlow, kind).centered();
    addFigures(bubble, kind);
    if (isLocked(state)) {
        const Node* lock = bubble->add(art::kMarks.sprite("lock.png"), kZMarks).centered(0, 25);
        if (Sprite* badge = conditionBadge(state))
            bubble->add(badge, kZMarks).at(lock->x(), lock->y() - badge->height() - 10);
    }

    // Locked kinds get a tick as well, so showChoice can look one up for every bubble. It also
    // hides the ticks that do not apply.
    Node* tick =
        container->add(art::kMarks.sprite("tick_select.png"), kZMarks, kTagTick + kind).at(spot + Point(70, -50));
    Node* mark = container->add(alwaysActiveMark(), kZMarks, kTagAlwaysActive + kind)
                     .at(spot + Point(-80, 50))
                     .visible(state == FishState_AlwaysActive);
    for (Node* node : std::initializer_list<Node*>{bubble, tick, mark}) GameTools::scaleFitInScreen_Child(node);
}

void FishSelectLayer::buildInfoPanel() {
    Node* panel = infoSprite ? static_cast<Node*>(infoSprite.get()) : this;
    const auto addText = [panel](float size, float wrapWidth, float y) -> Label* {
        const TextStyle style{
            .size = size, .color = {0, 255, 186}, .width = wrapWidth, .align = Align::Left, .shadow = {0, -2}};
        return panel->add(Label::create("", style)).anchor(0, 1).at(20, y);
    };
    titleLabel = addText(28, 0, panel->height() - 10);
    descLabel = addText(22, 640, titleLabel->y() - 30);
}

// Needs the glows from addBubble and the labels from buildInfoPanel. Locked kinds can be
// highlighted too, so their texts can be read.
void FishSelectLayer::highlight(int kind) {
    highlightKind = kind;
    for (const Sprite* bubble : bubbles) bubble->childByTag(bubble->tag())->setVisible(bubble->tag() == kind);
    describe(kind, titleLabel, descLabel);
}

void FishSelectLayer::showChoice() {
    for (const Sprite* bubble : bubbles) {
        const int state = FishSelectManager::instance()->stateOf(bubble->tag());
        container->childByTag(kTagTick + bubble->tag())->setVisible(isChosen(state));
    }
    if (countLabel) countLabel->setNumber(activeCount);
}

void FishSelectLayer::onEnter() {
    Layer::onEnter();
    // Coming back to this screen makes the camera button work again.
    isShooting = false;
    global().currentScreen = kScreenId;
}

void FishSelectLayer::onExit() {
    Layer::onExit();
    TextureCache::instance()->removeUnused();
    global().currentScreen = -1;
}

bool FishSelectLayer::touchBegan(const Touch& touch) {
    touchBegin = touch.location;
    return true;
}

void FishSelectLayer::touchMoved(const Touch& touch) {
    // Judged afresh at each move, against the starting point: from 300 to 360 is a drag, but going
    // back to 340 makes it a tap again. Vertical movement does not count.
    isDragging = std::abs(touch.location.x - touchBegin.x) > kTapReach;
}

void FishSelectLayer::touchEnded(const Touch& touch) {
    // Reading the flag also clears it, so a drag does not swallow the next tap.
    if (std::exchange(isDragging, false)) return;
    // Bubbles are placed in the container, so the point is converted to its coordinates, which
    // allows for how far the strip has scrolled.
    const Point touchEnd = container->toLocal(touch.location);
    for (const Sprite* bubble : bubbles) {
        if (tapArea(bubble).contains(touchEnd)) tapBubble(bubble->tag());
    }
}

void FishSelectLayer::tapBubble(int kind) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    FishSelectManager* catalogue = FishSelectManager::instance();
    if (catalogue->stateOf(kind) == FishState_ForSale)
        ShopLayer::replaceScene(ShopLayer::ComeFrom_FishSelect, ShopLayer::ShopCB_Page_Fish);
    // `toggle` refuses kinds that are locked or for sale, and a further kind once the target is
    // reached. The ticks then stay as they are, but the kind is still highlighted below.
    if (catalogue->toggle(kind, activeCount)) showChoice();
    highlight(kind);
}

void FishSelectLayer::btn_BackCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    // Nothing is saved on this way out, so the next `init` returns to the choice last remembered.
    LayoutBuilderUtil::replaceScene(LAYOUT_ID_MAP);
}

bool FishSelectLayer::backPressed() {
    btn_BackCallBack();
    return true;
}

void FishSelectLayer::btn_EnterCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    // Saved before the game starts, because getSelectedFishList reads the remembered choice and
    // not the toggled row.
    FishSelectManager::instance()->saveLastFishVec();
    global().startGame(false);
}

void FishSelectLayer::btn_cameraCallBack() {
    // Further presses are ignored until onEnter clears the flag, so one visit starts one
    // screenshot.
    if (std::exchange(isShooting, true)) return;
    GameMusic::playEffect(MUSIC_EFT_ID_CAMERA);
    global().replaceScreenShotScene({this});
}

}  // namespace tide7
