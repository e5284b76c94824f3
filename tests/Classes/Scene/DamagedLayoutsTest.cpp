// A screen whose layout is damaged or cannot be opened still opens, survives the player's taps and can be left.

#include <filesystem>
#include <functional>
#include <regex>

#include "Scene/GameScene/TopLayer.h"
#include "Scene/GiftScene/GiftLayer.h"
#include "Scene/MainMenuScene/MainMenuLayer.h"
#include "Scene/SettingScene/SettingLayer.h"
#include "Scene/TaskScene/TaskTotalLayer.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/driver/GameTest.h"
#include "util/Global.h"
#include "util/LayoutBuilderUtil.h"

namespace tide7 {
namespace {

namespace fs = std::filesystem;

using Open = void (*)();

void pushScreen(LAYOUT_ID id) {
    Director::instance()->pushScene(LayoutBuilderUtil::createScene(id));
}

void onTheMenu(LAYOUT_ID id) {
    Director::instance()->runningScene()->children().front()->addChild(LayoutBuilderUtil::createLayer(id));
}

TopLayer* hud() {
    return global().topLayer;
}

void battle() {
    global().startGame(false);
}

struct Screen {
    const char* name;
    LAYOUT_ID id;
    // Whether the battle runs under it.
    bool inBattle;
    Open open;
    // A member that is renamed, so that it is absent.
    const char* member;
    // Another member, or the line of one ("KIND NAME") that is made a plain node of the wrong kind.
    const char* second;
    // Whether the back key leaves the screen when the member is absent. The screens that do not take the back key
    // themselves take it when their layout gave them no close button.
    bool backKey;
    const char* backButton;
    // The lines that follow the way out: where it leads.
    const char* leadsTo;
};

constexpr const char* kMenu = "until MainMenuLayer 3";
constexpr const char* kBattle = "until TopLayer 3";

const Screen kScreens[] = {
    {"MainMenuLayer", LAYOUT_ID_MAIN_MENU, false, [] { LayoutBuilderUtil::replaceScene(LAYOUT_ID_MAIN_MENU); },
     "startMenu", "coinNode", true, nullptr, "expect host exitGame"},
    {"MapLayer", LAYOUT_ID_MAP, false, [] { LayoutBuilderUtil::replaceScene(LAYOUT_ID_MAP); }, "mapNode", "mermaid",
     true, "btn_BackCallBack", kMenu},
    {"SettingLayer", LAYOUT_ID_SETTING, false, [] { onTheMenu(LAYOUT_ID_SETTING); }, "settingMenu", "settingBg", true,
     "btn_BackCallBack", kMenu},
    {"FishSelectLayer", LAYOUT_ID_FISH_SELECT, false, [] { LayoutBuilderUtil::replaceScene(LAYOUT_ID_FISH_SELECT); },
     "bottomNode", "numNode", true, "btn_BackCallBack", "until MapLayer 3"},
    {"TopLayer", LAYOUT_ID_TOP, true,
     [] {
         if (!findNode<TopLayer>()) battle();
     },
     "CoinNode", "my_NodeDown", true, "btn_PauseCallBack",
     "until SettingLayer 3\nwait 1\ntap btn_BackMenuCallBack\nuntil MainMenuLayer 3"},
    {"AchievementLayer", LAYOUT_ID_ACHIEVEMENT, false, [] { onTheMenu(LAYOUT_ID_ACHIEVEMENT); }, "achievePointNum",
     "scroll selScrollView", true, "btn_closeCallBack", kMenu},
    {"ShopLayer", LAYOUT_ID_SHOP, false, [] { pushScreen(LAYOUT_ID_SHOP); }, "shopMenu", "coinLabel", true,
     "btn_BackCallBack", kMenu},
    {"LotteryLayer", LAYOUT_ID_LOTTERY, true, [] { pushScreen(LAYOUT_ID_LOTTERY); }, "infoNode", "numNode", true,
     "btn_BackCallBack", kBattle},
    {"AboutLayer", LAYOUT_ID_ABOUT, false, [] { pushScreen(LAYOUT_ID_ABOUT); }, "infoNode", "labelVersion", true,
     "btn_BackCallBack", kMenu},
    {"DailyLayer", LAYOUT_ID_DAILY, false, [] { onTheMenu(LAYOUT_ID_DAILY); }, "btn_close", "middleNode", true,
     "btn_closeCallBack", kMenu},
    {"PetLayer", LAYOUT_ID_PET, true, [] { pushScreen(LAYOUT_ID_PET); }, "petBg", "scroll petScrollView", true,
     "btn_closeCallBack", kBattle},
    {"CollectionLayer", LAYOUT_ID_COLLECTION, true, [] { pushScreen(LAYOUT_ID_COLLECTION); }, "scrollNode", "infoBox",
     true, "btn_BackCallBack", kBattle},
    {"HelpLayer", LAYOUT_ID_HELP, false, [] { pushScreen(LAYOUT_ID_HELP); }, "scrollNode", "pointNode", true,
     "btn_backCallBack", kMenu},
    {"GiftLayer", LAYOUT_ID_GIFT, true, [] { hud()->btn_GiftCallBack(); }, "giftNode", "chaozhiTitle", false,
     "btn_closeCallBack", kBattle},
    {"TipSelectLayer", LAYOUT_ID_TIP_SELECT, true, [] { hud()->btn_TipSelCallBack(); }, "btn_fish",
     "scroll selScrollView", false, "btn_closeCallBack", kBattle},
    {"NoticeLayer", LAYOUT_ID_NOTICE, true, [] { hud()->btn_ShowNotice(); }, "contentNode", "goldBox", true,
     "btn_closeCallBack", kBattle},
    {"TaskTotalLayer", LAYOUT_ID_TASK_TOTAL, true,
     [] {
         auto* dialog = LayoutBuilderUtil::createLayer<TaskTotalLayer>(LAYOUT_ID_TASK_TOTAL);
         hud()->addChild(dialog);
         dialog->initNormalTaskPage(0, "complete");
     },
     "btn_close", "contentNode", true, "btn_closeCallBack", kBattle},
    {"NewPetLayer", LAYOUT_ID_NEW_PET, true, [] { pushScreen(LAYOUT_ID_NEW_PET); }, "showPetNode", "greenLight", true,
     "btn_closeCallBack", kBattle},
};

// A copy of the assets in which the layouts can be damaged. The rest is linked, not copied.
class DamagedAssets {
public:
    DamagedAssets() : real_(files::assetFolder()) {
        fs::remove_all(root_);
        linkAllBut(real_, root_, "ui");
        linkAllBut(real_ + "ui", root_ / "ui", "layouts");
        fs::copy(real_ + "ui/layouts", root_ / "ui/layouts", fs::copy_options::recursive);
        files::setAssetFolder(root_.string() + "/");
    }
    ~DamagedAssets() {
        files::setAssetFolder(real_);
        fs::remove_all(root_);
    }

    // The English layout and the other, which the game reads for a Chinese player.
    std::vector<fs::path> layouts(const std::string& screen) const {
        std::vector<fs::path> both{root_ / "ui/layouts" / (screen + ".layout")};
        if (fs::exists(root_ / "ui/layouts/en" / (screen + ".layout")))
            both.push_back(root_ / "ui/layouts/en" / (screen + ".layout"));
        return both;
    }

    // The member is renamed everywhere in the file, so that the file stays whole and only the member is absent.
    void rename(const std::string& screen, const std::string& member) const {
        replace(screen, std::regex("\\b" + member + "\\b"), member + "Lost");
    }
    // The line that makes the member is given the kind of a plain node, without the settings of its own kind.
    void giveWrongKind(const std::string& screen, const std::string& line) const {
        const std::string name = line.substr(line.find(' ') + 1);
        replace(screen, std::regex("\\b" + line + "\\b([^\n]*?)( (direction|priority)=\\S+)*$", std::regex::multiline),
                "node " + name + "$1");
    }
    // In the place of the file, a folder: it exists, and cannot be read.
    void makeUnreadable(const std::string& screen) const {
        for (const fs::path& path : layouts(screen)) {
            fs::remove(path);
            fs::create_directory(path);
        }
    }

private:
    static void linkAllBut(const fs::path& from, const fs::path& to, const std::string& except) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != except) fs::create_symlink(entry.path(), to / entry.path().filename());
        }
    }

    void replace(const std::string& screen, const std::regex& pattern, const std::string& with) const {
        for (const fs::path& path : layouts(screen)) {
            const std::string text = *files::read(path.string());
            const std::string damaged = std::regex_replace(text, pattern, with);
            ASSERT_NE(damaged, text) << path;
            files::write(path.string(), damaged);
        }
    }

    std::string real_;
    fs::path root_ = fs::path(testing::TempDir()) / ("tide7-damaged-assets-" + std::to_string(getpid()));
};

class DamagedLayouts : public GameTest, public testing::WithParamInterface<Screen> {
protected:
    void open() {
        if (HasFatalFailure()) return;
        GetParam().open();
        driver->wait(1.2);
        // The shop may greet the player with an offer.
        if (std::string(GetParam().name) != "GiftLayer" && findNode<GiftLayer>()) {
            ASSERT_TRUE(play("tap btn_closeCallBack\nwait 0.5"));
        }
        ASSERT_TRUE(findNodes(GetParam().name).size() > 0) << GetParam().name << " did not open";
    }

    void launchTo() {
        launchToMenu("--row 1100=1 --row 304=20000 --row 306=50");
        if (GetParam().inBattle) {
            battle();
            ASSERT_TRUE(play("until TopLayer 5\nwait 1"));
        }
    }

    // Where the way out leads; the screen is then gone.
    [[nodiscard]] testing::AssertionResult leftTheScreen() {
        const std::string leadsTo = GetParam().leadsTo;
        if (auto led = play(leadsTo + "\nwait 1.5"); !led) return led;
        if (leadsTo.starts_with("until ") && !findNodes(GetParam().name).empty())
            return testing::AssertionFailure() << GetParam().name << " is still there";
        return testing::AssertionSuccess();
    }

    void leaveBy(bool backKey) {
        if (backKey || !GetParam().backButton) {
            driver->back();
        } else {
            ASSERT_TRUE(play(std::string("tap ") + GetParam().backButton));
        }
        EXPECT_TRUE(leftTheScreen());
    }

    // The way out, and taps all over the screen opened again. Where the way out ends the game, the taps come first.
    void tapAroundAndLeaveBy(bool backKey) {
        const bool endsTheGame = std::string(GetParam().leadsTo).starts_with("expect host");
        if (endsTheGame) {
            tapAround();
            open();
        }
        leaveBy(backKey);
        if (!endsTheGame) {
            open();
            tapAround();
        }
    }

    // Taps all over the screen, as a player who cannot see what is there would.
    void tapAround() {
        for (int x = 60; x < 960; x += 150) {
            for (int y = 40; y < 640; y += 120) driver->tap({static_cast<float>(x), static_cast<float>(y)});
        }
        driver->wait(1);
    }

    // A damaged layout is reported as missing; so is what the empty screen could not find.
    void TearDown() override {
        if (driver) {
            EXPECT_FALSE(driver->missing().empty());
        }
    }

    DamagedAssets assets;
};

TEST_P(DamagedLayouts, AnAbsentMemberIsReportedAndTheScreenCanBeLeft) {
    assets.rename(GetParam().name, GetParam().member);
    launchTo();
    open();
    EXPECT_THAT(driver->missing(),
                testing::Contains(testing::StartsWith(std::string("member ") + GetParam().member + " of ui/layouts/")));
    tapAroundAndLeaveBy(GetParam().backKey);
}

TEST_P(DamagedLayouts, TapsOnAScreenWithAnotherMemberLostAreSafeAndItsButtonLeaves) {
    const std::string second = GetParam().second;
    if (second.find(' ') != second.npos) {
        assets.giveWrongKind(GetParam().name, second);
    } else {
        assets.rename(GetParam().name, second);
    }
    launchTo();
    open();
    const std::string member = second.substr(second.find(' ') + 1);
    EXPECT_THAT(driver->missing(), testing::Contains(testing::StartsWith("member " + member + " of ui/layouts/")));
    tapAroundAndLeaveBy(false);
}

TEST_P(DamagedLayouts, AScreenWhoseLayoutCannotBeOpenedIsEmptyAndTheBackKeyLeaves) {
    assets.makeUnreadable(GetParam().name);
    launchTo();
    open();
    EXPECT_THAT(driver->missing(), testing::Contains(testing::StartsWith("layout ui/layouts/")));
    tapAroundAndLeaveBy(true);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, DamagedLayouts, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& screen) { return std::string(screen.param.name); });

class DamagedPauseDialog : public GameTest {
protected:
    void TearDown() override {
        if (driver) {
            EXPECT_THAT(driver->missing(), testing::Contains("layout ui/layouts/en/SettingLayer.layout"));
        }
    }

    DamagedAssets assets;
};

// The pause dialog is the battle's only road to the menu.
TEST_F(DamagedPauseDialog, WithoutItsLayoutTheBackKeyStillLeavesTheBattle) {
    assets.makeUnreadable("SettingLayer");
    launchToMenu("--row 1100=1");
    battle();
    ASSERT_TRUE(play("until TopLayer 5\nwait 1\nback\nuntil SettingLayer 1\nwait 1\nback\nuntil MainMenuLayer 3"));
    EXPECT_EQ(findNode<TopLayer>(), nullptr);
}

// A whole one keeps the key for the way back to the battle.
using PauseDialog = GameTest;

TEST_F(PauseDialog, WithItsWayToTheMenuTheBackKeyReturnsToTheBattle) {
    launchToMenu("--row 1100=1");
    battle();
    ASSERT_TRUE(play("until TopLayer 5\nwait 1\nback\nuntil SettingLayer 1\nwait 1\nback\nwait 1.5"));
    EXPECT_NE(findNode<TopLayer>(), nullptr);
    EXPECT_EQ(findNode<SettingLayer>(), nullptr);
}

}  // namespace
}  // namespace tide7
