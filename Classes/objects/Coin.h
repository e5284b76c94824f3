#pragma once

#include "engine/render/Sprite.h"
#include "objects/RecyclePool.h"

namespace tide7 {

enum CoinType : int { CoinType_Gold = 1 };

// One coin on its way from a catch to the HUD's counter.
class Coin : public Sprite {
public:
    static constexpr int kRowLength = 10;

    void initObj(CoinType kind);
    using Sprite::run;
    // Spins.
    void run();
    // Takes its place in the flock's row, hops and flies.
    void play();
    // Leaves the scene for the pool.
    void remove();

    CoinType getType() const { return type; }
    void setType(CoinType kind) { type = kind; }
    int getFlockCount() const { return flockCount; }
    void setFlockCount(int count) { flockCount = count; }
    int getId() const { return id; }
    void setId(int index) { id = index; }
    int getPos() const { return pos; }
    void setPos(int slot) { pos = slot; }

private:
    CoinType type = CoinType_Gold;
    int flockCount = 0;
    // Its index in the flock, and its slot in the row.
    int id = 0;
    int pos = 0;
};

// Hands out coins, used ones first.
class CoinFactory {
public:
    static RefPtr<Coin> getCoin(CoinType kind);
    static void recycleCoin(Coin* coin) { recycledCoinArray.emplace_back(coin); }
    static void removeAllRecycledCoin() { removeUnusedCoin(recycledCoinArray); }
    static void removeUnusedCoin(RecyclePool<Coin>& coins) { dismiss(coins); }

    static inline RecyclePool<Coin>& recycledCoinArray = *new RecyclePool<Coin>;
};

}  // namespace tide7
