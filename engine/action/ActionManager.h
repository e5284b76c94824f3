#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace tide7 {

class Action;
class Node;

// Steps the actions of every active node. The nodes own their actions; this only knows who has any.
class ActionManager : public Singleton<ActionManager> {
public:
    void watch(Node* node);
    void step(float dt);

private:
    void stepNode(Node* node, float dt);

    std::vector<WeakPtr<Node>> nodes_;
    // The actions of the node being stepped, whose callbacks may start and stop others.
    std::vector<RefPtr<Action>> stepping_;
};

}  // namespace tide7
