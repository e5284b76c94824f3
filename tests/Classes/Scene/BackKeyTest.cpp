#include "Scene/AchievementScene/AchievementLayer.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/MainMenuScene/MainMenuLayer.h"
#include "Scene/PetScene/PetScreen.h"
#include "Scene/SettingScene/SettingLayer.h"
#include "Scene/ShopScene/ShopLayer.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/driver/GameTest.h"
#include "util/Global.h"
#include "util/LayoutBuilderUtil.h"

// The back key goes to the front first. A dialog that answers it takes it from the screen beneath; a dialog that
// does not leaves it to whatever is behind it.
namespace tide7 {
namespace {

class BackKey : public GameTest {
protected:
    void toBattle() {
        launchToMenu("--row 521=[0,1,2,3,4,5,6,7,2] --row 1100=1 --row 523=1 --row 538=1");
        ASSERT_TRUE(play("wait 1\ntap btn_continueCallBack\nuntil TopLayer\nwait 1"));
    }
    // Pressed twice: a dialog that closes slowly must not hand the second press on either.
    void pressTwiceAndSettle() { ASSERT_TRUE(play("back\nback\nwait 1.3")); }
};

TEST_F(BackKey, TheAchievementsCloseInFrontOfTheMenuTheBattleAndTheShop) {
    launchToMenu();
    ASSERT_TRUE(play("tap btn_achieveCallBack\nuntil AchievementLayer 1\nwait 0.6\nback\nwait 0.2"));
    EXPECT_EQ(findNode<AchievementLayer>(), nullptr);
    EXPECT_NE(findNode<MainMenuLayer>(), nullptr);
    EXPECT_FALSE(driver->hostWasCalled("exitGame"));

    // Sent there by a shortage of achievement points.
    ASSERT_TRUE(play("tap btn_coinCallBack\nuntil ShopLayer 1\nwait 0.2"));
    findNode<ShopLayer>()->addChild(TipLayer::createLayer(TIP_TYPE_LACK_GOTO, true, TipLayer::Lack_Achieve),
                                    TipLayer::kZ);
    ASSERT_TRUE(play("wait 0.6\ntap btn_okCallBack\nuntil AchievementLayer 1\nwait 0.6\nback\nwait 0.2"));
    EXPECT_EQ(findNode<AchievementLayer>(), nullptr);
    EXPECT_NE(findNode<ShopLayer>(), nullptr);
}

// Sent there by a shortage of achievement points on either pet screen, over the battle.
TEST_F(BackKey, TheAchievementsCloseInFrontOfThePetScreens) {
    toBattle();
    for (const LAYOUT_ID screen : {LAYOUT_ID_PET, LAYOUT_ID_NEW_PET}) {
        Director::instance()->pushScene(LayoutBuilderUtil::createScene(screen));
        ASSERT_TRUE(play("wait 1"));
        ASSERT_NE(findNode<PetScreen>(), nullptr) << screen;
        findNode<PetScreen>()->addChild(TipLayer::createLayer(TIP_TYPE_LACK_GOTO, true, TipLayer::Lack_Achieve),
                                        TipLayer::kZ);
        ASSERT_TRUE(play("wait 0.6\ntap btn_okCallBack\nuntil AchievementLayer 1\nwait 0.6\nback\nwait 0.2"));
        EXPECT_EQ(findNode<AchievementLayer>(), nullptr) << screen;
        EXPECT_NE(findNode<PetScreen>(), nullptr) << screen;
        ASSERT_TRUE(play("back\nuntil TopLayer 1\nwait 0.2"));
        EXPECT_FALSE(global().battlePaused) << screen;
    }
}

TEST_F(BackKey, TheAchievementsCloseInFrontOfTheBattleWithoutPausingIt) {
    toBattle();
    ASSERT_TRUE(play("tap btn_AchieveCallBack\nuntil AchievementLayer 1\nwait 0.6\nback\nwait 0.2"));
    EXPECT_EQ(findNode<AchievementLayer>(), nullptr);
    EXPECT_EQ(findNode<SettingLayer>(), nullptr);
    EXPECT_FALSE(global().battlePaused);
}

TEST_F(BackKey, ThePauseClosesOnceAndTheNextPressPausesAgain) {
    toBattle();
    ASSERT_TRUE(play("back\nuntil SettingLayer 1\nwait 0.6"));
    ASSERT_TRUE(global().battlePaused);
    pressTwiceAndSettle();
    EXPECT_EQ(findNode<SettingLayer>(), nullptr);
    EXPECT_FALSE(global().battlePaused);
    ASSERT_TRUE(play("back\nuntil SettingLayer 1"));
}

// The gift-code box does not answer the key, so the settings behind it do.
TEST_F(BackKey, TheGiftCodeBoxLeavesTheKeyToTheSettingsBehindIt) {
    toBattle();
    ASSERT_TRUE(play("back\nuntil SettingLayer 1\nwait 0.6"));
    auto* hud = global().topLayer.get();
    hud->addChild(TipLayer::createLayer(TIP_TYPE_ACTIVE_CODE), TipLayer::kZ);
    ASSERT_TRUE(play("wait 0.6"));
    pressTwiceAndSettle();
    EXPECT_EQ(findNode<SettingLayer>(), nullptr);
    const auto* box = findNode<TipLayer>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), TIP_TYPE_ACTIVE_CODE);
}

TEST_F(BackKey, TheScreenshotGoesBackToTheScreenItWasTakenOn) {
    drawing = true;
    launchToMenu();
    Scene* menu = Director::instance()->runningScene();
    global().replaceScreenShotScene({menu});
    ASSERT_TRUE(play("until TipLayer\nwait 0.6"));
    ASSERT_NE(findNode<TipLayer>(), nullptr);
    ASSERT_TRUE(play("back\nwait 0.2"));
    EXPECT_EQ(findNode<TipLayer>(), nullptr);
    EXPECT_NE(findNode<MainMenuLayer>(), nullptr);
    EXPECT_FALSE(driver->hostWasCalled("exitGame"));
}

}  // namespace
}  // namespace tide7
