#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace tide7 {

// What it takes to open one level of the normal cannon.
struct CannonUnlockDomain {
    enum PayKind : int { kPayCoins = 1, kPayPlatform = 2, kPayDiamonds = 3 };

    int level = 0;
    int payKind = kPayCoins;
    int price = 0;
    // Shown, not credited.
    int award = 0;
    std::string unlockImage;
    std::string descImage;
};

// Opens the levels of the normal cannon, one after the other.
class CannonManager : public Singleton<CannonManager> {
public:
    using Row = std::array<const char*, 6>;
    static const std::array<Row, 8> CannonUnlockData;

    void loadUnlockedCannons();
    // Null when every level is open.
    const CannonUnlockDomain* getNextCannonDomain() const;
    // `level` is the highest level that is open now.
    void unlockNextCannon(int level);
    void upgradeCannon(const CannonUnlockDomain* step, int level);
    void saveUnlockCannon();

private:
    static int calculateCannonNums() { return static_cast<int>(CannonUnlockData.size()); }
    static CannonUnlockDomain createDomainByAry(const Row& row);
    void payFor(const CannonUnlockDomain& step, int level);

    std::vector<CannonUnlockDomain> steps;
};

}  // namespace tide7
