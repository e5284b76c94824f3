/*
 * Follows one finger at a time from the button it lands on until it is lifted or cancelled, and
 * moves the selected look between buttons through `press`. `touchBegan` sets `tracking_`, and the
 * later handlers ignore a touch that `follows` does not accept. A surrounding scroll view that
 * accepts the touch gets its moves and its end from here.
 */
#include "engine/ui/Menu.h"

#include "engine/ui/ScrollView.h"

namespace tide7 {

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    return make<Menu>(items);
}

Menu::Menu(const std::vector<MenuItem*>& items) {
    setTouchPriority(kDefaultPriority);
    setTouchEnabled(true);
    for (MenuItem* item : items) addChild(item);
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    // `tracking_` stays set: the touch is still followed, but finds no button while the menu is
    // disabled.
    if (!enabled) press(nullptr);
}

MenuItem* Menu::itemAt(Point world) const {
    if (!enabled_ || (enabledWhile_ && !enabledWhile_()) || !isShown() || !ScrollView::reveals(this, world))
        return nullptr;
    const auto& nodes = children();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        auto* item = dynamic_cast<MenuItem*>(node->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    if (tracking_ && touch.id != touchId_) return false;
    press(itemAt(touch.location));
    tracking_ = pressed_ != nullptr;
    touchId_ = touch.id;
    // The menu swallows the touch, so a scroll view that is asked later would never hear of it.
    ScrollView* view = tracking_ ? ScrollView::around(this) : nullptr;
    scrollView_ = view && view->isTouchEnabled() && view->touchBegan(touch) ? view : nullptr;
    return tracking_;
}

void Menu::touchMoved(const Touch& touch) {
    if (!follows(touch)) return;
    const KeepAlive alive(this);
    // The view hears of the move first, so that the very move that starts a drag already releases
    // the button.
    if (scrollView_) scrollView_->touchMoved(touch);
    press(scrollView_ && scrollView_->isDragging() ? nullptr : itemAt(touch.location));
}

void Menu::touchEnded(const Touch& touch) {
    if (!follows(touch)) return;
    // Taken before `touchCancelled` clears `pressed_`. Cancelling first puts the menu at rest
    // before the callback runs.
    const RefPtr<MenuItem> item = pressed_.get();
    touchCancelled(touch);
    if (item && item->parent() == this && item->isShown()) item->activate();
}

void Menu::touchCancelled(const Touch& touch) {
    if (!follows(touch)) return;
    tracking_ = false;
    press(nullptr);
    if (ScrollView* view = std::exchange(scrollView_, nullptr)) view->touchEnded(touch);
}

void Menu::onExit() {
    touchCancelled({.id = touchId_});
    Layer::onExit();
}

void Menu::press(MenuItem* item) {
    if (item == pressed_) return;
    if (pressed_) pressed_->setSelected(false);
    pressed_ = item;
    if (item) item->setSelected(true);
}

Placed<MenuItem> addButton(Node* parent, MenuItem* item, int touchPriority) {
    parent->add(Menu::create(item))->setTouchPriority(touchPriority);
    return place(item);
}

}  // namespace tide7
