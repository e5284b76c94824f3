/*
 * Builds one pet for each row of a fixed table, lays the player's saved state over it and writes
 * that state back when it changes. loadPet has to run before readPetInfo, because saved records
 * are applied to the pets already in petMap. The deployed pet is known by curPetType, and each
 * pet's isOut flag has to agree with it, so the two are changed together. Screens address pets by
 * table row, while storage and the maps use the type from the row's first column.
 */
#include "Scene/PetScene/PetManager.h"

#include <algorithm>
#include <array>

#include "Scene/ShopScene/ShopManager.h"
#include "engine/render/SpriteFrame.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/JsonText.h"
#include "util/RandomValue.h"
#include "util/ResourceUtil.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Pictures kSheets{"images/Plist/pet/"};
constexpr Pictures kStepTitles{"images/Scene/PetScene/", true};

// The cells are text in the order of Param, and initPet turns them into numbers. A row must fill
// every column: a cell left out would be a null pointer, from which getPetInfo cannot build a
// string.
constexpr const char* petData[][PetManager::kColumns] = {
    {"1", "1", "30", "10", "1000", "800", "0.3", "0.2", "6", "6", "7", "11", "0", "5", "8", "0.15"},
    {"2", "1", "30", "10", "1000", "800", "0.6", "0.4", "6", "6", "6", "11", "3", "6", "11", "0.15"},
};

// A pet's files, by growth step.
struct StepFiles {
    PetType type;
    std::array<const char*, 3> files;
};

constexpr StepFiles petPlistData[] = {
    {PetType_Penguin, {"pet1_1.plist", "pet1_2.plist", "pet1_3.plist"}},
    {PetType_Cat, {"pet2_1.plist", "pet2_2.plist", "pet2_3.plist"}},
};

constexpr StepFiles petStepTitleData[] = {
    {PetType_Penguin, {"pet1_1_steptitle.png", "pet1_2_steptitle.png", "pet1_3_steptitle.png"}},
    {PetType_Cat, {"pet2_1_steptitle.png", "pet2_2_steptitle.png", "pet2_3_steptitle.png"}},
};

// The places in a saved pet. The first holds null.
enum Field { Field_Type = 1, Field_Level, Field_Out, Field_AchieveBuy, Field_Exp, Field_Energy };

// The order must follow Field, since restorePet reads by those places. A pet of type 1 at level 3
// that is out, was not bought with points and has 50 exp and 2.5 energy becomes [null, 1, 3, 1, 0,
// 50, 2.5].
JsonText recordOf(const Pet& pet) {
    return JsonText::array({JsonText(), int{pet.type}, pet.level.get(), pet.isOut ? 1 : 0, pet.isAchieveBuy ? 1 : 0,
                            pet.exp.get(), double{pet.energy}});
}

// Keeps the order of the table, so the first path of a type belongs to its first growth step.
// initPet relies on that when it picks the sheet to decode ahead.
template <class Table, class ToPath>
PetManager::PathMap pathsOf(const Table& table, ToPath toPath) {
    PetManager::PathMap paths;
    for (const auto& [type, files] : table) {
        for (const char* file : files) paths[type].push_back(toPath(file));
    }
    return paths;
}

}  // namespace

void PetManager::calculatePetNum() {
    petNum = std::ssize(petData);
}

// A row outside the table gives an empty text. The column is not checked, so it must be one of
// Param below kColumns.
std::string PetManager::getPetInfo(int row, Param column) {
    return row >= 0 && row < std::ssize(petData) ? petData[row][column] : "";
}

PetType PetManager::typeOfRow(int row) {
    return static_cast<PetType>(toInt(getPetInfo(row, Param_Type)));
}

const shopDomain* PetManager::getOffer(PetType type) {
    return ShopManager::getShopDomainByValue(ShopManager::instance()->petMap, type);
}

void PetManager::loadPetPlistTable() {
    plistMap = pathsOf(petPlistData, [](const char* file) { return ResourceUtil::getPlistPath(kSheets.folder, file); });
}

void PetManager::loadPetStepTitleMap() {
    stepTitleMap = pathsOf(petStepTitleData, [](const char* file) { return kStepTitles.path(file); });
}

void PetManager::loadPet() {
    // Both path tables come before the pets. initPet looks its paths up with operator[], which
    // would quietly hand it empty lists if the tables were not filled yet.
    loadPetPlistTable();
    loadPetStepTitleMap();
    for (int row = 0; row < petNum; ++row) {
        Pet* pet = createPet(typeOfRow(row));
        MenuItem* tapArea = kSheets.button("petButton.png", calls<&Pet::openPetHourse>(pet));
        addButton(pet, tapArea).anchor(0.5f, 0).at(pet->width() / 2, 0).opacity(0);
        // The map's reference keeps the pet alive while it has no parent, as between
        // comeOutPetByType and the moment the caller places it.
        petMap[pet->type] = pet;
    }
}

Pet* PetManager::createPet(PetType type) {
    for (int row = 0; row < petNum; ++row) {
        if (typeOfRow(row) != type) continue;
        Pet* pet = Pet::create();
        initPet(pet, row);
        return pet;
    }
    return nullptr;
}

void PetManager::initPet(Pet* pet, int row) {
    const auto whole = [row](Param column) { return toInt(getPetInfo(row, column)); };
    const auto real = [row](Param column) { return toFloat(getPetInfo(row, column)); };

    // The type goes in first, because the path lookups and the frame name below read it back from
    // the pet.
    pet->setType(typeOfRow(row));
    pet->plistPaths = plistMap[pet->type];
    pet->stepTitlePaths = stepTitleMap[pet->type];
    pet->minLevel = whole(Param_MinLevel);
    pet->maxLevel = whole(Param_MaxLevel);
    pet->levelsPerStep = whole(Param_LevelsPerStep);
    pet->expBase = whole(Param_ExpBase);
    pet->expPerLevel = whole(Param_ExpPerLevel);
    pet->propertyBase = real(Param_PropertyBase);
    pet->propertyPerLevel = real(Param_PropertyPerLevel);
    pet->setStand_noblink_Frames(whole(Param_StandNoblinkFrames));
    pet->setStand_blink_Frames(whole(Param_StandBlinkFrames));
    pet->setDisappearFrames(whole(Param_DisappearFrames));
    pet->setAppearFrames(whole(Param_AppearFrames));
    pet->setTurnFrames(whole(Param_TurnFrames));
    pet->setWalkFrames(whole(Param_WalkFrames));
    pet->setSpecialFrames(whole(Param_SpecialFrames));
    pet->setFrameInterval(real(Param_FrameInterval));
    // A new pet starts at its lowest level; restorePet replaces this for a pet with a saved
    // record.
    pet->level = pet->minLevel;

    // There is a sheet for each step of the pet's growth. The later ones take no memory until it gets there.
    for (const std::string& sheet : pet->plistPaths) {
        const bool isFirst = sheet == pet->plistPaths.front();
        SpriteFrameCache::instance()->addSheet(sheet, isFirst ? Decode::Ahead : Decode::WhenDrawn);
    }
    // Type 1 gives pet1_1_stand_noblink_001.png, a frame of the first step. The sheets are added
    // above before any frame is named.
    pet->setFrameName(formatText("pet%d_1_stand_noblink_001.png", pet->type));
}

void PetManager::readPetInfo(const std::string& json) {
    if (!json.empty()) {
        for (const JsonText& record : JsonText::parse(json).items()) restorePet(record);
        // The fallback -1 is the type of no row in the table, so the ownership check below turns
        // it into PetType_None.
        curPetType = static_cast<PetType>(toInt(DBTools::readFromDB(DB_ID_CUR_PET, "-1")));
    }
    // The two rows can disagree when one is damaged: only an owned pet is out, and only one.
    if (!isOwnPetByType(curPetType)) curPetType = PetType_None;
    // The out flag inside the records is not read back. Setting every pet from curPetType here
    // leaves at most one of them out, whatever the records say.
    for (const auto& [type, pet] : petMap) pet->isOut = type == curPetType;
}

// A record with an unknown type, or one too short to hold a level, is passed over: [null, 1] has
// two entries and changes nothing. Numbers are forced into range, so a saved level of 40 becomes
// 30 for a pet whose levels run from 1 to 30, and negative exp or energy becomes 0. A pet without
// a record keeps the state it had.
void PetManager::restorePet(const JsonText& record) {
    Pet* pet = getPetByType(static_cast<PetType>(record[Field_Type].asInt()));
    if (!pet || record.size() <= Field_Level) return;
    pet->isOwn = true;
    pet->level = std::clamp<int>(record[Field_Level].asInt(), pet->minLevel, pet->maxLevel);
    pet->isAchieveBuy = record[Field_AchieveBuy].asInt() == 1;
    pet->exp = std::max(0, record[Field_Exp].asInt());
    pet->energy = static_cast<float>(std::max(0, record[Field_Energy].asInt()));
}

void PetManager::savePetInfo() {
    std::vector<JsonText> records;
    for (const auto& [type, pet] : petMap) {
        if (pet->isOwn) records.push_back(recordOf(*pet));
    }
    // With no owned pet neither row is written, and whatever was stored before stays.
    if (records.empty()) return;
    ownPetJon = JsonText::array(records).compact();
    DBTools::saveToDB(DB_ID_OWN_PETS, ownPetJon);
    DBTools::saveToDB(DB_ID_CUR_PET, curPetType);
}

Pet* PetManager::getPetByType(PetType type) const {
    const auto found = petMap.find(type);
    return found == petMap.end() ? nullptr : found->second.get();
}

// Draws from all rows of the table, whether the player owns the pet or not.
Pet* PetManager::getRandPet() const {
    return getPetByIndex(createRandomValueInt(0, petNum - 1));
}

bool PetManager::isOwnPetByType(PetType type) const {
    const Pet* pet = getPetByType(type);
    return pet && pet->isOwn;
}

bool PetManager::isAnyPetOut() const {
    return std::ranges::any_of(petMap, [](const auto& entry) { return entry.second->isOut.get(); });
}

// A pet that is owned already is left alone, so a repeated grant is neither logged again nor able
// to change how the pet was paid for. Both flags are set before the save, which writes owned pets
// only.
void PetManager::insertPet(PetType type, bool withAchievePoints) {
    Pet* pet = getPetByType(type);
    if (!pet || pet->isOwn) return;
    ConnectUtil::instance()->sendActionLog_petGot(type);
    pet->isAchieveBuy = withAchievePoints;
    pet->isOwn = true;
    savePetInfo();
}

Pet* PetManager::comeOutPetByType(PetType type) {
    Pet* pet = getPetByType(type);
    if (!pet) return nullptr;
    pet->removeFromParent();
    // The pet is already the deployed one, so nothing needs saving. It has still been taken off
    // its old parent, and the caller can place it again.
    if (type == curPetType) return pet;
    // The previous pet has to be rested while curPetType still names it, because getCurPet looks
    // it up through that field.
    if (Pet* previous = getCurPet()) {
        previous->isOut = false;
        previous->removeFromParent();
    }
    pet->isOut = true;
    curPetType = type;
    savePetInfo();
    return pet;
}

// Unlike comeOutPetByType, this leaves the pet on its parent; it changes only the state and saves
// it.
void PetManager::takeBackCurPet() {
    Pet* pet = getCurPet();
    if (!pet) return;
    pet->isOut = false;
    curPetType = PetType_None;
    savePetInfo();
}

// No running total is stored. The sum is taken from the present catalogue prices of owned pets
// marked as bought with points: with prices of 100 and 200 and only the second pet bought that
// way, it is 200. A changed price therefore changes what counts as spent.
int PetManager::getExchangedAchievepoint() const {
    int points = 0;
    for (const auto& [type, pet] : petMap) {
        const shopDomain* offer = getOffer(type);
        if (offer && pet->isOwn && pet->isAchieveBuy) points += offer->achievePrice;
    }
    return points;
}

void PetManager::petAddExpByType(PetType type, int exp) {
    if (Pet* pet = getPetByType(type)) {
        pet->addExp(exp);
        savePetInfo();
    }
}

void PetManager::petLevelUpdateByType(PetType type) {
    if (Pet* pet = getPetByType(type)) {
        pet->levelUpdate();
        savePetInfo();
    }
}

}  // namespace tide7
