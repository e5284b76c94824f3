#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "util/GameTypes.h"

namespace tide7 {

// How many fish of one kind a set has, and wants.
struct AimFishBlock {
    int fishKind = 0;
    int count = 0;
    int cap = 0;
};

struct CollectDomain {
    int id = 0;
    int groupId = 0;
    std::vector<AimFishBlock> entries;
    AwardType awardType = AwardType_Coin;
    int awardAmount = 0;
    bool complete = false;
};

// The fish collection: sets of four kinds that catches fill and that are exchanged for an award.
class CollectManager : public Singleton<CollectManager> {
public:
    // Forgets everything.
    static void purge() { *instance() = {}; }

    void loadCollect();
    // Restores the counts from `savedText`.
    void readVec();
    void saveVec();
    // Works out which sets are complete, and saves.
    void checkCollectMap();

    void collectFish(int kind);
    void removeFish(int kind);
    // Exchanges the set, if it is complete.
    void getCollectAward(int id);

    bool isHaveComplete() const;
    const CollectDomain* getDomainByID(int id) const;
    const CollectDomain* getDomainByIndex(int index) const;
    int getCollectNum() const { return collectNum; }
    void setCollectNum(int count) { collectNum = count; }

    std::string savedText;

private:
    // Of all sets, in the order in which they are saved.
    std::vector<AimFishBlock*> allEntries();

    std::map<int, CollectDomain> sets;
    int collectNum = 6;
};

}  // namespace tide7
