/*
 * Puts a login button and a quick-entry button where the start button was, and watches the shared
 * login status to undo this. buildGameBoxLogin sets up the menu and, if the host runs this
 * channel, a timer; gameBoxTick then sees the login and calls showLoggedIn.
 */
#include "Interface.h"
#include "Scene/MainMenuScene/MainMenuLayer.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "widgets/Ui.h"

// The game-box channel's login, which takes the start button's place until the host reports it.
namespace tide7 {
namespace {

constexpr Pictures kLogin = Pictures{"images/Scene/MainMenuScene/"}.localised();
// The continue button steps aside for the login's two.
constexpr float kContinueAside = 270;

bool isLoggedIn() {
    return Global::s_loginStatus == 1;
}

}  // namespace

void MainMenuLayer::buildGameBoxLogin() {
    // showLoggedIn tests loginMenu alone: the menu exists only if the layout's nodes passed this
    // check.
    if (!btn_start || !btn_continue || !logo || !my_Node || !startMenu) return;
    btn_start->setVisible(false);
    btn_continue->setX(kContinueAside);

    MenuItem* login =
        kLogin.button("login_up.png", "login_down.png", calls<&MainMenuLayer::btn_580LoginCallBack>(this));
    MenuItem* quick = kLogin.button("btn_quickEnter.png", calls<&MainMenuLayer::btn_quickEnterCallBack>(this));
    // Leaves a gap of 10: for heights of 100 and 60, the centre lies 90 below the login's.
    quick->setY(-(login->height() + quick->height()) / 2 - 10);
    const Sprite* text =
        login->add(kLogin.sprite(global().loginAwarded == 1 ? "text_loginaward.png" : "text_firstlogin.png"))
            .anchor(0.5f, 0)
            .at(login->width() / 2, login->height());
    Sprite* tip = login->add(kLogin.localised(false).sprite("tipBg.png")).centered().hidden();
    tip->add(plainLabel(dictText("tip_580Login"), 25, kWhite, tip->width() - 30)).centered();

    // Stacks downwards from the logo: a gap of 30, the text, then the login. With the logo at 500
    // and heights of 200, 40 and 100, y is 500 - 150 - 40 - 30 = 280.
    const float y = logo->y() - (logo->height() + login->height()) / 2 - text->height() - 30;
    loginMenu = my_Node->add(Menu::create(login, quick)).size(0, 0).at(startMenu->x(), y);
    GameTools::scaleFitInScreen_Child(loginMenu);

    if (isLoggedIn()) {
        showLoggedIn();
    } else if (Interface::callPlatformFunction("getChannel") == "580box") {
        constexpr float kFirstLook = 0.6f;
        run(delay(kFirstLook), [this] {
            schedule(&MainMenuLayer::gameBoxTick, 0.2f);
            // Looks at once, without waiting for the timer's first 0.2 seconds.
            gameBoxTick();
            autoLogin580();
        });
    }
}

// The timer keeps calling this after the login, so it sets fixed values and a repeat changes
// nothing.
void MainMenuLayer::showLoggedIn() {
    if (!loginMenu) return;
    btn_start->setVisible(true);
    btn_continue->setX(btn_start->x());
    loginMenu->setVisible(false);
}

void MainMenuLayer::gameBoxTick() {
    if (isLoggedIn()) {
        showLoggedIn();
    } else if (global().loginAwarded != 1) {
        offerNoticeBoard();
    }
}

// Called once, after the first look. A player without the login award has to press the button.
void MainMenuLayer::autoLogin580() {
    if (global().loginAwarded == 1 && Interface::isSwitchOn("isNetwork")) Interface::callPlatformFunction("doSdkLogin");
}

void MainMenuLayer::btn_580LoginCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    // The answer is not read here; gameBoxTick notices the login by its status.
    Interface::callPlatformFunction("doSdkLogin");
}

void MainMenuLayer::btn_quickEnterCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    LayoutBuilderUtil::replaceScene(LAYOUT_ID_MAP);
}

}  // namespace tide7
