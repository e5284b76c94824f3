#pragma once

#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Timelines.h"

// Screens read from text files. docs/layouts.md describes the format.
namespace tide7 {

// The named nodes and buttons of a layout that has just been built.
class Layout {
public:
    // Stores the node of that name in a `WeakPtr` or `RefPtr`. One that is absent or of another kind is an
    // error in the log and leaves the pointer null: the screen goes on without it.
    template <template <class> class Pointer, class T>
    void member(std::string_view name, Pointer<T>& pointer,
                std::source_location caller = std::source_location::current()) {
        optionalMember(name, pointer);
        if (!pointer) reportUnbound(name, caller);
    }
    // For a node that the layout may leave out.
    template <template <class> class Pointer, class T>
    void optionalMember(std::string_view name, Pointer<T>& pointer) const {
        pointer = dynamic_cast<T*>(find(name));
    }
    // Gives the callback to every button that says `calls=NAME`. There may be none: then the answer is false.
    bool button(std::string_view name, const MenuCallback& callback) const;
    // The same under the callback's own name: `layout.button(calls<&TopLayer::btn_PauseCallBack>(this))`.
    bool button(const MenuCallback& callback) const { return button(callback.name(), callback); }

    Node* find(std::string_view name) const;

private:
    friend class LayoutBuilder;

    void reportUnbound(std::string_view name, std::source_location caller);

    std::string path_;
    std::map<std::string, RefPtr<Node>, std::less<>> members_;
    std::vector<std::pair<std::string, RefPtr<MenuItem>>> buttons_;
};

// The second base of a class that is the root of a layout.
class LayoutOwner {
public:
    // Every node has been built: take the members and give the buttons their callbacks.
    virtual void bindLayout(Layout& layout) = 0;
    // Follows the binding. The automatic timelines start after it.
    virtual void layoutLoaded() {}

    // The layout's timelines, set before the binding.
    RefPtr<Timelines> animationManager;

protected:
    ~LayoutOwner() = default;
};

// Builds the nodes that a layout file describes.
class LayoutReader {
public:
    using Loader = std::function<Node*()>;

    // Lets a layout use the class name as a kind of node, usually for its root.
    void registerClass(std::string className, Loader loader) { loaders_[std::move(className)] = std::move(loader); }
    // The folder in which a layout's files are looked for before the asset root.
    void setRootPath(std::string folder) { rootPath_ = std::move(folder); }

    // The root node. Null for a missing or faulty file; the log then names the file and the line.
    Node* read(const std::string& path) const;
    Node* readText(std::string_view text, const std::string& path) const;
    // The same, but for a file that is missing or faulty, or whose root is not of the class, a bare node of the
    // registered class, bound to nothing, so that a screen whose layout is damaged still opens and can be left.
    // Null only for an unknown class.
    Node* readScreen(const std::string& path, std::string_view className) const;

private:
    friend class LayoutBuilder;

    std::map<std::string, Loader, std::less<>> loaders_;
    std::string rootPath_;
};

}  // namespace tide7
