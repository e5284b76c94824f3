#pragma once

#include <array>
#include <vector>

#include "engine/render/ParticleSystem.h"

namespace tide7 {

enum ptGroupType : int { ptGroupType_CoinLeft, ptGroupType_CoinMid, ptGroupType_CoinRight, ptGroupType_Struggle };

inline constexpr std::array particlePlistNames{"coin_left.plist", "coin_mid.plist", "coin_right.plist",
                                               "struggle.plist"};

// A particle system that goes back to the pool where another would remove itself.
class myParitcleSystem : public ParticleSystem {
public:
    static constexpr int kNoGroup = -1;

    // Null when the file cannot be read.
    static myParitcleSystem* create(int group, std::string_view file) { return make<myParitcleSystem>(file, group); }

    explicit myParitcleSystem(std::string_view file, int group = kNoGroup) : ParticleSystem(file), groupId(group) {}

    int getGroupId() const { return groupId; }
    void setGroupId(int group) { groupId = group; }

protected:
    void onFinished() override;

private:
    int groupId;
};

// Keeps particle systems by group, to be played again.
class particleCache : public Singleton<particleCache> {
public:
    // An idle one, restarted, or a new one.
    myParitcleSystem* getParticle(ptGroupType group);
    void recyleParticle(myParitcleSystem* system);

private:
    struct Group {
        std::vector<RefPtr<myParitcleSystem>> all;
        std::vector<RefPtr<myParitcleSystem>> idle;
    };

    std::array<Group, particlePlistNames.size()> groups;
};

}  // namespace tide7
