// The board of the server's notices, a page for each.

#include "Scene/TipScene/TipLayer.h"
#include "Scene/TipScene/TipWidgets.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "util/GameMusic.h"

namespace tide7 {

using namespace tip;

namespace {

// Tells noticeShow to leave the touch priorities alone, as on the first page, which is built
// together with the dialog.
constexpr int kKeepPriority = -999;
constexpr Size kView{600, 390};
constexpr Color kTitleColor{153, 255, 0};

// Stacks the page from the bottom up, since its height is known only at the end. With a link
// button 60 high the content starts at 70; if that is 200 high, the title starts at 280. A hidden
// link button still keeps its space.
Node* noticePage(const NoticeDomain& notice, MenuItem* link) {
    Node* page = Node::create();
    addButton(page, link).anchor(0, 0).at(100, 0).visible(!notice.link.empty());
    float top = link->height();
    const std::initializer_list<Node*> upwards = {wrappedLabel(notice.content, 26, {580, 0}),
                                                  plainLabel(notice.title, 28, kTitleColor, 580),
                                                  noticePicture(notice, kView.width)};
    for (Node* part : upwards) {
        // A notice may come without a picture; the null is skipped and leaves no gap.
        if (part) top = page->add(part).anchor(0, 0).at(20, top + 10)->boundingBox().top();
    }
    page->setSize({kView.width, top});
    return page;
}

MenuItem* pageArrow(bool pointsRight, MenuCallback callback) {
    return arrowButton({"images/Common/"}, {"arrow_up.png", "arrow_down.png", "arrow_dis.png"}, pointsRight,
                       std::move(callback));
}

}  // namespace

const std::vector<NoticeDomain>& TipLayer::notices() const {
    return texts_.first == "menu" ? player().menuNotices : player().gameNotices;
}

// The signed size lets a negative index be compared correctly. The pointer leads into the current
// list, so use it at once and do not keep it.
const NoticeDomain* TipLayer::noticeAt(int index) const {
    return index >= 0 && index < std::ssize(notices()) ? &notices()[index] : nullptr;
}

void TipLayer::buildNoticeBoard() {
    shapeFrame(660, 450, kClose | kOrnaments);
    frame_->add(pictureHolder({605, 400})).centered();
    leftArrow_ =
        addButton(frame_, pageArrow(false, calls<&TipLayer::noticeLeftFunc>(this))).anchor(1, 0.5f).at(0, h() / 2);
    rightArrow_ =
        addButton(frame_, pageArrow(true, calls<&TipLayer::noticeRightFunc>(this))).anchor(0, 0.5f).at(w(), h() / 2);
    // An empty list gives -1 or 0 here. Neither finds a notice, so no page is shown and both
    // arrows end up disabled.
    noticeIndex_ = value_ == 1 ? static_cast<int>(notices().size()) - 1 : 0;
    noticeShow(noticeIndex_, kKeepPriority);
    updateNoticeArrowShow(noticeIndex_);
}

// An index outside the list leaves the page on screen untouched. Otherwise the old view is removed
// before its replacement is added.
void TipLayer::noticeShow(int index, int priority) {
    const NoticeDomain* notice = noticeAt(index);
    if (!notice) return;
    if (noticeView_) noticeView_->removeFromParent();
    MenuItem* link = longButton(art::kWords.sprite("link_detail.png"), calls<&TipLayer::noticeLinkFunc>(this));
    noticeView_ =
        frame_->add(ScrollView::create(kView, ScrollView::Direction::Vertical, noticePage(*notice, link))).at(20, 30);
    noticeView_->scrollToTop();
    if (priority == kKeepPriority) return;
    noticeView_->setTouchPriority(priority);
    // The link sits in a menu of its own inside the page, so raising the scroll view alone would
    // not raise it. Its parent exists only once noticePage has added it.
    static_cast<Menu*>(link->parent())->setTouchPriority(priority);
}

void TipLayer::turnNoticePage(int pages) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    // Checked before the index moves, so noticeIndex_ stays on the page that is shown even if the
    // list has become shorter.
    if (!noticeAt(noticeIndex_ + pages)) return;
    noticeIndex_ += pages;
    // The dialog raises only the controls that it opened with.
    noticeShow(noticeIndex_, touchPriority() - 1);
    updateNoticeArrowShow(noticeIndex_);
}

// An arrow works only if there is a notice on its side: on the first of three pages the left one
// is disabled and the right one enabled.
void TipLayer::updateNoticeArrowShow(int index) {
    leftArrow_->setEnabled(noticeAt(index - 1) != nullptr);
    rightArrow_->setEnabled(noticeAt(index + 1) != nullptr);
}

void TipLayer::noticeLinkFunc() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    // Looked up again at the press, because the list may have been replaced since the page was
    // drawn; if the index no longer fits, the press is only logged.
    const NoticeDomain* notice = noticeAt(noticeIndex_);
    if (!notice) return logInfo("noticeLinkFunc : notice page index is errorrrrrr!!");
    openNoticeLink(*notice);
}

}  // namespace tide7
