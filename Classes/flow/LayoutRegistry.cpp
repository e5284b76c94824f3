/*
 * Ties each layout id to the screen class that its layout is read into, and builds that screen on
 * request. readLayout searches the table from the top, and the first row with the id supplies the
 * file name, class name, loader and language flag for getLayoutInfo. A new screen therefore needs
 * a row here, or asking for its id yields null.
 */
#include "Scene/AboutScene/AboutLayer.h"
#include "Scene/AchievementScene/AchievementLayer.h"
#include "Scene/CollectScene/CollectionLayer.h"
#include "Scene/DailyScene/DailyLayer.h"
#include "Scene/FishSelectScene/FishSelectLayer.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/GiftScene/GiftLayer.h"
#include "Scene/HelpScene/HelpLayer.h"
#include "Scene/LotteryScene/LotteryLayer.h"
#include "Scene/MainMenuScene/MainMenuLayer.h"
#include "Scene/MapScene/MapLayer.h"
#include "Scene/NoticeScene/NoticeLayer.h"
#include "Scene/PetScene/NewPetLayer.h"
#include "Scene/PetScene/PetLayer.h"
#include "Scene/SettingScene/SettingLayer.h"
#include "Scene/ShopScene/ShopLayer.h"
#include "Scene/TaskScene/TaskTotalLayer.h"
#include "Scene/TipSelectScene/TipSelectLayer.h"
#include "util/LayoutBuilderUtil.h"

namespace tide7 {
namespace {

// A screen's layout file is named after its class.
struct ScreenRow {
    LAYOUT_ID id;
    const char* className;
    // A pointer to the function, not a loader: the table stays constant, and a loader is asked for
    // only when its screen is read.
    LayoutReader::Loader (*loader)();
    // Handed on to getLayoutInfo as it stands; nothing here checks that an English layout exists.
    bool hasEnglishVersion;
};

// Ids have to be unique, since a second row with the same id would never be reached. The order of
// the rows matters for nothing else.
constexpr ScreenRow kScreens[] = {
    {LAYOUT_ID_MAIN_MENU, "MainMenuLayer", Loader<MainMenuLayer>::loader, true},
    {LAYOUT_ID_MAP, "MapLayer", Loader<MapLayer>::loader, false},
    {LAYOUT_ID_SETTING, "SettingLayer", Loader<SettingLayer>::loader, true},
    {LAYOUT_ID_FISH_SELECT, "FishSelectLayer", Loader<FishSelectLayer>::loader, false},
    {LAYOUT_ID_TOP, "TopLayer", Loader<TopLayer>::loader, true},
    {LAYOUT_ID_ACHIEVEMENT, "AchievementLayer", Loader<AchievementLayer>::loader, true},
    {LAYOUT_ID_SHOP, "ShopLayer", Loader<ShopLayer>::loader, true},
    {LAYOUT_ID_LOTTERY, "LotteryLayer", Loader<LotteryLayer>::loader, true},
    {LAYOUT_ID_ABOUT, "AboutLayer", Loader<AboutLayer>::loader, true},
    {LAYOUT_ID_DAILY, "DailyLayer", Loader<DailyLayer>::loader, true},
    {LAYOUT_ID_PET, "PetLayer", Loader<PetLayer>::loader, true},
    {LAYOUT_ID_COLLECTION, "CollectionLayer", Loader<CollectionLayer>::loader, true},
    {LAYOUT_ID_HELP, "HelpLayer", Loader<HelpLayer>::loader, true},
    {LAYOUT_ID_GIFT, "GiftLayer", Loader<GiftLayer>::loader, true},
    {LAYOUT_ID_TIP_SELECT, "TipSelectLayer", Loader<TipSelectLayer>::loader, false},
    {LAYOUT_ID_NOTICE, "NoticeLayer", Loader<NoticeLayer>::loader, false},
    {LAYOUT_ID_TASK_TOTAL, "TaskTotalLayer", Loader<TaskTotalLayer>::loader, false},
    {LAYOUT_ID_NEW_PET, "NewPetLayer", Loader<NewPetLayer>::loader, false},
};

}  // namespace

Layer* LayoutBuilderUtil::readLayout(LAYOUT_ID id) {
    for (const ScreenRow& screen : kScreens) {
        if (screen.id != id) continue;
        const std::string name = screen.className;
        // The class name serves twice: "TopLayer" gives the file "TopLayer.layout" and the class
        // to build. A wrong spelling in the table still compiles and shows only when the screen is
        // opened. The cast gives null when the root that was read is no Layer.
        return dynamic_cast<Layer*>(getLayoutInfo(name + ".layout", name, screen.loader(), screen.hasEnglishVersion));
    }
    // Reached only by an id without a row, so callers must expect null.
    return nullptr;
}

}  // namespace tide7
