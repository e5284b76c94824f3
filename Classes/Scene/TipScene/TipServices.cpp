// The dialogs that lead out of the game: gift codes, the menu of outside services, and sharing a screenshot.

#include "Interface.h"
#include "Scene/TipScene/TipLayer.h"
#include "Scene/TipScene/TipWidgets.h"
#include "engine/scene/Director.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/LayoutBuilderUtil.h"
#include "widgets/GraySprite.h"
#include "widgets/QZTextFieldTTF.h"

namespace tide7 {

using namespace tip;

namespace {

// Counted in characters. The width of the field is limited separately, in buildActiveCode.
constexpr int kLongestGiftCode = 16;
constexpr float kMenuStep = 100;
constexpr int kZScenery = -10;

// The exact text "0" turns a feature off. Any other answer from the host leaves it on.
bool isAllowed(const std::string& hostSwitch) {
    return Interface::switchValue(hostSwitch) != "0";
}

// Also decides whether the share button of the screenshot dialog is visible, so the menu and that
// dialog agree. The host's switch is not asked when canNetLogic is false.
bool canShare() {
    return global().canNetLogic && isAllowed("isShowWaiLian");
}

// The lambda keeps hostFunction as a bare pointer and uses it when the button is tapped, long
// after this call. Pass a string literal or something that lives as long.
MenuCallback opensService(std::string_view name, const char* hostFunction) {
    return {name, [hostFunction] {
                GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
                Interface::callPlatformFunction(hostFunction);
            }};
}

void aboutCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    Director::instance()->pushScene(LayoutBuilderUtil::createScene(LAYOUT_ID_ABOUT));
}

// The order of the table is the order on the screen, from the top down. The conditions are read
// once, when the menu is built. The last entry is offered unconditionally, so the list has at
// least one item.
std::vector<MenuItem*> moreMenuEntries() {
    const struct {
        bool offered;
        std::string_view face;
        MenuCallback callback;
    } entries[] = {
        {canShare() && isChinese(), "weibo/sina.png", opensService("sinaCallBack", "openSinaWeibo")},
        {global().canNetLogic && isAllowed("isShowGuanfang"), "weibo/feedback.png",
         opensService("feedbackCallBack", "openUmengFeedback")},
        {isAllowed("isShowMore"), "weibo/more.png", opensService("moreCallBack", "openMore")},
        {player().appDomain.getPlatform() != "ios", "weibo/exit.png", {"exitCallBack", &GameTools::exitGame}},
        {true, "weibo/about.png", {"aboutCallBack", &aboutCallBack}},
    };
    const std::string normal = kArt.path("weibo/buttonUp.png");
    std::vector<MenuItem*> items;
    for (const auto& entry : entries) {
        if (!entry.offered) continue;
        items.push_back(
            MenuItem::create(normal, kArt.path("weibo/buttonDown.png"), GraySprite::create(normal), entry.callback));
        items.back()->add(kWordArt.sprite(entry.face)).centered();
    }
    return items;
}

}  // namespace

// The channel is tested first, so on the listed channels even a given link is left out of the
// text.
std::string TipLayer::shareText(std::string_view downloadLink) {
    if (global().isChannel({"73qv", "ravelvrk", "pendovrk", "73vrk"})) return dictText("tip_share_plain");
    // A build that names no link says nothing of downloading.
    if (downloadLink.empty()) return dictText("tip_share_tag");
    return dictText("tip_share_link", downloadLink);
}

void TipLayer::buildActiveCode() {
    shapeFrame(550, 250, kClose | kOk | kOrnaments);
    raiseAboveKeyboard();
    okButton_->add(okWord()).centered();
    frame_->add(kWordArt.sprite("activeCode/text_activeCode.png")).anchor(0, 1).at(40, h() - 30);
    // The row behind the text is itself a button: tapping it brings back a keyboard that the
    // player has put away.
    MenuItem* row =
        addButton(frame_, kArt.button("activeCode/intputField.png", calls<&TipLayer::openKeyboardCallBack>(this)))
            .at(w() / 2, h() - 90);
    codeField_ = row->add(QZTextFieldTTF::textFieldWithPlaceHolder("", 40)).anchor(0, 0.5f).at(10, row->height() / 2);
    codeField_->setMaxCharCount(kLongestGiftCode);
    // The text starts 10 from the left edge, so taking 20 off the width leaves 10 free on the
    // right as well. A row 300 wide gives a text of up to 280.
    codeField_->setMaxWidth(row->width() - 20);
    codeField_->showCursor();
    frame_->add(smallPrint("active_desc", 18, 54).get()).at(40, h() - 120);
    // Opens the keyboard with the dialog, without a tap. It uses codeField_, so it has to stay
    // below the lines that create the field.
    openKeyboardCallBack();
}

void TipLayer::openKeyboardCallBack() {
    codeField_->attachKeyboard();
}

bool TipLayer::sendGiftCode() {
    // A copy, taken before clearGiftCode empties the field. Sending after clearing without it
    // would send nothing of what was typed.
    const std::string code = codeField_->text();
    clearGiftCode();
    GameTools::sendCodeToServer(code);
    return true;
}

void TipLayer::clearGiftCode() {
    codeField_->detachKeyboard();
    codeField_->setText("");
}

// The frame grows with the list, with 50 to spare. Five entries make a list of 500 in a frame of
// 550.
void TipLayer::buildMoreMenu() {
    const std::vector<MenuItem*> entries = moreMenuEntries();
    const float listHeight = kMenuStep * static_cast<float>(entries.size());
    shapeFrame(550, 50 + listHeight, kClose | kOrnaments);
    // Starts one step above the first entry, because the loop subtracts before it places. With
    // five entries y starts at (550 + 500 + 100) / 2 = 575 and the entries land at 475, 375, 275,
    // 175 and 75, centred on 275.
    float y = (h() + listHeight + kMenuStep) / 2;
    for (MenuItem* entry : entries) entry->setPosition(w() / 2, y -= kMenuStep);
    frame_->add(Menu::create(entries));
    if (global().isChannel({"pelora_dz"})) Interface::callPlatformFunction("showAd", "ad3");
}

void TipLayer::buildScreenShot() {
    setBackKeyEnabled(true);
    // The number is padded to two digits: map 3 reads fishBg_03.qzp. The low z puts the scenery
    // behind the frame.
    const std::string scenery = formatText("fishBg_%02d.qzp", global().curMap);
    GameTools::scaleFitOutScreen(add(art::kScenery.sprite(scenery), kZScenery).centered());

    constexpr float kFrameWidth = 720;
    // The frame takes the proportions of the screen. On a layer of 960 by 640 it is 720 by 480,
    // and the holder inside it 665 by 440.
    shapeFrame(kFrameWidth, kFrameWidth * height() / width(), kOrnaments);
    Node* holder = frame_->add(pictureHolder({w() - 55, h() - 40})).centered();
    // Null when the picture cannot be loaded. The dialog then shows the empty holder and its
    // buttons still work.
    if (Sprite* photo = Sprite::tryCreate(GameTools::getScreenShotImagePath())) {
        // Width and height are scaled apart, so the photo fills the holder up to a margin of 5 on
        // each side, at the price of a slight change in its proportions.
        holder->add(photo).centered().scale((holder->width() - 10) / photo->width(),
                                            (holder->height() - 10) / photo->height());
    }

    const float fit = GameTools::instance()->fitInScale;
    addButton(this, art::kCommon.button("gBack_up.png", "gBack_down.png", calls<&TipLayer::screenShotBackFunc>(this)))
        .anchor(0, 1)
        .at(5, height() - 5)
        .scale(fit);
    MenuItem* share = art::kShopLayout.button("button_free_up.png", "button_free_down.png",
                                              calls<&TipLayer::screenShotShareFunc>(this));
    share->add(art::kWords.sprite("share.png")).centered(-4, 4);
    // The button is built in either case and hidden where sharing is not allowed.
    addButton(this, share).anchor(1, 0).at(width() - 5, 5).scale(fit).visible(canShare());

    Interface::showMessage(dictText("tip_photo_saved", Interface::callPlatformFunction("getScreenShotPath")));
}

// The key takes the same way out as the button on the screen, sound included.
bool TipLayer::backPressed() {
    screenShotBackFunc();
    return true;
}

void TipLayer::screenShotBackFunc() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    // Leaves the whole scene, not just this layer, so the dialog has to stand in a scene that was
    // pushed for it.
    Director::instance()->popScene();
}

// Sends the path of the same file that buildScreenShot shows, along with the text that shareText
// picks for this channel.
void TipLayer::screenShotShareFunc() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    Interface::callPlatformFunction("openUmengShare",
                                    Interface::createInterfaceJson({{"messageInfo", shareText(TIDE7_DOWNLOAD_LINK)},
                                                                    {"imgPath", GameTools::getScreenShotImagePath()}}));
}

}  // namespace tide7
