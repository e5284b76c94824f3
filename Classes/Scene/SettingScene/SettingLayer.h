#pragma once

#include "util/DbId.h"
#include "util/LayoutBuilderUtil.h"
#include "widgets/DialogLayer.h"

namespace tide7 {

class Menu;

// The settings, and the battle's pause dialog. Its opener sets `mode` and then calls `setAboutOrBack`.
class SettingLayer : public LayoutScreen<SettingLayer, DialogLayer> {
public:
    enum Mode : int { Mode_Unset = -1, Mode_MainMenu = 0, Mode_Battle = 1 };

    // How far a task tip shifts the dialogs' touch priority while the settings are open.
    static constexpr int kTaskTipPriorityShift = 25;
    // A task tip opened over the settings shifts it once; the settings shift it back when they close.
    static void lendPriorityToTaskTip();

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool backPressed() override;

    void setAboutOrBack();

    void btn_musicCallBack();
    void btn_soundCallBack();
    void btn_effectCallBack();
    void btn_ActiveCodeCallBacks();
    void btn_HelpCallBack();
    void btn_FeedbackCallBack();
    void btn_BackCallBack();
    void btn_BackMenuCallBack();
    void closeSelf();
    void backToMenu();

    Mode mode = Mode_Unset;

protected:
    ~SettingLayer() override;

private:
    struct Switch {
        void show(bool on) const;
        void toggle(bool& setting, DB_ID row) const;

        WeakPtr<Menu> knob;
        WeakPtr<Node> litTrack;
    };

    // Closes the gaps that hidden buttons leave.
    void centerButtonRow();
    // Plays the exit animation, and then does `last`.
    void leave(TimerCallback last);

    WeakPtr<Node> my_Node, settingMask, settingBg;
    WeakPtr<Menu> settingMenu;
    WeakPtr<MenuItem> btn_ActiveCode, btn_Help, btn_BackMenu, btn_Feedback;
    WeakPtr<Node> text_Active, text_BackMenu, text_About;
    Switch music, sound, effect;
    // Once the exit has begun, the buttons and the back key do nothing more.
    bool leaving = false;
};

}  // namespace tide7
