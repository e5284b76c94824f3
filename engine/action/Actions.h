#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

// The ready-made actions. Durations are in seconds. Where actions are listed, a lambda stands for a call:
//
//     coin->run(jumpBy(0.4f, {0, 0}, 30, 1), delay(1), [this] { collect(); }, removeSelf());
//     badge->run(forever(fadeOut(0.5f), fadeIn(0.5f)));
//
// Frame animations are in "engine/render/Animation.h".
namespace tide7 {

Action* moveTo(float seconds, Point position);
Action* moveBy(float seconds, Point offset);
Action* jumpTo(float seconds, Point position, float height, int jumps);
Action* jumpBy(float seconds, Point offset, float height, int jumps);
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float factorX, float factorY);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* tintTo(float seconds, Color color);
Action* blink(float seconds, int times);
Action* delay(float seconds);
// Calls `update` with the progress, from 0 to 1.
Action* tween(float seconds, std::function<void(float)> update);

Action* show();
Action* hide();
Action* removeSelf();
Action* call(std::function<void()> callback);
// Hands the callback the node that runs the action.
Action* call(std::function<void(Node*)> callback);

Action* easeBackIn(Action* inner);
Action* easeBackOut(Action* inner);
Action* easeBackInOut(Action* inner);
Action* easeSineIn(Action* inner);
Action* easeSineOut(Action* inner);
Action* easeSineInOut(Action* inner);

// Null items are left out.
Action* sequenceOf(const std::vector<Action*>& items);
Action* spawnOf(const std::vector<Action*>& items);
Action* repeat(int times, Action* inner);
Action* repeatForever(Action* inner);
Speed* withSpeed(float speed, Action* inner);

template <class Item>
Action* asAction(Item&& item) {
    if constexpr (std::convertible_to<Item, Action*>) {
        return item;
    } else {
        return call(std::forward<Item>(item));
    }
}

// One after the other.
template <class... Items>
Action* sequence(Items&&... items) {
    if constexpr (sizeof...(Items) == 1) {
        return asAction(std::forward<Items>(items)...);
    } else {
        return sequenceOf({asAction(std::forward<Items>(items))...});
    }
}

// Side by side, until the longest has ended.
template <class... Items>
Action* spawn(Items&&... items) {
    return spawnOf({asAction(std::forward<Items>(items))...});
}

// One after the other, again and again.
template <class... Items>
Action* forever(Items&&... items) {
    return repeatForever(sequence(std::forward<Items>(items)...));
}

template <class A>
A* tagged(int tag, A* action) {
    if (action) action->setTag(tag);
    return action;
}

}  // namespace tide7
