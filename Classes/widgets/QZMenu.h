#pragma once

#include "engine/ui/Menu.h"

namespace tide7 {

// A menu that is asked after the layers and scroll views around it.
class QZMenu : public Menu {
public:
    static constexpr int kPriority = 10;

    template <class... Items>
    static QZMenu* create(const Items&... items) {
        return createWithArray({items...});
    }
    static QZMenu* createWithItem(MenuItem* item) { return create(item); }
    static QZMenu* createWithArray(const std::vector<MenuItem*>& items) { return make<QZMenu>(items); }

    explicit QZMenu(const std::vector<MenuItem*>& items) : Menu(items) { setTouchPriority(kPriority); }

    // 0 waiting, 1 tracking a touch.
    int getM_eState() const { return isTracking() ? 1 : 0; }
};

}  // namespace tide7
