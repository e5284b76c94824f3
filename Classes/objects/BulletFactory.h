#pragma once

#include <vector>

#include "objects/Bullet.h"

namespace tide7 {

// The one way to make a bullet.
class BulletFactory {
public:
    // Always a new one, of the kind's own class. Null for the lightning bomb and for unknown kinds.
    static Bullet* getBullet(BulletType kind);

    static void recycleBullet(Bullet* bullet) { recycledBulletList.emplace_back(bullet); }
    static void removeAllRecycledBullet() { recycledBulletList.clear(); }

    static inline std::vector<RefPtr<Bullet>> recycledBulletList;
};

}  // namespace tide7
