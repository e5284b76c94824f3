// The way into the world fight: its introduction, the registration, the entry fee, and the wait for the server.

#include <algorithm>

#include "Interface.h"
#include "Scene/TipScene/TipLayer.h"
#include "Scene/TipScene/TipWidgets.h"
#include "util/ConnectUtil.h"
#include "util/Global.h"
#include "widgets/QZTextFieldTTF.h"

namespace tide7 {

using namespace tip;

namespace {

constexpr Size kPosterBox{560, 300};
constexpr int kZBadge = 10;
constexpr int kLongestNick = 19;
constexpr int kLongestPhone = 16;

// The server's advert, if one has arrived; else our own.
Sprite* fightPoster() {
    const std::string& advert = global().limitAdImagePath;
    // An advert that yields no sprite falls back to the built-in picture, as an empty path does.
    Sprite* poster = advert.empty() ? nullptr : Sprite::tryCreate(advert);
    if (!poster) poster = kWordArt.sprite("battleInfo/content.png");
    // The smaller ratio keeps the whole poster inside the box: 1120 by 400 gives 0.5 and 0.75, so
    // it is drawn at 560 by 200. A small poster is enlarged in the same way.
    return place(poster).scale(std::min(kPosterBox.width / poster->width(), kPosterBox.height / poster->height()));
}

QZTextFieldTTF* fillFormRow(MenuItem* row, std::string_view caption, inputConfine rule, int longest) {
    const float middle = row->height() / 2;
    row->add(kWordArt.sprite(caption)).anchor(0, 0.5f).at(10, middle);
    QZTextFieldTTF* field = row->add(QZTextFieldTTF::textFieldWithPlaceHolder("", 36)).anchor(0, 0.5f).at(70, middle);
    field->initField(rule);
    field->setMaxCharCount(longest);
    // What is left of the row after the field's start at 70 and a margin of 20: a row 400 wide
    // leaves 310. The field has to be placed before its x is read.
    field->setMaxWidth(row->width() - field->x() - 20);
    return field;
}

// Hides the old cursor before the other field takes the keyboard, so the two fields do not both
// show one.
void moveKeyboard(QZTextFieldTTF& from, QZTextFieldTTF& to) {
    from.hideCursor();
    to.attachKeyboard();
    to.showCursor();
}

// The key of what keeps a registration from being sent; empty when nothing does.
std::string_view registrationFault(const std::string& nick, const std::string& phone) {
    // With requests switched off no reply would come to end the wait.
    if (!Interface::isSwitchOn("isNetwork") || !global().canNetLogic) return "networkUnavailable";
    // With both fields empty the player is told of the nick first.
    if (nick.empty()) return "register_nick_nil";
    if (phone.empty()) return "register_iphone_nil";
    return {};
}

}  // namespace

void TipLayer::buildBattleInfo() {
    shapeFrame(620, 420, kClose | kOk);
    addCorners(/*topLeft=*/false);
    // Hangs 9 points out over the top left corner, with a z of its own because the poster is added
    // after it.
    frame_->add(kWordArt.sprite("battleInfo/first_free.png"), kZBadge).anchor(0, 1).at(-9, h() + 9);
    frame_->add(fightPoster()).centered(0, 20);
    okButton_->add(kWordArt.sprite("battleInfo/soon_join.png")).centered();
    okButton_->setY(okButton_->y() - 30);
}

bool TipLayer::openRegistration() {
    // The form opens, and the prompt is logged, for the state "-1" alone; any other state passes
    // through with the same answer.
    if (global().registerState == "-1") {
        addSibling(createLayer(TIP_TYPE_REGISTER));
        ConnectUtil::instance()->sendActionLogMsg(actionLogDomain::Action_Type_RegisterPrompt);
    }
    return true;
}

void TipLayer::buildBattleCost() {
    shapeFrame(400, 250, kClose | kOk);
    const std::string_view feeKey = global().rankingClosed ? "battle_challenge_diamond" : "battle_cost_diamond";
    const Label* fee = addText(dictText(feeKey), 25, {250, 0}).anchor(0.5f, 1).at(w() / 2, h() - 30);
    // The gift line takes precedence: with both states at "1" the other text is not shown.
    if (global().wfStatus == "1") {
        // Placed 15 points under the fee's lower edge, so it moves down when the fee wraps to more
        // lines. The other text stands at a fixed height.
        addText(dictText("battle_gift"), 25, {}).anchor(0.5f, 1).at(fee->x(), fee->boundingBox().y - 15);
    } else if (global().limitStatus == "1") {
        addText(dictText("battle_tip"), 23, {300, 64}).anchor(0.5f, 1).at(w() / 2, h() - 95);
    }
    okButton_->add(okWord()).centered();
    okButton_->setY(okButton_->y() + 10);
}

// Checks the balance at the press itself; a balance equal to the fee is enough.
bool TipLayer::startFight() {
    // The balance may have fallen since the dialog was opened.
    if (player().diamondCount < kWorldFightDiamonds) {
        global().dialogWhenAbsenceDiamond(parent(), kWorldFightDiamonds);
    } else {
        global().costDiamondStartBattle();
    }
    return true;
}

void TipLayer::buildRegister() {
    shapeFrame(550, 300, kClose | kOk);
    addCorners();
    raiseAboveKeyboard();
    // At its full size it would reach over the top of the screen.
    closeButton_->setScale(0.7f);
    okButton_->add(kWordArt.sprite("register/registerWord.png")).centered();
    addTitle(kWordArt.sprite("register/worldFight.png"));

    // Rows are measured down from the top edge: in a frame 300 high, 100 and 165 give heights of
    // 200 and 135.
    const auto addRow = [this](float fromTop, MenuCallback focus) {
        return addButton(frame_, kArt.button("register/intputField.png", std::move(focus))).at(w() / 2, h() - fromTop);
    };
    nickField_ = fillFormRow(addRow(100, calls<&TipLayer::openNickboardCallBack>(this)), "register/nick.png",
                             inputConfine_None, kLongestNick);
    phoneField_ = fillFormRow(addRow(165, calls<&TipLayer::openIphoneboardCallBack>(this)), "register/iphone.png",
                              inputConfine_Number, kLongestPhone);
    frame_->add(smallPrint("register_instruction", 20, 26).get()).at(100, h() - 195);
    // Comes last because it uses both fields, which must exist by then. The form so opens with the
    // keyboard on the nick.
    openNickboardCallBack();
}

void TipLayer::openNickboardCallBack() {
    moveKeyboard(*phoneField_, *nickField_);
}

void TipLayer::openIphoneboardCallBack() {
    moveKeyboard(*nickField_, *phoneField_);
}

// Answers false when a fault is found: the player sees the reason, and neither the waiting layer
// nor a request is made.
bool TipLayer::sendRegistration() {
    const std::string_view fault = registrationFault(nickField_->text(), phoneField_->text());
    if (!fault.empty()) {
        Interface::showDialog("", dictText(fault), dictText("ok"));
        return false;
    }
    // Put up before the request goes out, and tagged so that it can be found and taken down later.
    addSibling(createLayer(TIP_TYPE_WAIT), kTagWaiting);
    // The phone goes first here, while registrationFault takes the nick first. Both are strings,
    // so the compiler would not notice a swap.
    ConnectUtil::instance()->requestRegister(phoneField_->text(), nickField_->text());
    return true;
}

void TipLayer::buildWait() {
    // The wait shows no frame, so the wheel is added to the layer itself.
    frame_->removeFromParent();
    // Half a turn in half a second, so one full turn a second, for as long as the layer stays.
    add(kArt.sprite("wait/wait.png")).centered().scale(0.3f).run(forever(rotateBy(0.5f, -180)));
}

}  // namespace tide7
