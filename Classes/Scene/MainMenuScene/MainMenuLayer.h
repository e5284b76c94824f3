#pragma once

#include <vector>

#include "util/LayoutBuilderUtil.h"
#include "util/MessageQueue.h"

namespace tide7 {

class Label;
class Menu;
class ParticleSystem;
class RippleSprite;
class Sprite;

// The title screen: the balances over rippling water and passing fish, the ways into the game, and what is
// offered to a player who arrives.
class MainMenuLayer : public LayoutScreen<MainMenuLayer> {
public:
    static inline MessageQueue* const msgQueue = queues::mainMenu;
    // The groups of passing fish that have not had their turn.
    static inline std::vector<int> s_arrList;

    MainMenuLayer();

    // The picture of an edition that has a logo of its own on every screen; null for the others.
    static const char* editionLogo();

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    bool backPressed() override;

    void btn_startCallBack();
    void btn_continueCallBack();
    void btn_settingCallBack();
    void btn_achieveCallBack();
    void btn_weiboCallBack();
    void btn_coinCallBack();
    void btn_diamondCallBack();
    void btn_serviceCallBack();
    void btn_quickEnterCallBack();
    void btn_580LoginCallBack();

    void showBalances();
    void handleMsg();
    void dailyAward();
    void updateRipple();
    void addFishFunc();

private:
    void showEditionLogo();
    void buildSea();
    void buildServiceButton();
    void buildAchieveBadge();

    // What greets the player.
    void offerVersionReward();
    void offerNoticeBoard();
    void offerEntryGift();
    void offerCoins();

    // The game-box channel asks for its platform's login first.
    void buildGameBoxLogin();
    void showLoggedIn();
    void gameBoxTick();
    void autoLogin580();

    WeakPtr<Sprite> logo;
    WeakPtr<Node> my_NodeDown, my_Node, coinNode;
    WeakPtr<Menu> startMenu, settingMenu, weiboMenu, coinMenu;
    WeakPtr<MenuItem> btn_start, btn_continue, btn_weibo, btn_Achieve;
    WeakPtr<ParticleSystem> particle_Right, particle_Left, particle_Middle;
    WeakPtr<Label> label_coin, label_diamond;

    WeakPtr<RippleSprite> ripple;
    WeakPtr<Node> fishNode;
    WeakPtr<Node> achieveBadge;
    WeakPtr<Menu> loginMenu;
};

}  // namespace tide7
