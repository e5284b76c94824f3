#pragma once

#include <array>

#include "Scene/DailyScene/SignInCalendar.h"
#include "util/LayoutBuilderUtil.h"
#include "widgets/DialogLayer.h"

namespace tide7 {

// The sign-in dialog: the seven days of the calendar, with today's box lit. Days count from 0.
class DailyLayer : public LayoutScreen<DailyLayer, DialogLayer> {
public:
    DailyLayer();

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    // Redraws the boxes from the calendar.
    void updateLayout();

    void btn_getAwardCallBack();
    void btn_closeCallBack();
    bool backPressed() override;

private:
    struct DayBox {
        WeakPtr<MenuItem> button;
        // The lit picture covers the dark one.
        WeakPtr<Node> got, noget;
        WeakPtr<Node> light, label;
    };

    // The day that can be collected; `kSignInDays` when there is none.
    int dueDay() const;
    void showAward(DayState state, int day);
    void collect(int day);
    void delayClose();
    void closeSelf();
    static void toGameScene();

    WeakPtr<Node> topNode, middleNode, my_nodeDown, dailyBg, btn_close;
    WeakPtr<MenuItem> btn_getAward;
    WeakPtr<Node> greyWord;
    std::array<DayBox, kSignInDays> boxes;
};

}  // namespace tide7
