/*
 * Walks the list of nodes that have actions, steps those that are active, and drops the nodes that
 * are gone or have no action left. Callbacks may add nodes, remove them or change their actions
 * during the walk, so it goes by index and steps a copy of each node's actions.
 */
#include "engine/action/ActionManager.h"

#include "engine/scene/Node.h"

namespace tide7 {

void ActionManager::watch(Node* node) {
    // The flag keeps a node from being listed twice and stepped at double speed. step() clears it
    // when it drops the node, so that a later action can list it again.
    if (!std::exchange(node->knownToActionManager_, true)) nodes_.emplace_back(node);
}

void ActionManager::step(float dt) {
    // Nodes that get their first action during the step join at the end, and start with the next.
    const std::size_t count = nodes_.size();
    // Closes the gaps in place. If the second of three nodes has run out, the third moves to slot
    // 1, kept ends at 2 and slot 2 is erased. Nodes that joined after count stay behind them.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A strong reference, as a callback may remove the node while it is being stepped.
        const RefPtr<Node> node = nodes_[i].get();
        if (!node) continue;
        // An inactive node keeps its place in the list, and its actions wait.
        if (node->isActive()) stepNode(node, dt);
        if (node->actions_.empty()) {
            node->knownToActionManager_ = false;
        } else if (kept++ != i) {
            nodes_[kept - 1] = std::move(nodes_[i]);
        }
    }
    nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(kept),
                 nodes_.begin() + static_cast<std::ptrdiff_t>(count));
}

void ActionManager::stepNode(Node* node, float dt) {
    stepping_ = node->actions_;
    for (const auto& action : stepping_) {
        // Checked again for each action, since one before it may have stopped this one, started it
        // on another node or made the node inactive.
        if (action->isStopped() || action->target() != node || !node->isActive()) continue;
        action->step(dt);
        if (action->isDone()) node->stopAction(action);
    }
    stepping_.clear();
}

}  // namespace tide7
