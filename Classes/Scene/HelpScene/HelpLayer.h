#pragma once

#include <array>

#include "util/LayoutBuilderUtil.h"

namespace tide7 {

class ScrollView;

// Seven pages that teach the game, side by side. A drag snaps to a page when the finger lifts.
class HelpLayer : public LayoutScreen<HelpLayer> {
public:
    static constexpr int kPages = 7;

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& /*touch*/) override { return true; }
    void touchEnded(const Touch& touch) override;
    bool backPressed() override;

    void showPagePoint(int shown);
    void btn_backCallBack();
    void btn_skipCallBack() {}

    // The page at which a drag of `dragged` points comes to rest, when it has left the content at `offset`.
    static int pageAfterDrag(float offset, float dragged, float pageWidth);

private:
    void buildPages();

    WeakPtr<Node> bg, bgNode, scrollNode, pointNode;
    WeakPtr<MenuItem> btn_back, btn_skip;
    std::array<WeakPtr<Node>, kPages> points;
    WeakPtr<ScrollView> scrollView;
};

}  // namespace tide7
