#pragma once

#include <vector>

#include "util/LayoutBuilderUtil.h"
#include "widgets/Ui.h"

namespace tide7 {

class NineSlice;
class ScrollView;

// The screen on which the player picks the ground's fish kinds from a strip of bubbles, before a battle.
class FishSelectLayer : public LayoutScreen<FishSelectLayer> {
public:
    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool backPressed() override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& /*touch*/) override { isDragging = false; }

private:
    void btn_BackCallBack();
    void btn_EnterCallBack();
    void btn_cameraCallBack();

    void buildStrip();
    void addBubble(int kind, int position);
    void buildInfoPanel();
    void tapBubble(int kind);
    void highlight(int kind);
    void showChoice();

    WeakPtr<Sprite> FishSelectBg, titleSprite, enterWord, slash;
    WeakPtr<Node> bg, bottomNode, numNode;
    WeakPtr<NineSlice> infoSprite;
    WeakPtr<MenuItem> btn_Back, btn_camera;

    WeakPtr<ScrollView> scrollView;
    WeakPtr<Layer> container;
    // In the strip's order. A bubble's tag is its kind.
    std::vector<RefPtr<Sprite>> bubbles;
    WeakPtr<Label> titleLabel, descLabel;
    WeakPtr<DigitLabel> countLabel, targetLabel;

    int highlightKind = 1;
    int activeCount = 0;
    Point touchBegin;
    bool isDragging = false;
    // The camera has been used since the screen last entered.
    bool isShooting = false;
};

}  // namespace tide7
