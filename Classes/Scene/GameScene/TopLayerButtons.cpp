/*
 * Answers the HUD's buttons and arranges a few of them. The shop, the collection and the lottery
 * go through `pushScreen`, which covers the battle with a new scene and leaves the button disabled
 * until `TopLayer::onEnter` enables it again. Settings, tips, achievements and notices are laid
 * over the running HUD as children instead. While the siren game runs, the shop, the lottery, the
 * tip selection and cannon changes are refused.
 */
#include "Interface.h"
#include "Scene/GameScene/BgLayer.h"
#include "Scene/GameScene/GameLayer.h"
#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/SettingScene/SettingLayer.h"
#include "Scene/ShopScene/ShopLayer.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "objects/Cannon.h"
#include "widgets/EditDialog.h"

namespace tide7 {

using namespace hud;

namespace {

void showPauseAdverts() {
    constexpr int kPressesPerAdvert = 4;
    // The count is compared before it is raised. After the reset to 1, three presses see 1, 2 and
    // 3, and the fourth sees 4 and shows "ad2" again. "ad6" is asked for on every press.
    if (global().pauseAdCount++ >= kPressesPerAdvert) {
        Interface::callPlatformFunction("showAd", "ad2");
        global().pauseAdCount = 1;
    }
    Interface::callPlatformFunction("showAd", "ad6");
}

// The button stays disabled until the HUD is back, so that a second press opens nothing.
void pushScreen(MenuItem* button, MUSIC_EFT_ID sound, Node* screen) {
    button->setEnabled(false);
    GameMusic::playEffect(sound);
    Scene* scene = Scene::create();
    scene->addChild(screen);
    Director::instance()->pushScene(scene);
}

// The siren game's play coins must buy nothing.
void openShop(MenuItem* button, std::optional<ShopLayer::ShopCB_Page> page) {
    if (isSirenRunning()) return;
    auto* shop = LayoutBuilderUtil::createLayer<ShopLayer>(LAYOUT_ID_SHOP);
    // Leaves before `pushScreen` disables the button, so a shop that failed to load can be tried
    // again.
    if (!shop) return;
    shop->setComeFrom(ShopLayer::ComeFrom_Battle);
    // Without a page, as from the store button, the shop opens on its own default.
    if (page) shop->setShowPage(*page);
    pushScreen(button, MUSIC_EFT_ID_BTN_BUBBLE, shop);
}

}  // namespace

void TopLayer::buildNoticeButton() {
    noticeItem = MenuItem::createInvisible({headSprite->width() + 40, headSprite->height() + 20},
                                           calls<&TopLayer::btn_ShowNotice>(this));
    // Anchored at its lower left corner, so the extra 40 by 20 reaches out to the right and
    // upward, toward the badge.
    addButton(headSprite, noticeItem).anchor(0, 0);

    const std::size_t notices = player().gameNotices.size();
    logInfo("%lu", static_cast<unsigned long>(notices));
    const auto badge = headFrameSprite->add(kArt.sprite("notice_bg.png")).at(95, 90).visible(notices > 0);
    if (notices == 0) {
        badge->add(plainLabel("!", 16, kYellow)).centered();
    } else {
        badge->add(art::kNumbers.digits(toString(notices), "notice.png", {10, 14})).anchor(0.5f, 0.5f).centered(-1, 2);
    }
}

void TopLayer::arrangeChannelButtons() {
    if (global().isZhongDong) itemLottery->setVisible(false);
    if (global().channel != "20399") return;
    itemLottery->setVisible(false);
    // Takes the place of the hidden lottery button, while the store button moves left by its own
    // width: from 300 to 220 if it is 80 wide.
    btn_Achieve->setX(itemLottery->x());
    btn_store->setX(btn_store->x() - btn_store->width());
}

void TopLayer::btn_PauseCallBack() {
    if (global().channel == "pelora_dz") showPauseAdverts();
    if (!isTutorialOver()) TeachFlowManager::instance()->setIsTouchPause(true);
    // A dialog that is already open is not stacked a second time.
    if (childByTag(kTagSettingDialog)) return;

    GameLayer::isPauseFire = true;
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    auto* settings = LayoutBuilderUtil::createLayer<SettingLayer>(LAYOUT_ID_SETTING);
    if (!settings) return;
    settings->mode = SettingLayer::Mode_Battle;
    settings->setAboutOrBack();
    addChild(settings, kZDialog, kTagSettingDialog);
    // Set only once the dialog is really there; `backPressed` reads it to keep the back key from
    // opening another.
    global().battlePaused = true;
}

bool TopLayer::backPressed() {
    if (isTutorialOver() && !global().battlePaused) btn_PauseCallBack();
    // The answer is the same when the tutorial or a pause keeps the dialog shut.
    return true;
}

// Plays the switch's flash, unless the cannon is busy or is the siren game's.
bool TopLayer::beginCannonChange() {
    // Actions still running on the cannon mean an earlier change is not finished, so quick presses
    // are dropped and not queued.
    if (isSirenRunning() || cannon->actionCount() > 0) return false;
    cannon->weaponSwitch(bottomNode);
    return true;
}

void TopLayer::btn_AddCallBack() {
    if (!beginCannonChange()) return;
    cannon->add();
    // Reached only when the change went ahead, so a refused press does not count for the tutorial.
    TeachFlowManager::instance()->setIsChangeCannon(true);
}

void TopLayer::btn_SubCallBack() {
    if (beginCannonChange()) cannon->sub();
}

void TopLayer::btn_CoinCallBack() {
    openShop(btn_Coin, ShopLayer::ShopCB_Page_Coin);
}

void TopLayer::btn_DiamondCallBack() {
    openShop(btn_Diamond, ShopLayer::ShopCB_Page_Diamond);
}

void TopLayer::btn_storeCallBack() {
    openShop(btn_store, std::nullopt);
}

void TopLayer::itemCollectCallBack() {
    pushScreen(itemCollect, MUSIC_EFT_ID_BTN_NORMAL, LayoutBuilderUtil::createLayer(LAYOUT_ID_COLLECTION));
}

void TopLayer::itemLotteryCallBack() {
    if (isSirenRunning()) return;
    pushScreen(itemLottery, MUSIC_EFT_ID_BTN_NORMAL, LayoutBuilderUtil::createLayer(LAYOUT_ID_LOTTERY));
}

void TopLayer::btn_TipSelCallBack() {
    if (isSirenRunning()) return;
    GameLayer::isPauseFire = true;
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    addChild(LayoutBuilderUtil::createLayer(LAYOUT_ID_TIP_SELECT), kZSelection);
}

void TopLayer::btn_AchieveCallBack() {
    addChild(LayoutBuilderUtil::createLayer(LAYOUT_ID_ACHIEVEMENT));
}

void TopLayer::btn_ShowNotice() {
    GameLayer::isPauseFire = true;
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    addChild(LayoutBuilderUtil::createLayer(LAYOUT_ID_NOTICE));
}

void TopLayer::btn_CameraCallBack() {
    if (isCameraBusy) return;
    GameMusic::playEffect(MUSIC_EFT_ID_CAMERA);
    // Stays set until `onEnter` clears it, so further presses during the flash and the picture do
    // nothing.
    isCameraBusy = true;
    setFill(kWhite);
    run(fadeOut(0.15f));
    // The flash takes 0.15 seconds to fade, so at 0.2 it is over before the picture is taken.
    scheduleOnce(&TopLayer::cameraFunc, 0.2f);
}

void TopLayer::cameraFunc() {
    // Makes sure no trace of the white fill gets into the picture.
    setOpacity(0);
    global().replaceScreenShotScene({GameTools::getBgLayer(), GameTools::getGameLayer(), this});
}

void TopLayer::openEditDialog() {
    constexpr int kZEditDialog = 10000;
    // The HUD holds a strong reference, so the dialog outlives its removal from `headNode` and the
    // same one is used next time.
    if (!editDialog) editDialog = EditDialog::create();
    headNode->add(editDialog.get(), kZEditDialog).at(100, -400);
}

}  // namespace tide7
