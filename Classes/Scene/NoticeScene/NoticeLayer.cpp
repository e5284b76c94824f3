/*
 * Shows a dialog with two tabs, one for announcements and the choice of portrait, the other for
 * daily tasks. `layoutLoaded` builds both pages once, and `showTab` then switches between them by
 * visibility alone. The arrows replace the announcement page through `showNotice`, and claiming a
 * reward replaces the task list. A ticked portrait stays a mere choice in `headChoice` until the
 * change button stores it and closes the dialog.
 */
#include "Scene/NoticeScene/NoticeLayer.h"

#include "Scene/GameScene/TopLayer.h"
#include "Scene/TaskScene/DailyTaskList.h"
#include "Scene/TaskScene/DailyTaskManager.h"
#include "Scene/TipScene/TipWidgets.h"
#include "engine/ui/ScrollView.h"
#include "util/AdSlot.h"
#include "util/DBTools.h"
#include "util/GameTools.h"

namespace tide7 {
namespace {

constexpr AdSlot kAdSlot{"ad11"};
constexpr int kTagTick = 10;
constexpr float kGap = 10;

void setTabLook(MenuItem* tab, const std::string& word, bool chosen) {
    // The picture's name is put together from word and state: "noticeWord" becomes
    // "noticeWordDown.png" when chosen and "noticeWordUp.png" otherwise.
    if (tab) dressTab(tab, chosen, NoticeLayer::pictures.localised().sprite(word + (chosen ? "Down.png" : "Up.png")));
}

MenuItem* pageArrow(bool pointsRight, MenuCallback callback) {
    return tip::arrowButton(NoticeLayer::pictures, {"arrowUp.png", "arrowDown.png", "arrowDisable.png"}, pointsRight,
                            std::move(callback));
}

MenuItem* checkBox(MenuCallback callback) {
    MenuItem* box = art::kSelection.scalingButton("checkbox.png", 0.9f, std::move(callback));
    // `chooseHead` looks the tick up by this tag to show or hide it.
    box->add(art::kMarks.sprite("tick_select.png")).centered().tag(kTagTick);
    return box;
}

}  // namespace

void NoticeLayer::bindLayout(Layout& layout) {
    layout.member("bgNode", bgNode);
    layout.member("adaptNode", adaptNode);
    layout.member("contentNode", contentNode);
    layout.member("headBox", headBox);
    layout.member("goldBox", goldBox);
    layout.member("btn_close", btn_close);
    layout.member("btn_notice", btn_notice);
    layout.member("btn_task", btn_task);
    layout.button("btn_closeCallBack", calls<&NoticeLayer::mf_closeCallBack>(this));
    layout.button("btn_noticeCallBack", calls<&NoticeLayer::mf_noticeCallBack>(this));
    layout.button("btn_taskCallBack", calls<&NoticeLayer::mf_dailyTaskCallBack>(this));
}

void NoticeLayer::layoutLoaded() {
    setBackKeyEnabled(true);
    GameTools::scaleFullScreen(bgNode);
    GameTools::scaleFitInScreen_Child(adaptNode);
    // The arrows must exist before the first page, since `showNotice` enables or hides them.
    // Likewise `showTab` comes last, because it uses the task list without testing for it.
    showChangeNoticeMenu();
    initNoticePage();
    initDailyTaskPage(false);
    showTab(Tab::Notices);
}

void NoticeLayer::onEnter() {
    kAdSlot.show();
    DialogLayer::onEnter();
}

void NoticeLayer::onExit() {
    kAdSlot.hide();
    DialogLayer::onExit();
}

void NoticeLayer::mf_closeCallBack() {
    removeFromParent();
}

bool NoticeLayer::backPressed() {
    mf_closeCallBack();
    return true;
}

void NoticeLayer::showTab(Tab tab) {
    const bool notices = tab == Tab::Notices;
    setTabLook(btn_notice, "noticeWord", notices);
    setTabLook(btn_task, "dailyTaskWord", !notices);
    if (noticeScrollView) noticeScrollView->setVisible(notices);
    if (noNoticeLabel) noNoticeLabel->setVisible(notices);
    // The arrows need a page to turn, so they stay hidden on the notice tab too when there is no
    // announcement.
    noticeArrowMenu->setVisible(notices && noticeScrollView);
    place(headBox.get()).visible(notices);
    dailyScrollView->setVisible(!notices);
    place(goldBox.get()).visible(!notices);
}

void NoticeLayer::initDailyTaskPage(bool visible) {
    const std::string word = art::kAchievements.localised().path("text_getReward.png");
    const MenuCallback claim = calls<&NoticeLayer::mf_getAwardedCallBack>(this);
    dailyScrollView = content()->add(createDailyTaskList(word, claim)).visible(visible);
}

void NoticeLayer::mf_getAwardedCallBack(MenuItem* sender) {
    // The tag names the task, and is read before the old list is taken away. The new list is built
    // visible, as a claim can only come from the open task tab.
    DailyTaskManager::instance()->getDaliyTaskAward(sender->tag());
    dailyScrollView->removeFromParent();
    initDailyTaskPage(true);
    raiseRebuilt(dailyScrollView);
}

ScrollView* NoticeLayer::addPage() {
    ScrollView* page = content()->add(ScrollView::create(kPageSize, ScrollView::Direction::Vertical)).at(20, 13);
    page->setTouchPriority(kPagePriority);
    return page;
}

void NoticeLayer::showChangeNoticeMenu() {
    const float y = content()->height() / 2;
    leftArrowItem = place(pageArrow(false, calls<&NoticeLayer::mf_leftChangeNotice>(this))).at(15, y);
    rightArrowItem =
        place(pageArrow(true, calls<&NoticeLayer::mf_rightChangeNotice>(this))).at(content()->width() - 15, y);
    noticeArrowMenu = content()->add(Menu::create(leftArrowItem, rightArrowItem), 1);
}

void NoticeLayer::initNoticePage() {
    showNotice(0);
    // Without this choice `headItemMale` and `headItemFemale` stay null, and `chooseHead` is never
    // reached, since its callers are the choice itself and its boxes.
    if (!global().isZhongDong) buildHeadChoice();
}

void NoticeLayer::showNotice(int index) {
    const std::vector<NoticeDomain>& notices = player().gameNotices;
    if (noticeScrollView) noticeScrollView->removeFromParent();
    // An empty list ends here even for index 0. `noticeIndex` is set only past this check, so it
    // is never negative.
    if (index < 0 || index >= std::ssize(notices)) {
        noNoticeLabel = content()->add(plainLabel(dictText("notice_none"), 23)).centered();
        noticeArrowMenu->setVisible(false);
        return;
    }

    noticeIndex = index;
    noticeScrollView = addPage();
    // The page is filled first, because its height is known only from what was stacked on it.
    noticeScrollView->setContentSize({kPageSize.width, fillNoticePage(noticeScrollView->container(), notices[index])});
    noticeScrollView->scrollToTop();
    raiseRebuilt(noticeScrollView);
    // With three notices, index 0 turns the left arrow off and index 2 the right one, so the
    // arrows can't leave the list.
    leftArrowItem->setEnabled(index > 0);
    rightArrowItem->setEnabled(index + 1 < std::ssize(notices));
}

// Parts are stacked upwards from y 0, in the reverse of reading order: link button, text, title,
// picture. With a button 60 high the text starts at 70; if it is 200 high, the title starts at
// 280. Without a link the text starts at 10.
float NoticeLayer::fillNoticePage(Node* page, const NoticeDomain& notice) {
    float top = 0;
    const auto stack = [&](Node* part) {
        place(part).anchor(0.5f, 0).at(kPageSize.width / 2, top);
        // Height is counted after scaling, so a part 400 high at scale 0.5 raises the next one by
        // 200.
        top += part->height() * part->scale();
    };

    if (!notice.link.empty()) {
        Sprite* word = art::kWords.sprite("link_detail.png");
        stack(addButton(page, tip::longButton(word, calls<&NoticeLayer::noticeLinkFunc>(this)), kPageButtonPriority));
    }
    top += kGap;
    stack(page->add(wrappedLabel(notice.content, 26, {580, 0})));
    top += kGap;
    stack(page->add(plainLabel(notice.title, 28, {153, 255, 0}, kPageSize.width)));
    top += kGap;

    if (Sprite* picture = tip::noticePicture(notice, kPageSize.width)) stack(page->add(picture));
    return top;
}

void NoticeLayer::noticeLinkFunc() {
    // A reply of the server may have shortened the list since the page was built.
    const std::vector<NoticeDomain>& notices = player().gameNotices;
    if (noticeIndex < std::ssize(notices)) tip::openNoticeLink(notices[noticeIndex]);
}

void NoticeLayer::buildHeadChoice() {
    if (!headBox) return;
    const float w = headBox->width();
    const float middle = headBox->height() / 2;
    // Places are mostly shares of the box's width. At a width of 1000 the first portrait stands at
    // 330 with its tick box at 440, the second at 600 with its box at 680.
    headBox->add(pictures.localised().sprite("changeHeadTitle.png")).at(0.2f * w, middle);
    headBox->add(Sprite::createWithFrameName("head010.png")).at(0.33f * w, middle);
    headBox->add(Sprite::createWithFrameName("female_head011.png")).at(0.6f * w, middle);

    const MenuCallback tick = calls<&NoticeLayer::mf_clickHeadImageCallBack>(this);
    headItemMale = place(checkBox(tick)).at(0.5f * w - 60, middle - 10);
    headItemFemale = place(checkBox(tick)).at(0.68f * w, middle - 10);
    MenuItem* change = tip::longButton(pictures.localised().sprite("changeHeadImage.png"),
                                       calls<&NoticeLayer::mf_changeHeadImageCallBack>(this));
    change->setPosition(0.85f * w, middle - 10);
    headBox->addChild(Menu::create(headItemMale, headItemFemale, change));
    // Any stored value other than `kMale` is taken as `kFemale`, so one box is ticked from the
    // start.
    chooseHead(global().headPortrait == kMale ? kMale : kFemale);
}

void NoticeLayer::chooseHead(int choice) {
    headChoice = choice;
    headItemMale->childByTag(kTagTick)->setVisible(choice == kMale);
    headItemFemale->childByTag(kTagTick)->setVisible(choice == kFemale);
}

void NoticeLayer::mf_clickHeadImageCallBack() {
    // Both boxes share this callback, which swaps the choice whichever of them was tapped: 1
    // becomes 2, and 2 becomes 1.
    chooseHead(headChoice == kMale ? kFemale : kMale);
}

void NoticeLayer::mf_changeHeadImageCallBack() {
    // The global value is set before the redraw, as `initHeadPortrait` is given no choice of its
    // own. `topLayer` may be null, and then the portrait is only stored.
    global().headPortrait = headChoice;
    DBTools::saveToDB(DB_ID_HEAD_PORTRAIT, headChoice);
    if (TopLayer* hud = global().topLayer) hud->initHeadPortrait();
    removeFromParent();
}

}  // namespace tide7
