#pragma once

#include <deque>
#include <optional>

#include "util/Message.h"

namespace tide7 {

// The messages that wait for one screen, oldest first.
//
//     queues::hud->post(msgType_AddCoin).setCount(-cost).setX(102);
//     while (const auto message = msgQueue->pop()) handle(*message);
class MessageQueue {
public:
    ~MessageQueue();

    void push(const Message& message) { messages.push_back(message); }
    // Queues a message and hands it back to be filled in, in the same statement.
    Message& post(msgType_ type) { return messages.emplace_back().setMesType(type); }

    std::optional<Message> peek() const;
    std::optional<Message> pop();
    void popFront();
    int size() const { return static_cast<int>(messages.size()); }

private:
    std::deque<Message> messages;
};

// The queues outlive their screens: what is posted while a screen is closed waits for its next opening.
// A screen names its own: `static inline MessageQueue* const msgQueue = queues::hud;`.
namespace queues {

inline MessageQueue* const hud = new MessageQueue;
// Torpedo and lightning pick-ups, held until no prop weapon is equipped.
inline MessageQueue* const hudPickUps = new MessageQueue;
inline MessageQueue* const battle = new MessageQueue;
inline MessageQueue* const background = new MessageQueue;
inline MessageQueue* const map = new MessageQueue;
inline MessageQueue* const mainMenu = new MessageQueue;
inline MessageQueue* const shop = new MessageQueue;
inline MessageQueue* const pet = new MessageQueue;
inline MessageQueue* const newPet = new MessageQueue;
inline MessageQueue* const lottery = new MessageQueue;

}  // namespace queues

}  // namespace tide7
