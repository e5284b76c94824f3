#pragma once

#include "util/LayoutBuilderUtil.h"
#include "widgets/DialogLayer.h"

namespace tide7 {

// The sign-in dialog: the seven days of the calendar, with today's box lit.
class DailyLayer : public LayoutScreen<DailyLayer, DialogLayer> {
public:
    void bindLayout(Layout& layout) override;
    // Redraws the boxes from the calendar.
    void updateLayout();
};

}  // namespace tide7
