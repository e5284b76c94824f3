#pragma once

#include "util/LayoutBuilderUtil.h"
#include "widgets/DialogLayer.h"

namespace tide7 {

class Label;
class ScrollView;
struct AchieveDomain;

// The dialog that lists one achievement of each kind, and pays the diamonds of those that are completed.
class AchievementLayer : public LayoutScreen<AchievementLayer, DialogLayer> {
public:
    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    void onEnter() override;
    bool backPressed() override;

    void btn_closeCallBack();
    // The button's tag is the achievement's id.
    void btn_getRewardCallBack(MenuItem* button);

private:
    void initVAchieveView();
    Node* createEntry(const AchieveDomain& achievement);
    void addClaimButton(Node* entry, int id);

    WeakPtr<Node> bgNode, adaptNode;
    WeakPtr<ScrollView> selScrollView;
    WeakPtr<Label> achievePointNum;
};

}  // namespace tide7
