#pragma once

#include <map>

#include "util/GameTypes.h"
#include "util/LayoutBuilderUtil.h"
#include "util/MessageQueue.h"

namespace tide7 {

class Label;
class LunpanNode;

enum class SpinMode { Normal = 0, Double = 1, Free = 2 };

// The screen of the prize wheel: the wheel, its rules and the player's counters. It pays each finished spin.
class LotteryLayer : public LayoutScreen<LotteryLayer> {
public:
    static inline MessageQueue* const msgQueue = queues::lottery;
    static inline SpinMode s_selDiamondType = SpinMode::Normal;

    LotteryLayer();

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool backPressed() override;

    void btn_BackCallBack();
    void btn_cameraCallBack() {}
    // The double toggle.
    void selFunc();

    // Redraws the counters of coins, diamonds and props from the player's record.
    void updateCoinAndDiamondAndProp();
    // Lets a gain or a loss rise from the counter of that kind, if there is one.
    void addNumAnimation(AwardType kind, int amount);
    // Hides the controls until the wheel has stopped.
    void spinStarted();

private:
    struct Counter {
        WeakPtr<Node> box;
        WeakPtr<Label> number;
    };

    void buildDoubleToggle();
    void buildRules();
    void handleMsg();
    // These take turns, so that each spin is paid once: one waits for its end, the other for the next one.
    void checkLunpan();
    void checkLunpanComplete();
    void showAward(int multiple);

    WeakPtr<Node> LotteryBg, infoNode, title_ribbon, btn_Back, btn_camera, numNode;
    // Those two, or the screen itself where the layout has lost them, so that the wheel can still be turned.
    Node* backdrop() { return LotteryBg ? LotteryBg.get() : this; }
    Node* info() { return infoNode ? infoNode.get() : this; }
    std::map<AwardType, Counter> counters;
    WeakPtr<LunpanNode> lunpanNode;
    WeakPtr<Node> doubleMenu, tickSprite, awardInfoNode;
};

}  // namespace tide7
