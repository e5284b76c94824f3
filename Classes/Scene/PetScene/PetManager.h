#pragma once

#include <map>
#include <string>
#include <vector>

#include "Scene/PetScene/Pet.h"

namespace tide7 {

class JsonText;
struct shopDomain;

// Owns the pets, knows which one is deployed, and saves every change.
class PetManager : public Singleton<PetManager> {
public:
    // The columns of the pet table.
    enum Param {
        Param_Type,
        Param_MinLevel,
        Param_MaxLevel,
        Param_LevelsPerStep,
        Param_ExpBase,
        Param_ExpPerLevel,
        Param_PropertyBase,
        Param_PropertyPerLevel,
        Param_StandNoblinkFrames,
        Param_StandBlinkFrames,
        Param_DisappearFrames,
        Param_AppearFrames,
        Param_TurnFrames,
        Param_WalkFrames,
        Param_SpecialFrames,
        Param_FrameInterval,
        kColumns
    };
    using PathMap = std::map<PetType, std::vector<std::string>>;

    PetManager() { calculatePetNum(); }

    void loadPet();
    // Whatever is damaged counts as absent.
    void readPetInfo(const std::string& json);
    void savePetInfo();

    // Each is null where there is no such pet.
    Pet* getPetByType(PetType type) const;
    Pet* getPetByIndex(int row) const { return getPetByType(typeOfRow(row)); }
    Pet* getRandPet() const;
    Pet* getCurPet() const { return getPetByType(curPetType); }
    // A new pet, which the manager does not keep.
    Pet* createPet(PetType type);
    void initPet(Pet* pet, int row);
    static std::string getPetInfo(int row, Param column);
    // Its row of the catalogue, or null.
    static const shopDomain* getOffer(PetType type);

    bool isOwnPetByType(PetType type) const;
    bool isAnyPetOut() const;
    void insertPet(PetType type, bool withAchievePoints);
    // Rests the deployed pet and answers this one, without a parent. The caller places it.
    Pet* comeOutPetByType(PetType type);
    void takeBackCurPet();
    // The achievement points that were spent on pets.
    int getExchangedAchievepoint() const;

    void petAddExpByType(PetType type, int exp);
    void petAddExpByIndex(int row, int exp) { petAddExpByType(typeOfRow(row), exp); }
    void petLevelUpdateByType(PetType type);
    void petLevelUpdateByIndex(int row) { petLevelUpdateByType(typeOfRow(row)); }

    int getPetNum() const { return petNum; }
    void setPetNum(int count) { petNum = count; }
    const std::string& getOwnPetJon() const { return ownPetJon; }
    void setOwnPetJon(const std::string& json) { ownPetJon = json; }
    PetType getCurPetType() const { return curPetType; }
    void setCurPetType(PetType type) { curPetType = type; }

    // The active skills that are running.
    bool catchBoostOn = false;
    bool laserSkillOn = false;
    int maxEnergy = 0;
    PathMap plistMap;
    PathMap stepTitleMap;
    std::map<PetType, RefPtr<Pet>> petMap;

private:
    static PetType typeOfRow(int row);

    void calculatePetNum();
    void loadPetPlistTable();
    void loadPetStepTitleMap();
    void restorePet(const JsonText& record);

    int petNum = 0;
    std::string ownPetJon;
    PetType curPetType = PetType_None;
};

}  // namespace tide7
