/*
 * Flattens the running scene and the overlay into lists of nodes and answers a test script's
 * questions about them. The walk starts at the scene and goes on to the overlay, and the searches
 * by name, the button list and the text check filter its result. Picking one node out of several
 * also asks the parent menu whether a touch at the node's centre would reach it. The tree
 * description does its own walk from the same roots, because it keeps hidden nodes.
 */
#include "tests/driver/SceneSearch.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"

namespace tide7 {
namespace {

// The scene comes before the overlay, so scene nodes win ties in searches that take the first
// match. An overlay without children is left out, and with no scene either the list is empty.
std::vector<Node*> roots() {
    Director* director = Director::instance();
    std::vector<Node*> nodes;
    if (director->runningScene()) nodes.push_back(director->runningScene());
    if (!director->overlay()->children().empty()) nodes.push_back(director->overlay());
    return nodes;
}

// The early return cuts off the whole subtree: a visible child of a hidden parent is not
// collected.
void collectVisible(Node* node, std::vector<Node*>& nodes) {
    if (!node->isVisible()) return;
    nodes.push_back(node);
    for (Node* child : node->children()) collectVisible(child, nodes);
}

// Remembered, because `until` asks every node on every step.
const std::string& classOf(const Node* node) {
    static std::unordered_map<std::type_index, std::string> names;
    // The key is the dynamic type, so className() is called once per class. The returned reference
    // stays good as the map grows, since rehashing an unordered_map does not move its elements.
    const auto [entry, isNew] = names.try_emplace(typeid(*node));
    if (isNew) entry->second = node->className();
    return entry->second;
}

bool isOnScreen(const Node* node) {
    return Rect({}, Director::instance()->windowSize()).contains(centerOf(node));
}

// The node's menu, if that would take a touch at the node's centre for it.
const Menu* menuThatPresses(const Node* node) {
    const auto* menu = dynamic_cast<const Menu*>(node->parent());
    // The hit test must give back this very node; if the menu finds another item at that point,
    // the result is null.
    return menu && menu->isTouchEnabled() && isOnScreen(node) && menu->itemAt(centerOf(node)) == node ? menu : nullptr;
}

void describe(const Node* node, int depth, std::vector<std::string>& lines) {
    const Point center = centerOf(node);
    std::string line = std::string(2 * depth, ' ') + classOf(node);
    if (!node->names().empty()) line += " name=" + node->names();
    line += format(" tag=%d z=%d position=%g,%g size=%gx%g center=%.0f,%.0f", node->tag(), node->z(), node->x(),
                   node->y(), node->width(), node->height(), center.x, center.y);
    if (!node->isVisible()) line += " hidden";
    if (const auto* item = dynamic_cast<const MenuItem*>(node); item && !item->isEnabled()) line += " disabled";
    if (!node->shownPicture().empty()) line += " picture=" + node->shownPicture();
    if (!node->shownText().empty()) line += " text=\"" + node->shownText() + "\"";
    lines.push_back(std::move(line));
    for (const Node* child : node->children()) describe(child, depth + 1, lines);
}

}  // namespace

std::vector<Node*> visibleNodes() {
    std::vector<Node*> nodes;
    for (Node* root : roots()) collectVisible(root, nodes);
    return nodes;
}

std::vector<Node*> findNodes(std::string_view name) {
    std::vector<Node*> nodes = visibleNodes();
    std::erase_if(nodes, [name](const Node* node) { return !node->isNamed(name) && classOf(node) != name; });
    return nodes;
}

Node* findNode(std::string_view name) {
    const std::vector<Node*> nodes = findNodes(name);
    const auto rank = [](const Node* node) {
        const Menu* menu = menuThatPresses(node);
        // Tuples compare from the left and false sorts before true. A button in a menu of priority
        // -200 gives (false, -200, false) and beats one of priority -128; a plain label gives
        // (true, 0, ...) and loses to both. On a tie min_element keeps the earliest node.
        return std::tuple(!menu, menu ? menu->touchPriority() : 0, !isOnScreen(node));
    };
    return nodes.empty() ? nullptr : *std::ranges::min_element(nodes, {}, rank);
}

std::vector<Node*> pressableButtons() {
    std::vector<Node*> nodes = visibleNodes();
    std::erase_if(nodes, [](const Node* node) { return !menuThatPresses(node); });
    return nodes;
}

bool showsText(std::string_view text) {
    return std::ranges::any_of(visibleNodes(),
                               [text](const Node* node) { return node->shownText().find(text) != std::string::npos; });
}

Point centerOf(const Node* node) {
    return node->toWorld(node->center());
}

std::vector<std::string> describeTree() {
    std::vector<std::string> lines;
    for (const Node* root : roots()) describe(root, 0, lines);
    return lines;
}

}  // namespace tide7
