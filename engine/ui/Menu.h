#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace tide7 {

class ScrollView;

// Turns touches into presses of the buttons that are its children, front first. It starts at (0, 0). Inside a
// scroll view it takes no touch beyond the view, and a drag scrolls the view and lets go of the button.
// Another layer may drive it by calling the touch handlers.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    static Menu* create(const std::vector<MenuItem*>& items = {});
    template <std::convertible_to<MenuItem*>... Items>
    static Menu* create(MenuItem* first, const Items&... others) {
        return create(std::vector<MenuItem*>{first, others...});
    }

    // Null items are left out.
    explicit Menu(const std::vector<MenuItem*>& items = {});

    // A disabled menu lets touches pass; its buttons keep their look.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Asked whenever a touch looks for a button: while it answers false, the menu is as if disabled.
    void setEnabledWhile(std::function<bool()> condition) { enabledWhile_ = std::move(condition); }
    // A touch began on a button and has not ended.
    bool isTracking() const { return tracking_; }
    // The button that a touch there would press.
    MenuItem* itemAt(Point world) const;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    bool follows(const Touch& touch) const { return tracking_ && touch.id == touchId_; }
    void press(MenuItem* item);

    std::function<bool()> enabledWhile_;
    WeakPtr<MenuItem> pressed_;
    WeakPtr<ScrollView> scrollView_;
    int touchId_ = 0;
    bool enabled_ = true;
    bool tracking_ = false;
};

// Adds the button to `parent` in a menu of its own at (0, 0), and goes on describing the button.
Placed<MenuItem> addButton(Node* parent, MenuItem* item, int touchPriority = Menu::kDefaultPriority);

}  // namespace tide7
