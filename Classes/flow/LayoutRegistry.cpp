#include "Scene/GameScene/TopLayer.h"
#include "util/LayoutBuilderUtil.h"

namespace tide7 {
namespace {

// A screen's layout file is named after its class.
struct ScreenRow {
    LAYOUT_ID id;
    const char* className;
    LayoutReader::Loader (*loader)();
    bool hasEnglishVersion;
};

constexpr ScreenRow kScreens[] = {
    {LAYOUT_ID_TOP, "TopLayer", Loader<TopLayer>::loader, true},
};

}  // namespace

Layer* LayoutBuilderUtil::readLayout(LAYOUT_ID id) {
    for (const ScreenRow& screen : kScreens) {
        if (screen.id != id) continue;
        const std::string name = screen.className;
        return dynamic_cast<Layer*>(getLayoutInfo(name + ".layout", name, screen.loader(), screen.hasEnglishVersion));
    }
    return nullptr;
}

}  // namespace tide7
