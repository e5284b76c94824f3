#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace tide7 {

// Nodes that have played and wait to play again, so that a busy battle makes few new ones.
template <class T>
using RecyclePool = std::vector<RefPtr<T>>;

// The last to have been put in, or a new one.
template <class T>
RefPtr<T> takeOrMake(RecyclePool<T>& pool) {
    if (pool.empty()) return make<T>();
    RefPtr<T> last = std::move(pool.back());
    pool.pop_back();
    return last;
}

template <class T>
void dismiss(RecyclePool<T>& pool) {
    for (T* node : pool) node->removeFromParent();
    pool.clear();
}

}  // namespace tide7
