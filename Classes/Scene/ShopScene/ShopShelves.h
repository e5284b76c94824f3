#pragma once

#include "Scene/ShopScene/ShopManager.h"

// What the shop's pages, shelves and purchases agree on.
namespace tide7 {

enum class ShelfAction { Select = 1, Coins = 2, Diamonds = 3, AchievePoints = 4, Money = 5 };

// What the tag of a shelf's button says: the row, its sheet, and what pressing the button does.
struct ShelfTag {
    static constexpr int kKindShift = 16;
    static constexpr int kActionShift = 20;

    static int of(const shopDomain& row, ShelfAction action) {
        return row.id | row.kind << kKindShift | static_cast<int>(action) << kActionShift;
    }

    explicit ShelfTag(int tag)
        : id(tag & 0xffff),
          kind(static_cast<ShopSheet>(tag >> kKindShift & 0xf)),
          action(static_cast<ShelfAction>(tag >> kActionShift & 0xf)) {}

    int id;
    ShopSheet kind;
    ShelfAction action;
};

// The children of a shelf, and the mark inside a select button.
inline constexpr int kTagBuyMenu = 994;
inline constexpr int kTagSelectMenu = 998;
inline constexpr int kTagSelectMark = 999;
// The menu of the plates under a coin or diamond pack's price, which press the pack's select button.
inline constexpr int kTagPricePlateMenu = 993;

// The value of the prop row that holds one of each prop.
inline constexpr int kSuperPack = 8;

}  // namespace tide7
