/*
 * Runs the settings dialog, which in a battle is also the pause dialog. Binding the layout
 * connects the switches and buttons, and loading it shows the player's stored values. A switch
 * then changes the player's field, redraws itself and saves the row at once, so closing has
 * nothing left to store. Both ways out go through `leave`, which locks the dialog, plays the exit
 * and calls the last step afterwards. The touch priority lent to a task tip is static, shared by
 * the dialogs, and guarded by one global flag.
 */
#include "Scene/SettingScene/SettingLayer.h"

#include "Scene/GameScene/SmallGame.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "util/AdSlot.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"

namespace tide7 {
namespace {

constexpr AdSlot kAdSlot{"ad6"};
constexpr int kOpeningsPerAdvert = 3;
constexpr const char* kExitTimeline = "Exit Timeline";
// From the start of the exit until the dialog goes. The animation is over sooner.
constexpr float kExitSeconds = 1.1f;

// Clearing the flag and testing its old value in one step makes a second call harmless: a priority
// p raised to p + 25 returns to p once, whether the code button or the destructor comes first.
void giveBackTaskTipPriority() {
    if (std::exchange(global().activeCodeShown, false))
        DialogLayer::touchProperty -= SettingLayer::kTaskTipPriorityShift;
}

void pushScreen(LAYOUT_ID id) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    Director::instance()->pushScene(LayoutBuilderUtil::createScene(id));
}

}  // namespace

// A second tip while the flag is set adds nothing, so that a single return is enough.
void SettingLayer::lendPriorityToTaskTip() {
    if (!std::exchange(global().activeCodeShown, true)) DialogLayer::touchProperty += kTaskTipPriorityShift;
}

// Covers the ways out that never reach a button, such as the whole scene being replaced. The shift
// would otherwise outlive the dialog.
SettingLayer::~SettingLayer() {
    giveBackTaskTipPriority();
}

// The knob slides between x 16 for off and 169.3 for on. Either part may be absent from the
// layout.
void SettingLayer::Switch::show(bool on) const {
    if (litTrack) litTrack->setVisible(on);
    if (knob) knob->setPosition(on ? 169.3f : 16, 19);
}

// `setting` refers to the player's own field, so callers can read the new value from there as soon
// as this returns.
void SettingLayer::Switch::toggle(bool& setting, DB_ID row) const {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    setting = !setting;
    show(setting);
    DBTools::saveToDB(row, setting);
}

void SettingLayer::bindLayout(Layout& layout) {
    layout.member("my_Node", my_Node);
    layout.member("settingMask", settingMask);
    layout.member("settingBg", settingBg);
    layout.member("settingMenu", settingMenu);
    layout.member("musicMenu", music.knob);
    layout.member("soundMenu", sound.knob);
    layout.member("effectMenu", effect.knob);
    layout.member("music_bg", music.litTrack);
    layout.member("sound_bg", sound.litTrack);
    layout.member("effect_bg", effect.litTrack);
    layout.member("btn_ActiveCode", btn_ActiveCode);
    layout.member("text_Active", text_Active);
    layout.member("btn_Help", btn_Help);
    layout.member("btn_BackMenu", btn_BackMenu);
    layout.member("text_BackMenu", text_BackMenu);
    layout.member("btn_Feedback", btn_Feedback);
    layout.member("text_About", text_About);
    layout.button(calls<&SettingLayer::btn_ActiveCodeCallBacks>(this));
    layout.button(calls<&SettingLayer::btn_FeedbackCallBack>(this));
    layout.button(calls<&SettingLayer::btn_HelpCallBack>(this));
    layout.button(calls<&SettingLayer::btn_BackCallBack>(this));
    layout.button(calls<&SettingLayer::btn_BackMenuCallBack>(this));
    layout.button(calls<&SettingLayer::btn_musicCallBack>(this));
    layout.button(calls<&SettingLayer::btn_soundCallBack>(this));
    layout.button(calls<&SettingLayer::btn_effectCallBack>(this));
}

void SettingLayer::layoutLoaded() {
    setBackKeyEnabled(true);
    GameTools::scaleFullScreen(settingMask);
    GameTools::scaleFitInScreen_Child(my_Node);
    if (text_About) text_About->removeFromParent();
    if (btn_Feedback) btn_Feedback->removeFromParent();

    // Decided before `setAboutOrBack` runs, because centring the row counts the buttons visible at
    // that moment.
    const bool takesCodes = player().showActiveCode == 1 && global().canNetLogic;
    place(btn_ActiveCode.get()).visible(takesCodes);
    place(text_Active.get()).visible(takesCodes);

    music.show(player().musicOn);
    sound.show(player().soundOn);
    effect.show(player().effectOn);
}

// An unset mode leaves the layout as it was loaded, with the row not centred.
void SettingLayer::setAboutOrBack() {
    if (mode != Mode_MainMenu && mode != Mode_Battle) return;
    const bool inBattle = mode == Mode_Battle;
    if (btn_BackMenu) {
        btn_BackMenu->setVisible(inBattle);
        btn_BackMenu->setEnabled(inBattle);
    }
    place(text_BackMenu.get()).visible(inBattle);
    centerButtonRow();
}

void SettingLayer::centerButtonRow() {
    if (!btn_Help || !settingMenu) return;
    std::vector<MenuItem*> row{btn_ActiveCode, btn_Help, btn_BackMenu};
    std::erase_if(row, [](const MenuItem* button) { return !button || !button->isVisible(); });
    const float pitch = btn_Help->width() + 12;
    // With a help button 88 wide the pitch is 100. Around a centre of 300, three buttons stand at
    // 200, 300 and 400, and two at 250 and 350.
    float x = settingMenu->center().x - pitch * static_cast<float>(row.size() - 1) / 2;
    for (MenuItem* button : row) button->setX(std::exchange(x, x + pitch));
}

void SettingLayer::onEnter() {
    DialogLayer::onEnter();
    // The count is global and outlives the dialog: openings one and two return here, the third
    // shows the advert and starts again from zero. It also grows while adverts are off, so the
    // first opening after they are turned on may show one immediately.
    if (++global().settingFlag < kOpeningsPerAdvert || !global().adsOn) return;
    global().settingFlag = 0;
    Interface::callPlatformFunction("showAd");
}

void SettingLayer::onExit() {
    kAdSlot.hide();
    DialogLayer::onExit();
}

void SettingLayer::btn_musicCallBack() {
    music.toggle(player().musicOn, DB_ID_MUSIC_ON);
    // The field already holds the new value. Switching on starts the remembered track through
    // `playBackgroundMusic` instead of resuming the paused one.
    if (!player().musicOn) {
        audio::pauseMusic();
    } else if (player().bgMusicId != GameData::kNoMusic) {
        GameMusic::playBackgroundMusic(static_cast<MUSIC_BG_ID>(player().bgMusicId));
    }
}

void SettingLayer::btn_soundCallBack() {
    sound.toggle(player().soundOn, DB_ID_SOUND_ON);
}

void SettingLayer::btn_effectCallBack() {
    effect.toggle(player().effectOn, DB_ID_EFFECT_ON);
    // Effects on means 32 bits per pixel, off means 16, which halves the memory of a texture.
    Texture::setDefaultFormat(player().effectOn ? PixelFormat::Rgba8888 : PixelFormat::Rgba4444);
}

void SettingLayer::btn_ActiveCodeCallBacks() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    giveBackTaskTipPriority();
    // Added to the parent, the code dialog is a sibling and does not disappear with the settings.
    parent()->addChild(TipLayer::createLayer(TIP_TYPE_ACTIVE_CODE), TipLayer::kZ);
}

void SettingLayer::btn_HelpCallBack() {
    pushScreen(LAYOUT_ID_HELP);
}

void SettingLayer::btn_FeedbackCallBack() {
    pushScreen(LAYOUT_ID_ABOUT);
}

bool SettingLayer::backPressed() {
    // Out of sight, it leaves the key to the screen.
    if (!isTouchEnabled()) return false;
    // Swallows further presses during the exit, which would schedule the last step again.
    if (leaving) return true;
    // Where the layout has lost the way back to the menu, the battle would have no way out: the key takes it.
    if (mode == Mode_Battle && !btn_BackMenu) {
        btn_BackMenuCallBack();
    } else {
        btn_BackCallBack();
    }
    return true;
}

void SettingLayer::btn_BackCallBack() {
    // The pause is lifted at once, without waiting for the animation. If that lasts 0.5 seconds,
    // the dialog stops taking touches at 0.5 and is removed at 1.1.
    global().battlePaused = false;
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    leave(&SettingLayer::closeSelf);
    // Once the exit has taken the dialog out of sight, the screen has its touches back, and the pause button, which
    // looks for the tag, may open the settings again.
    run(fadeTo(animationManager->duration(kExitTimeline), 0), [this] {
        setTouchEnabled(false);
        setTag(kNoTag);
    });
}

void SettingLayer::btn_BackMenuCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    TopLayer* hud = global().topLayer;
    // The siren mode is ended while the HUD still exists, before the scene is replaced.
    if (hud && SmallGame::instance()->getGameMode() == GameMode_Siren) hud->endSiren();
    leave(&SettingLayer::backToMenu);
}

void SettingLayer::leave(TimerCallback last) {
    leaving = true;
    if (settingMenu) settingMenu->setEnabled(false);
    animationManager->play(kExitTimeline);
    scheduleOnce(last, kExitSeconds);
}

void SettingLayer::closeSelf() {
    // This may release the last reference to the dialog, so nothing may follow it.
    removeFromParent();
}

void SettingLayer::backToMenu() {
    // Saving comes first, as the battle's scene is about to be replaced.
    global().saveGame();
    LayoutBuilderUtil::replaceScene(LAYOUT_ID_MAIN_MENU);
}

}  // namespace tide7
