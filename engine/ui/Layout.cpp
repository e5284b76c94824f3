/*
 * Starts the building of layouts and gives a screen its nodes and buttons by name. LayoutReader
 * gets the text and hands it to a LayoutBuilder, which fills the Layout that the root's owner then
 * queries.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutBuilder.h"

namespace tide7 {

bool Layout::button(std::string_view name, const MenuCallback& callback) const {
    bool bound = false;
    for (const auto& [callbackName, item] : buttons_) {
        // Goes on after a match, since several buttons may share a callback name.
        if (callbackName != name) continue;
        item->setCallback(callback);
        bound = true;
    }
    return bound;
}

Node* Layout::find(std::string_view name) const {
    const auto entry = members_.find(name);
    return entry == members_.end() ? nullptr : entry->second.get();
}

void Layout::reportUnbound(std::string_view name, std::source_location caller) {
    const std::string member = std::string(name) + " of " + path_;
    // member() sees null in both cases; a node found under the name means that the cast failed.
    logError("%s function:%s line:%d: the member %s is %s", caller.file_name(), caller.function_name(),
             static_cast<int>(caller.line()), member.c_str(), find(name) ? "of another kind" : "absent");
    reportMissing("member", member);
}

Node* LayoutReader::read(const std::string& path) const {
    if (const auto text = files::read(path)) return readText(*text, path);
    reportMissing("layout", path);
    return nullptr;
}

Node* LayoutReader::readText(std::string_view text, const std::string& path) const {
    return LayoutBuilder(*this, path).build(text);
}

Node* LayoutReader::readScreen(const std::string& path, std::string_view className) const {
    const auto loader = loaders_.find(className);
    // Checked before the file, so an unknown class gives null even if its layout exists.
    if (loader == loaders_.end()) return nullptr;
    if (const auto text = files::read(path)) {
        if (Node* root = LayoutBuilder(*this, path).build(*text, className)) return root;
    } else {
        reportMissing("layout", path);
    }
    // A fresh builder, because the failed one may still hold a fault and half of the members.
    return LayoutBuilder(*this, path).buildBare(loader->second());
}

}  // namespace tide7
