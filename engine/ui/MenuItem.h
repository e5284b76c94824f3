#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace tide7 {

class MenuItem;

// What a button does: a lambda with or without the pressed button, or null. A name lets those who look at the
// scene from outside find the button: `{"close", [this] { close(); }}`. See also `calls`.
class MenuCallback {
public:
    MenuCallback() = default;
    MenuCallback(std::nullptr_t) {}
    template <std::invocable<MenuItem*> Function>
    MenuCallback(Function function) : function_(std::move(function)) {}
    template <std::invocable<> Function>
    MenuCallback(Function function) : function_([function](MenuItem*) mutable { function(); }) {}
    MenuCallback(std::string_view name, MenuCallback unnamed) : function_(std::move(unnamed.function_)), name_(name) {}

    const std::string& name() const { return name_; }
    void operator()(MenuItem* sender) const {
        if (function_) function_(sender);
    }

private:
    std::function<void(MenuItem*)> function_;
    std::string name_;
};

namespace detail {
// "close" from the compiler's signature of `calls<&Dialog::close>`.
std::string_view memberNameIn(std::string_view signature);
}  // namespace detail

// A member function, with or without the pressed button, as a callback that carries the function's name:
// `calls<&TopLayer::propFunc>(this)`.
template <auto Member, class T>
MenuCallback calls(T* target) {
    const std::string_view name = detail::memberNameIn(__PRETTY_FUNCTION__);
    if constexpr (std::invocable<decltype(Member), T*>) {
        return {name, [target] { (target->*Member)(); }};
    } else {
        return {name, [target](MenuItem* sender) { (target->*Member)(sender); }};
    }
}

// One look of a button: the path of a picture, any node (a sprite, a label, an empty node), or null.
struct Face {
    Face(std::nullptr_t) {}
    Face(const char* picture) : Face(std::string(picture)) {}
    Face(const std::string& picture);
    template <std::convertible_to<Node*> Pointer>
    Face(const Pointer& pointer) : node(pointer) {}

    Node* node = nullptr;
};

// A button, pressed through the `Menu` that it is a child of. It has the size of its normal face, which also
// stands in for a face that it lacks. Faces lie at its lower left corner, behind the children of z 0 and up, and
// take its colour and opacity.
class MenuItem : public Node {
public:
    static MenuItem* create(Face normal, MenuCallback callback);
    static MenuItem* create(Face normal, Face selected, MenuCallback callback);
    static MenuItem* create(Face normal, Face selected, Face disabled, MenuCallback callback);
    // A touch area that shows nothing.
    static MenuItem* createInvisible(Size size, MenuCallback callback);

    MenuItem(Face normal, Face selected, Face disabled, MenuCallback callback);

    Node* normalFace() const { return normal_; }
    Node* selectedFace() const { return selected_; }
    Node* disabledFace() const { return disabled_; }
    void setNormalFace(Face face);
    void setSelectedFace(Face face) { replaceFace(selected_, face); }
    void setDisabledFace(Face face) { replaceFace(disabled_, face); }
    void setFaces(Face normal, Face selected = nullptr, Face disabled = nullptr);
    void setCallback(MenuCallback callback);

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled);
    // Shows the selected face, as under a finger.
    bool isSelected() const { return isSelected_; }
    void setSelected(bool selected);
    // Runs the callback, if the button is enabled.
    virtual void activate();

    void setColor(Color color) override;
    void setOpacity(std::uint8_t opacity) override;

protected:
    void drawTree(Renderer& renderer, const Affine& toWorld) override;

private:
    void replaceFace(RefPtr<Node>& slot, Face face);
    void showFace();

    // The parent of the faces, so that a new face stays behind what was put on the button.
    RefPtr<Node> faces_;
    RefPtr<Node> normal_;
    RefPtr<Node> selected_;
    RefPtr<Node> disabled_;
    MenuCallback callback_;
    bool isEnabled_ = true;
    bool isSelected_ = false;
};

}  // namespace tide7
