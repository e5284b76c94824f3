/*
 * Hands out waiting messages as copies, so a handler may post to the same queue while it works on
 * one.
 */
#include "util/MessageQueue.h"

#include <cstdio>

namespace tide7 {

MessageQueue::~MessageQueue() {
    std::puts("MessageQueue release");
}

std::optional<Message> MessageQueue::peek() const {
    if (messages.empty()) return std::nullopt;
    return messages.front();
}

std::optional<Message> MessageQueue::pop() {
    // Copied before the removal destroys the element; an empty queue gives nullopt.
    const std::optional<Message> front = peek();
    popFront();
    return front;
}

void MessageQueue::popFront() {
    if (!messages.empty()) messages.pop_front();
}

}  // namespace tide7
