#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace tide7 {

class Scene;

enum LAYOUT_ID : int {
    LAYOUT_ID_MAIN_MENU = 0,
    LAYOUT_ID_MAP = 1,
    LAYOUT_ID_SETTING = 2,
    LAYOUT_ID_FISH_SELECT = 3,
    LAYOUT_ID_TOP = 4,
    LAYOUT_ID_ACHIEVEMENT = 5,
    LAYOUT_ID_SHOP = 7,
    LAYOUT_ID_LOTTERY = 8,
    LAYOUT_ID_ABOUT = 9,
    LAYOUT_ID_DAILY = 10,
    LAYOUT_ID_PET = 11,
    LAYOUT_ID_COLLECTION = 12,
    LAYOUT_ID_HELP = 13,
    LAYOUT_ID_GIFT = 14,
    LAYOUT_ID_TIP_SELECT = 15,
    LAYOUT_ID_NOTICE = 16,
    LAYOUT_ID_TASK_TOTAL = 17,
    LAYOUT_ID_NEW_PET = 18,
};

// The base of a screen that is built from a layout file. It overrides `bindLayout` and `layoutLoaded`:
//
//     class GiftLayer : public LayoutScreen<GiftLayer, DialogLayer> { ... };
template <class Screen, class Base = Layer>
class LayoutScreen : public Base, public LayoutOwner {
public:
    static Screen* create() { return make<Screen>(); }
};

// Makes the root of a layout for the reader.
template <class Screen>
struct Loader {
    static LayoutReader::Loader loader() {
        return [] { return make<Screen>(); };
    }
};

// Opens screens by id. The table of their files and classes is in flow/LayoutRegistry.cpp.
class LayoutBuilderUtil : public Singleton<LayoutBuilderUtil> {
public:
    // Bound and set up, but not yet added anywhere. Null when the id has no layout. A missing or faulty file gives
    // the screen without the nodes that it would have described.
    static Layer* createLayer(LAYOUT_ID id) { return readLayout(id); }
    template <class Screen>
    static Screen* createLayer(LAYOUT_ID id) {
        return dynamic_cast<Screen*>(readLayout(id));
    }
    static Node* createNode(LAYOUT_ID id) { return readLayout(id); }
    // A scene that holds the layer; an empty one where that is null.
    static Scene* createScene(LAYOUT_ID id);
    // Runs that scene in place of the present one.
    static void replaceScene(LAYOUT_ID id);

    static Layer* readLayout(LAYOUT_ID id);
    static Node* getLayoutInfo(const std::string& file, const std::string& className, LayoutReader::Loader loader,
                               bool hasEnglishVersion);
};

}  // namespace tide7
