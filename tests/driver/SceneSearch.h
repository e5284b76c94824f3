#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

// Looks at the running scene and the host's overlay as a player would: hidden nodes do not count.
namespace tide7 {

// Parents before their children.
std::vector<Node*> visibleNodes();
// Those with that class, member or callback name.
std::vector<Node*> findNodes(std::string_view name);
// Of several, the one that a tap is most likely meant for: the first pressable button of the foremost menus.
Node* findNode(std::string_view name);

// The first visible node of that class.
template <class T>
T* findNode() {
    for (Node* node : visibleNodes()) {
        if (auto* found = dynamic_cast<T*>(node)) return found;
    }
    return nullptr;
}

// The enabled buttons whose centre is on the screen. A dialog may still cover them.
std::vector<Node*> pressableButtons();
bool showsText(std::string_view text);
// In world space.
Point centerOf(const Node* node);
// A line for each node, hidden ones too.
std::vector<std::string> describeTree();

}  // namespace tide7
