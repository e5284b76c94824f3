/*
 * Builds the frame that all the dialogs share and sends each kind to its own code through one
 * table. init makes the frame first, then runs the kind's build method, which reshapes the frame
 * and fills it, and last plays the opening animation. The OK and close buttons look the kind up
 * again when pressed, run its handler if it has one, and remove the dialog. Positions of the
 * common parts follow from the frame's size, so a kind sets its size before it moves any of them.
 */
#include "Scene/TipScene/TipLayer.h"

#include "Interface.h"
#include "Scene/TipScene/TipWidgets.h"
#include "engine/render/NineSlice.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {

using namespace tip;

namespace {

constexpr int kZContainer = 10;
// Counts within the frame: the close and OK buttons stay above whatever a kind adds there at a
// lower z.
constexpr int kZButtons = 100;

}  // namespace

// One row of the table. build is called without a check and so must be set, while confirm and
// cancel may stay null.
struct TipLayer::Kind {
    TIP_TYPE type;
    void (TipLayer::*build)();
    // What OK does. The dialog stays open when this answers false.
    bool (TipLayer::*confirm)() = nullptr;
    // What the close button does before the dialog goes.
    void (TipLayer::*cancel)() = nullptr;
};

// Null for the reserved numbers, which show the bare frame.
const TipLayer::Kind* TipLayer::findKind(TIP_TYPE type) {
    // A new kind needs a row here, or it opens as the bare frame. The table is static, so the
    // pointers handed out stay valid. Both TIP_TYPE_ROOKIE_TASK and TIP_TYPE_ROOKIE_MORROW use
    // buildRookieTask.
    static constexpr Kind kKinds[] = {
        {TIP_TYPE_ACTIVE_CODE, &TipLayer::buildActiveCode, &TipLayer::sendGiftCode, &TipLayer::clearGiftCode},
        {TIP_TYPE_MORE_MENU, &TipLayer::buildMoreMenu},
        {TIP_TYPE_SCREENSHOT, &TipLayer::buildScreenShot},
        {TIP_TYPE_NOTICE_BOARD, &TipLayer::buildNoticeBoard},
        {TIP_TYPE_LACK_GOTO, &TipLayer::buildLackGoto, &TipLayer::openAchievements},
        {TIP_TYPE_MESSAGE, &TipLayer::buildMessage},
        {TIP_TYPE_TASK, &TipLayer::buildTask},
        {TIP_TYPE_LACK_BUY, &TipLayer::buildLackBuy, &TipLayer::buyWhatIsLacking},
        {TIP_TYPE_ADD_COIN, &TipLayer::buildAddCoin, &TipLayer::openGiftPack},
        {TIP_TYPE_DAILY_REMEDY, &TipLayer::buildDailyRemedy, nullptr, &TipLayer::declineRemedy},
        {TIP_TYPE_COMING_SOON, &TipLayer::buildComingSoon},
        {TIP_TYPE_ROOKIE_TASK, &TipLayer::buildRookieTask},
        {TIP_TYPE_ROOKIE_MORROW, &TipLayer::buildRookieTask},
        {TIP_TYPE_SIREN_TASK, &TipLayer::buildSirenTask},
        {TIP_TYPE_NEW_VERSION, &TipLayer::buildNewVersion},
        {TIP_TYPE_REGISTER, &TipLayer::buildRegister, &TipLayer::sendRegistration},
        {TIP_TYPE_BATTLE_REPORT, &TipLayer::buildBattleReport},
        {TIP_TYPE_POST_FAILED, &TipLayer::buildPostFailed},
        {TIP_TYPE_BATTLE_INFO, &TipLayer::buildBattleInfo, &TipLayer::openRegistration},
        {TIP_TYPE_BATTLE_COST, &TipLayer::buildBattleCost, &TipLayer::startFight},
        {TIP_TYPE_WAIT, &TipLayer::buildWait},
        {TIP_TYPE_FREE_COIN, &TipLayer::buildFreeCoin, &TipLayer::takeFreeCoins},
    };
    for (const Kind& kind : kKinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

// The texts are copied into the dialog, so the caller's strings need not outlive the call.
TipLayer* TipLayer::createLayer(TIP_TYPE kind, bool swallow, int value, const std::string& text1,
                                const std::string& text2, const std::string& text3) {
    return make<TipLayer>(kind, swallow, value, Texts{text1, text2, text3});
}

TipLayer::TipLayer(TIP_TYPE kind, bool swallow, int value, Texts texts)
    : type_(kind), swallow_(swallow), value_(value), texts_(std::move(texts)) {}

// addFrame must come first, because the build methods work on the frame and its buttons. A type
// without a row keeps the default 500 by 400 frame.
bool TipLayer::init() {
    addFrame();
    if (const Kind* kind = findKind(type_)) (this->*kind->build)();
    // The animation scales the frame and not the container, whose own scale fits the dialog to the
    // screen. It grows from 0.3 to full size in half a second, slightly overshooting.
    place(frame_.get()).scale(0.3f).run(easeBackOut(scaleTo(0.5f, 1)));
    return true;
}

void TipLayer::onExit() {
    if (!Global::isShowAd5 && global().isChannel({"pelora_dz"})) Interface::callPlatformFunction("HideAd", "ad3");
    DialogLayer::onExit();
}

void TipLayer::btn_closeCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    const Kind* kind = findKind(type_);
    // cancel runs while the dialog is still in its parent, so it can use the members and the
    // parent.
    if (kind && kind->cancel) (this->*kind->cancel)();
    removeFromParent();
}

void TipLayer::btn_okCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    const Kind* kind = findKind(type_);
    // A kind without a confirm handler, such as TIP_TYPE_MESSAGE, just closes. With one, the
    // dialog goes only if the handler answers true.
    if (!kind || !kind->confirm || (this->*kind->confirm)()) removeFromParent();
}

void TipLayer::addFrame() {
    container_ = add(Node::create(GameTools::designSize), kZContainer).anchor(0.5f, 0.5f).centered();
    GameTools::scaleFitInScreen(container_);
    frame_ = container_->add(NineSlice::create(art::kCommon.path("9Box.png"), {66, 66, 1, 1})).centered();
    // Anchored at its lower edge and placed at the frame's top, this ornament stands outside the
    // frame; the one below hangs from the bottom edge in the same way.
    topOrnament_ = frame_->add(art::kCommon.sprite("decorate_up.png")).anchor(0.5f, 0);
    bottomOrnament_ = frame_->add(art::kCommon.sprite("decorate_down.png")).anchor(0.5f, 1);
    closeButton_ = art::kCommon.button("close_up.png", "close_down.png", calls<&TipLayer::btn_closeCallBack>(this));
    // The button starts without a face. A kind that shows it adds its own, as buildMessage does
    // with okWord.
    okButton_ = longButton(nullptr, calls<&TipLayer::btn_okCallBack>(this));
    frame_->add(Menu::create({closeButton_, okButton_}), kZButtons);
    // Has to come last, since it positions the ornaments and buttons created above.
    setSize(500, 400);
}

// The frame takes its new size first, because fitAllElement reads it back through w() and h().
void TipLayer::setSize(float width, float height) {
    frame_->setSize({width, height});
    fitAllElement();
}

// In a 500 by 400 frame the close button lands at 490, 390 and OK at 250, about 67. Each resize
// resets these places, so a kind moves a button only after shapeFrame.
void TipLayer::fitAllElement() {
    topOrnament_->setPosition(w() / 2, h());
    bottomOrnament_->setPosition(w() / 2, 0);
    closeButton_->setPosition(w() - 10, h() - 10);
    okButton_->setPosition(w() / 2, h() / 6);
}

// Parts that are not named in the mask are hidden, not removed, so their pointers stay usable.
// kClose | kOrnaments, for example, hides only OK.
void TipLayer::shapeFrame(float width, float height, unsigned parts) {
    setSize(width, height);
    closeButton_->setVisible(parts & kClose);
    okButton_->setVisible(parts & kOk);
    topOrnament_->setVisible(parts & kOrnaments);
    bottomOrnament_->setVisible(parts & kOrnaments);
}

// Moves the frame's position to three quarters of the container's height, leaving the lower part
// of the screen to the keyboard.
void TipLayer::raiseAboveKeyboard() {
    setPos({container_->width() / 2, container_->height() * 0.75f});
}

// Places up to four corner pieces; passing false leaves out the top left one.
void TipLayer::addCorners(bool topLeft) {
    constexpr float kOverhang = 2;
    for (const bool right : {false, true}) {
        for (const bool top : {false, true}) {
            if (top && !right && !topLeft) continue;
            // The flags serve as anchors too: false is 0 and true is 1, so each piece lines up its
            // outer corner 2 units beyond the frame. The picture is drawn for the top left, hence
            // the flips for right and bottom.
            Sprite* corner = frame_->add(Pictures{"ui/res/TipSelectScene/"}.sprite("decorate.png"))
                                 .anchor(right, top)
                                 .at(right ? w() + kOverhang : -kOverhang, top ? h() + kOverhang : -kOverhang);
            corner->setFlippedX(right);
            corner->setFlippedY(!top);
        }
    }
}

// Anchored at its top, the title hangs from 18 below the frame's upper edge whatever its height.
void TipLayer::addTitle(Node* title) {
    frame_->add(title).anchor(0.5f, 1).at(w() / 2, h() - 18);
}

// The placement is returned, so a caller can still shift the text, as buildMessage does by 20.
Placed<Label> TipLayer::addText(std::string_view text, float fontSize, Size box) {
    const TextStyle style{.size = fontSize,
                          .color = kTextColor,
                          .width = box.width,
                          .height = box.height,
                          .verticalAlign = VerticalAlign::Center,
                          .shadow = {0, -2}};
    return frame_->add(Label::create(text, style)).centered();
}

// A child of this dialog would go away with it; a sibling stays. The dialog must still be in its
// parent when this is called.
void TipLayer::addSibling(Node* node, int tag) {
    parent()->addChild(node, kZ, tag);
}

}  // namespace tide7
