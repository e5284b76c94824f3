/*
 * Turns an amount into a small flock of coins and one rising number, both drawn from their pools
 * and added to the given node.
 */
#include "objects/CoinManager.h"

#include <algorithm>
#include <cmath>

#include "objects/Coin.h"
#include "objects/CoinFlip.h"

namespace tide7 {

int CoinManager::flockSize(int amount) {
    constexpr int kFullFlockAmount = 3000;
    const float thirtieths = static_cast<float>(std::clamp(amount, 0, kFullFlockAmount)) * 0.033333335f;
    // 300 gives the root of 10 plus 0.9, so 4 coins; 1 still gives one, and 0 none.
    return static_cast<int>(std::sqrt(double{thirtieths}) + 0.9);
}

void CoinManager::addCoin(Node* node, int amount, Point point) {
    constexpr int kCoinZ = 1000;
    constexpr int kNumberZ = 1001;
    const int flock = flockSize(amount);
    for (int index = 0; index < flock; ++index) {
        const RefPtr<Coin> coin = CoinFactory::getCoin(CoinType_Gold);
        node->add(coin.get(), kCoinZ).at(point).opacity(0);
        // Set after getCoin(), which clears these values, and before play(), which reads them.
        coin->setFlockCount(flock);
        coin->setId(index);
        coin->setPos(index % Coin::kRowLength);
        coin->run();
        coin->play();
    }
    node->add(CoinFlipFactory::getCoinFlip(amount).get(), kNumberZ).at(point);
}

}  // namespace tide7
