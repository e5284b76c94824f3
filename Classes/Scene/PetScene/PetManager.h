#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "Scene/PetScene/Pet.h"

namespace tide7 {

// Owns the pets and knows which one is deployed.
class PetManager : public Singleton<PetManager> {
public:
    void loadPet();
    void readPetInfo(const std::string& json);
    void savePetInfo();

    Pet* getPetByType(PetType type) const;
    // Null when none is deployed.
    Pet* getCurPet() const;
    bool isOwnPetByType(PetType type) const;
    bool isAnyPetOut() const {
        return std::ranges::any_of(petMap, [](const auto& entry) { return entry.second->isOut; });
    }
    void insertPet(PetType type, bool withAchievePoints);
    Pet* comeOutPetByType(PetType type);
    void takeBackCurPet();
    // The achievement points that were spent on pets.
    int getExchangedAchievepoint() const;

    const std::string& getOwnPetJon() const { return ownPetJon; }
    void setOwnPetJon(const std::string& json) { ownPetJon = json; }
    PetType getCurPetType() const { return curPetType; }
    void setCurPetType(PetType type) { curPetType = type; }

    // The active skills that are running.
    bool catchBoostOn = false;
    bool laserSkillOn = false;
    int maxEnergy = 0;
    std::map<PetType, RefPtr<Pet>> petMap;

private:
    std::string ownPetJon;
    PetType curPetType = PetType_None;
};

}  // namespace tide7
