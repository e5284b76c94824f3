#pragma once

#include "util/LayoutBuilderUtil.h"
#include "widgets/DialogLayer.h"
#include "widgets/Ui.h"

namespace tide7 {

class ScrollView;

// The battle's board: the server's announcements with the choice of portrait on one tab, today's tasks on the other.
class NoticeLayer : public LayoutScreen<NoticeLayer, DialogLayer> {
public:
    static constexpr Pictures pictures{"images/Scene/NoticeScene/"};

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool backPressed() override;

    void showNotice(int index);
    void initNoticePage();
    void showChangeNoticeMenu();
    void initDailyTaskPage(bool visible);

    void mf_closeCallBack();
    void mf_noticeCallBack() { showTab(Tab::Notices); }
    void mf_dailyTaskCallBack() { showTab(Tab::DailyTasks); }
    void mf_leftChangeNotice() { showNotice(noticeIndex - 1); }
    void mf_rightChangeNotice() { showNotice(noticeIndex + 1); }
    void mf_clickHeadImageCallBack();
    void mf_changeHeadImageCallBack();
    void mf_getAwardedCallBack(MenuItem* sender);
    void noticeLinkFunc();

private:
    enum class Tab { Notices, DailyTasks };
    static constexpr int kMale = 1;
    static constexpr int kFemale = 2;
    static constexpr Size kPageSize{700, 350};
    static constexpr int kPagePriority = -998;
    static constexpr int kPageButtonPriority = -999;

    void showTab(Tab tab);
    ScrollView* addPage();
    // Builds from the bottom up, and answers the height.
    float fillNoticePage(Node* page, const NoticeDomain& notice);
    void buildHeadChoice();
    void chooseHead(int choice);

    WeakPtr<Node> bgNode, adaptNode, contentNode, headBox, goldBox;
    // The pages' holder, or the dialog itself where the layout has lost it.
    Node* content() { return contentNode ? contentNode.get() : this; }
    WeakPtr<MenuItem> btn_close, btn_notice, btn_task;

    WeakPtr<ScrollView> noticeScrollView, dailyScrollView;
    WeakPtr<Node> noNoticeLabel;
    WeakPtr<Menu> noticeArrowMenu;
    WeakPtr<MenuItem> leftArrowItem, rightArrowItem;
    WeakPtr<MenuItem> headItemMale, headItemFemale;
    int headChoice = kMale;
    int noticeIndex = 0;
};

}  // namespace tide7
