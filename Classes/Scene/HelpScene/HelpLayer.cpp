/*
 * Builds a strip of seven help pages inside a horizontal scroll view and a row of dots that marks
 * the page in view. The scroll view moves the strip under the finger; when the finger lifts,
 * touchEnded stops the glide, asks pageAfterDrag for the page to rest on, scrolls there and moves
 * the dot. Leaving goes through btn_backCallBack, from the button or the back key.
 */
#include "Scene/HelpScene/HelpLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "util/AdSlot.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr AdSlot kAdSlot{"ad9"};
// Just behind the scroll view, which follows the finger until it lifts.
constexpr int kTouchPriority = 1;

}  // namespace

void HelpLayer::bindLayout(Layout& layout) {
    layout.member("bg", bg);
    layout.member("bgNode", bgNode);
    layout.member("scrollNode", scrollNode);
    layout.member("pointNode", pointNode);
    // The layout counts its dots from 1, the array from 0: "point1" is points[0].
    for (int page = 0; page < kPages; ++page) layout.member(format("point%d", page + 1), points[page]);
    layout.member("btn_back", btn_back);
    layout.member("btn_skip", btn_skip);
    layout.button(calls<&HelpLayer::btn_backCallBack>(this));
    layout.button(calls<&HelpLayer::btn_skipCallBack>(this));
}

void HelpLayer::layoutLoaded() {
    setBackKeyEnabled(true);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    GameTools::scaleFullScreen(bgNode);
    for (Node* node : std::initializer_list<Node*>{btn_back, btn_skip, pointNode})
        GameTools::scaleFitInScreen_Child(node);

    if (btn_skip) {
        btn_skip->add(art::kWords.sprite("skip.png")).centered();
        btn_skip->setVisible(false);
    }
    showPagePoint(0);
    buildPages();
}

void HelpLayer::buildPages() {
    constexpr int kPagesOnFirstGround = 5;
    // Where the layout has lost the pages' place, they take the screen.
    Node* holder = scrollNode ? scrollNode.get() : this;
    const Size view = holder->size();
    Node* pages = Node::create({view.width * kPages, view.height});
    scrollView = holder->add(ScrollView::create(view, ScrollView::Direction::Horizontal, pages));

    // Pages 0 to 4 have the first ground, pages 5 and 6 the second. The ground is added before the
    // help picture, so the picture lies over it.
    for (int page = 0; page < kPages; ++page) {
        const char* ground = page < kPagesOnFirstGround ? "fishBg_02.qzp" : "fishBg_01.qzp";
        for (Sprite* sheet : {art::kScenery.sprite(ground),
                              Pictures{"images/Scene/HelpScene/"}.localised().sprite(format("help_%d.png", page))}) {
            // Width and height are stretched separately, so both sheets fill the page exactly.
            // With a view 800 wide, page 3 begins at x = 2400.
            pages->add(sheet)
                .scale(view.width / sheet->width(), view.height / sheet->height())
                .anchor(0, 0.5f)
                .at(page * view.width, view.height / 2);
        }
    }
}

void HelpLayer::onEnter() {
    kAdSlot.show();
    global().currentLayer = this;
    Layer::onEnter();
}

void HelpLayer::onExit() {
    kAdSlot.hide();
    Layer::onExit();
    TextureCache::instance()->removeUnused();
}

int HelpLayer::pageAfterDrag(float offset, float dragged, float pageWidth) {
    // How far into the next page the view must reach to rest there: going on is easy, going back is not.
    const int reach = dragged < 0 ? 20 : 700;
    // The content moves left as the pages go on, so its offset is negative. With a width of 800,
    // going on to offset -830 gives 830 / 800 = 1 and a rest of 30 > 20, so page 2. Going back
    // from page 2 to -1550 leaves 750 > 700 and stays on page 2, while -1450 leaves 650 and rests
    // on page 1. The clamp catches a pull beyond either end. `pageWidth` must be at least 1, as it
    // divides.
    const int scrolled = -static_cast<int>(offset);
    const int width = static_cast<int>(pageWidth);
    return std::clamp(scrolled / width + (scrolled % width > reach ? 1 : 0), 0, kPages - 1);
}

void HelpLayer::touchEnded(const Touch& touch) {
    scrollView->stopDeceleration();
    const float dragged = touch.location.x - touch.start.x;
    // Only sideways movement counts; a tap changes neither page nor dot.
    if (dragged == 0) return;
    const int page = pageAfterDrag(scrollView->contentOffset().x, dragged, scrollView->width());
    scrollView->scrollTo({-page * scrollView->width(), 0}, 0.2f);
    showPagePoint(page);
}

void HelpLayer::showPagePoint(int shown) {
    if (shown < 0 || shown >= kPages) return;
    for (int page = 0; page < kPages; ++page) place(points[page].get()).visible(page == shown);
}

void HelpLayer::btn_backCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    Director::instance()->popScene();
}

bool HelpLayer::backPressed() {
    btn_backCallBack();
    return true;
}

}  // namespace tide7
