/*
 * Drives the game through launch, the background and the return from it. Launch sets up QZPUtil
 * before the first scene is chosen and run. The two later handlers mirror each other: what one
 * pauses, the other resumes, and the reminder that one sets, the other clears.
 */
#include "AppDelegate.h"

#include "Interface.h"
#include "Scene/GameScene/GameLayer.h"
#include "Scene/LoadingScene/LoadingLayer.h"
#include "Scene/SplashScene/OpenLogoLayer.h"
#include "Scene/SplashScene/RavelLoadingLayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "util/ConnectUtil.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/QZPUtil.h"

namespace tide7 {
namespace {

constexpr int kClearReminder = 0;
constexpr int kSetReminder = 1;

// The channel is tested first, so the switch is asked of the host only on other channels.
Scene* firstScene() {
    if (global().channel == "47316g") return OpenLogoLayer::scene();
    return Interface::isSwitchOn("isVQPlatformOpen") ? RavelLoadingLayer::scene() : LoadingLayer::scene();
}

}  // namespace

bool AppDelegate::didFinishLaunching() {
    QZPUtil::s_uEncryptedQZPKeyParts = {TIDE7_PACKAGE_KEY};
    QZPUtil::install();
    ConnectUtil::postSysAddTime(kClearReminder);
    Director::instance()->runScene(firstScene());
    return true;
}

void AppDelegate::didEnterBackground() {
    Director::instance()->stopAnimation();
    logInfo("----------------- game pause!");
    ConnectUtil::instance()->sendActionLogMsg(actionLogDomain::Action_Type_Exit, true);
    ConnectUtil::postSysAddTime(kSetReminder);
    // The exit log goes out above, before these totals return to zero, and the save below already
    // holds the zeros.
    player().foregroundCoinsSpent = 0;
    player().foregroundCoinsWon = 0;
    // In the background the process may be killed without another word.
    global().saveBeforeLeaving();
    Director::instance()->pause();
    audio::pauseMusic();
    audio::pauseAllEffects();
}

void AppDelegate::willEnterForeground() {
    Global& state = global();
    Director::instance()->startAnimation();
    logInfo("------------------ game resume!");
    ConnectUtil::postSysAddTime(kClearReminder);
    state.resumeTime = wallclock::seconds();
    // The hold on firing is set before the director resumes, and only when a game scene was left
    // running.
    if (state.getIsRunningGameScene() && state.getRunningScene()) GameLayer::isPauseFire = true;
    Director::instance()->resume();
    // Pausing was unconditional, but resuming follows the player's settings, so sound that was
    // switched off stays off.
    if (player().musicOn) audio::resumeMusic();
    if (player().soundOn) audio::resumeAllEffects();
    ConnectUtil::instance()->requestServerTime();
    if (state.adsOn && state.isChannel({"pelora_dz", "pelora", "marovin", "pendovx"})) {
        Interface::callPlatformFunction("showAd");
    }
}

}  // namespace tide7
