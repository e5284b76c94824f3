/*
 * Shows an amount that rises 60 units while it fades in and out, then returns to the pool, from
 * which getCoinFlip() refills it.
 */
#include "objects/CoinFlip.h"

#include "util/RandomValue.h"
#include "util/ResourceUtil.h"

namespace tide7 {

CoinFlip::CoinFlip() : DigitLabel("", ResourceUtil::getImagePath("images/Number/", "showup_gold.png"), {36, 47}) {}

void CoinFlip::initObj(int amount) {
    setNumber(amount);
    setAnchor({0, 0.5f});
    showUp();
}

void CoinFlip::showUp() {
    setScale(static_cast<float>(createRandomValueInt(7, 9)) * 0.1f);
    setOpacity(0);
    run(fadeIn(0.1f), moveBy(1, {0, 60}), [this] { remove(); });
    // Runs beside the rise and ends at 1 s, so the number is invisible when it is removed at 1.1
    // s.
    run(delay(0.5f), fadeOut(0.5f));
}

void CoinFlip::remove() {
    CoinFlipFactory::recycleCoinFlip(this);
    removeAllChildren();
    removeFromParent();
}

RefPtr<CoinFlip> CoinFlipFactory::getCoinFlip(int amount) {
    RefPtr<CoinFlip> number = takeOrMake(recycledCoinFlipArray);
    number->initObj(amount);
    return number;
}

}  // namespace tide7
