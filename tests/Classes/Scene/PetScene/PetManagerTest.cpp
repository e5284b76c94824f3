/*
 * Tests the pet records without opening a pet screen: experience and levels, the texts and bonus
 * of a level, and saving and loading. The tests work on the pets that the shared manager holds
 * whether they are owned or not, and change their fields directly to reach a level. Saving turns
 * them into one database row, and reading that row has to give the same pets back.
 */
#include "Scene/PetScene/PetManager.h"

#include "tests/driver/GameTest.h"
#include "util/DBTools.h"
#include "util/GameTools.h"

namespace tide7 {
namespace {

class PetRecords : public GameTest {
protected:
    void SetUp() override {
        // The language is fixed because the expected step names below are Chinese.
        launch("--lang zh");
        ASSERT_TRUE(play("until MainMenuLayer 30"));
    }

    Pet& penguin() { return *pets.getPetByType(PetType_Penguin); }
    Pet& cat() { return *pets.getPetByType(PetType_Cat); }

    // Bound when the fixture is built, before SetUp launches the game, so the manager must stay
    // the same object through the launch.
    PetManager& pets = *PetManager::instance();
};

TEST_F(PetRecords, AFeedGainsOneLevelAtMostAndTheLastLevelIsFinal) {
    penguin().addExp(250000);
    EXPECT_EQ(penguin().level, 2);
    // Level 1 costs 90000, so 160000 is left over. That would pay the 130000 for level 2 as well,
    // but the second level waits for the next feed: 160001 - 130000 = 30001.
    EXPECT_EQ(penguin().exp, 160000);
    penguin().addExp(1);
    EXPECT_EQ(penguin().level, 3);
    EXPECT_EQ(penguin().exp, 30001);

    cat().level = 29;
    // Level 29 costs 1210000, so this is one short. At level 30 the experience stays at 1250000
    // whatever is added.
    cat().addExp(1209999);
    EXPECT_EQ(cat().level, 29);
    cat().addExp(1);
    cat().addExp(5000000);
    cat().levelUpdate();
    EXPECT_EQ(cat().level, 30);
    EXPECT_EQ(cat().exp, 1250000);
}

TEST_F(PetRecords, ALevelGivesItsStepItsTextsAndItsBonus) {
    // Each step has ten levels and the shown level starts again at 1, so 11 is shown as LV.1. The
    // bonus grows by 0.002 a level for the penguin and 0.004 for the cat: 1.01 + 9 * 0.004 = 1.046
    // at level 10.
    const struct {
        int level, step;
        const char *shown, *next;
        float penguinFactor, catFactor;
    } cases[] = {
        {1, 1, "LV.1", "LV.2", 1.005f, 1.01f},  {10, 1, "LV.10", "二阶", 1.023f, 1.046f},
        {11, 2, "LV.1", "LV.2", 1.025f, 1.05f}, {20, 2, "LV.10", "三阶", 1.043f, 1.086f},
        {29, 3, "LV.9", "MAX", 1.061f, 1.122f}, {30, 3, "MAX", "MAX", 1.063f, 1.126f},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        penguin().level = cat().level = expected.level;
        EXPECT_EQ(cat().getStep(), expected.step);
        EXPECT_EQ(cat().getShowLevelStr(), expected.shown);
        EXPECT_EQ(cat().getNexShowLevelStr(), expected.next);
        EXPECT_FLOAT_EQ(penguin().getProperty(), expected.penguinFactor);
        EXPECT_FLOAT_EQ(cat().getProperty(), expected.catFactor);
    }
}

// Uses the plain GameTest, as PetRecords would already have launched the game in Chinese.
TEST_F(GameTest, TheNextStepIsNamedInTheLanguageOfTheEdition) {
    launchToMenu("--channel pelora --lang en");
    Pet& cat = *PetManager::instance()->getPetByType(PetType_Cat);
    cat.level = 10;
    EXPECT_EQ(cat.getNexShowLevelStr(), "Tier 2");
}

TEST_F(PetRecords, WhatIsSavedIsRestored) {
    pets.savePetInfo();
    EXPECT_FALSE(driver->row(DB_ID_OWN_PETS));

    pets.insertPet(PetType_Cat, true);
    pets.insertPet(PetType_Cat, false);
    pets.insertPet(PetType_Penguin, false);
    pets.comeOutPetByType(PetType_Penguin);
    pets.comeOutPetByType(PetType_Cat)->energy = 12.5f;
    pets.petAddExpByIndex(1, 90007);
    const std::string saved = DBTools::readFromDB(DB_ID_OWN_PETS);
    // The cat appears once although it was inserted twice, and calling it out sent the penguin
    // back. Its 90007 points paid 90000 for level 2 and left 7.
    EXPECT_EQ(GameTools::trimSpace(saved), "[[null,1,1,0,0,0,0.0],[null,2,2,1,1,7,12.5]]");

    pets.loadPet();
    pets.setCurPetType(PetType_None);
    pets.readPetInfo(saved);
    EXPECT_EQ(pets.getCurPet(), &cat());
    EXPECT_TRUE(cat().isOut && penguin().isOwn && !penguin().isOut);
    EXPECT_EQ(cat().level, 2);
    EXPECT_EQ(cat().exp, 7);
    // Energy is saved with its fraction but read back as a whole number.
    EXPECT_EQ(cat().energy, 12);
    EXPECT_EQ(pets.getExchangedAchievepoint(), 200);
}

TEST_F(PetRecords, ADamagedRowCountsAsAbsentAndLevelsStayInRange) {
    const struct {
        const char* row;
        bool owned;
        int level;
    } cases[] = {
        {"", false, 1},
        {"[[null,1,", false, 1},
        {R"({"1": 5})", false, 1},
        {R"([7, "x", [null,1], [null,9,5,1,0,0,0]])", false, 1},
        {"[[null,1,0,1,0,-5,0]]", true, 1},
        {"[[null,1,999,1,0,0,0]]", true, 30},
    };
    // The penguin is named as the current pet throughout, yet it may count as such only if the row
    // says it is owned.
    DBTools::saveToDB(DB_ID_CUR_PET, PetType_Penguin);
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.row);
        pets.loadPet();
        pets.setCurPetType(PetType_Penguin);
        pets.readPetInfo(expected.row);
        EXPECT_EQ(penguin().isOwn, expected.owned);
        EXPECT_EQ(pets.getCurPet() != nullptr, expected.owned);
        EXPECT_EQ(penguin().level, expected.level);
        EXPECT_EQ(penguin().exp, 0);
    }
}

}  // namespace
}  // namespace tide7
