#pragma once

#include <string>

#include "util/LayoutBuilderUtil.h"
#include "widgets/DialogLayer.h"

namespace tide7 {

class Label;

// The battle's tasks dialog: the timed task on one tab, today's tasks on the other.
class TaskTotalLayer : public LayoutScreen<TaskTotalLayer, DialogLayer> {
public:
    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;

    // Takes the award code, and "ingProp", "ingNoProp", "complete" or "waiting".
    void initNormalTaskPage(int code, const std::string& key);
    void initDailyTaskPage(bool visible);
    static int taskGetDoubleAwardDiamondCount(int type, int count);

    void mf_closeCallBack() { removeFromParent(); }
    bool backPressed() override;
    void mf_normalTaskCallBack() { showTab(Tab::Normal); }
    void mf_dailyTaskCallBack() { showTab(Tab::Daily); }
    void mf_getAwardedCallBack(MenuItem* sender);
    void mf_updateCoinAndDiamond();
    void mf_refreshTaskTime();

private:
    enum class Tab { Normal, Daily };

    void showTab(Tab tab);
    void addCountdown();

    WeakPtr<Node> bgNode, adaptNode, contentNode, coinBG, diamondBG;
    // The pages' holder, or the dialog itself where the layout has lost it.
    Node* content() { return contentNode ? contentNode.get() : this; }
    WeakPtr<MenuItem> btn_close, btn_normalTask, btn_dailyTask;

    WeakPtr<Node> normalTaskPage, dailyTaskView;
    WeakPtr<Label> waitTimeLabel, coinLabel, diamondLabel;
};

}  // namespace tide7
