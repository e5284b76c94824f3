#pragma once

#include "engine/render/DigitLabel.h"
#include "objects/RecyclePool.h"

namespace tide7 {

// The gold number that rises from a catch.
class CoinFlip : public DigitLabel {
public:
    CoinFlip();

    void initObj(int amount);
    void showUp();
    // Leaves the scene for the pool.
    void remove();

    int getCount() const { return count; }
    void setCount(int value) { count = value; }

private:
    int count = 0;
};

// Hands out numbers, used ones first.
class CoinFlipFactory {
public:
    static RefPtr<CoinFlip> getCoinFlip(int amount);
    static void recycleCoinFlip(CoinFlip* number) { recycledCoinFlipArray.emplace_back(number); }
    static void removeAllRecycledCoinFlip() { removeUnusedCoinFlip(recycledCoinFlipArray); }
    static void removeUnusedCoinFlip(RecyclePool<CoinFlip>& numbers) { dismiss(numbers); }

    static inline RecyclePool<CoinFlip>& recycledCoinFlipArray = *new RecyclePool<CoinFlip>;
};

}  // namespace tide7
