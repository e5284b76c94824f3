/*
 * Reuses finished particle systems instead of building new ones: a system that ends hands itself
 * to its group's idle list, and the next request for that group takes it from there.
 */
#include "objects/particleCache.h"

#include <algorithm>

#include "util/ResourceUtil.h"

namespace tide7 {

void myParitcleSystem::onFinished() {
    particleCache::instance()->recyleParticle(this);
}

myParitcleSystem* particleCache::getParticle(ptGroupType group) {
    auto& [all, idle] = groups[group];
    if (idle.empty()) {
        auto* made =
            myParitcleSystem::create(group, ResourceUtil::getParticlePath("particles/", particlePlistNames[group]));
        if (made) all.emplace_back(made);
        return made;
    }
    myParitcleSystem* system = idle.back();
    // Listed in `all` before it leaves `idle`, so a reference is held throughout.
    if (std::ranges::find(all, system, &RefPtr<myParitcleSystem>::get) == all.end()) all.emplace_back(system);
    idle.pop_back();
    system->restart();
    return system;
}

void particleCache::recyleParticle(myParitcleSystem* system) {
    const auto group = static_cast<std::size_t>(system->getGroupId());
    if (group < groups.size()) groups[group].idle.emplace_back(system);
    // For a group in range, the idle list already holds a reference by now, so the system outlives
    // its parent's.
    system->removeFromParent(false);
}

}  // namespace tide7
