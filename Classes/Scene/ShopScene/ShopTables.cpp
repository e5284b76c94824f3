// The catalogue's sheets. Each table gives the columns in which its rows differ.

#include "Scene/ShopScene/ShopManager.h"
#include "util/Text.h"

namespace tide7 {
namespace {

using Rows = ShopManager::Rows;
using Param = ShopManager::Param;
using enum ShopManager::Param;

using Cells = std::initializer_list<const char*>;
using SharedCells = std::initializer_list<std::pair<Param, const char*>>;

// Unless the sheet says otherwise, a row is open, grants one, needs no level and has no price in the game.
Rows sheet(ShopSheet kind, SharedCells shared, std::initializer_list<Param> columns,
           std::initializer_list<Cells> table) {
    // Each row starts as a copy of this one, so a column that neither the shared cells nor the
    // table gives keeps the value set here.
    ShopManager::Row base;
    base[Param_Kind] = toString(kind);
    base[Param_Open] = "open";
    base[Param_Count] = "1";
    // The cells are text, and -1 means no price, which leaves 0 free as a price, as in the fishery
    // sheet.
    base[Param_NeedLevel] = base[Param_CoinPrice] = base[Param_DiamondPrice] = base[Param_AchievePrice] = "-1";
    // Shared cells come after the defaults so that they win: the gift sheet's "close" replaces
    // "open".
    for (const auto& [column, text] : shared) base[column] = text;

    Rows rows;
    for (const Cells& cells : table) {
        ShopManager::Row& row = rows.emplace_back(base);
        const Param* column = columns.begin();
        // Cells match columns by place alone. A short row leaves its last columns at the base's
        // values, but one with more cells than columns would read past the end of the column list.
        for (const char* cell : cells) row[*column++] = cell;
        // The prefix goes on after the cells are in. An empty identifier stays empty, so rows
        // without one can still be told apart.
        if (!row[Param_Identifier].empty()) row[Param_Identifier].insert(0, "com.qz.iphone.tide7.");
    }
    return rows;
}

}  // namespace

// clang-format off

Rows ShopManager::giftData() {
    // Ids are unique only within a sheet: 1 is also a coin row and 7 also a diamond row, so an id
    // needs its sheet beside it, as in ShelfTag. Rows 7, 8 and 9 share one identifier and differ
    // in value (21, 22, 23), so the identifier alone does not pick out a row.
    return sheet(ShopSheet_Gift, {{Param_CountStore, "1"}, {Param_Open, "close"}},
        {Param_Id, Param_Value, Param_Identifier, Param_Tip, Param_OriginalPriceCn, Param_PriceCn,
         Param_OriginalPriceEn, Param_PriceEn, Param_OriginalPriceCnStore, Param_PriceCnStore}, {
        {"1", "0",  "",               "shoptip_festivalGift", "1",   "1",   "0", "0",    "", ""},
        {"2", "9",  "color_package3", "shoptip_binfenGift",   "5",   "5",   "0", "0.99", "", "6"},
        {"3", "10", "super_package2", "shoptip_chaozhiGift",  "20",  "20",  "0", "2.99", "", "25"},
        {"5", "16", "",               "shoptip_yimaoGift",    "0.1", "0.1", "0", "0",    "", ""},
        {"6", "20", "year_of_goat",   "shoptip_supervalue",   "",    "18",  "",  "2.99", "", "18"},
        {"7", "21", "first_purchase", "shoptip_firstpay",     "",    "1",   "",  "0.99", "", "1"},
        {"8", "22", "first_purchase", "",                     "",    "1",   "",  "0.99", "", "1"},
        {"9", "23", "first_purchase", "",                     "",    "1",   "",  "0.99", "", "1"},
    });
}

Rows ShopManager::coinData() {
    // A row holds two offers side by side: row 1 has a count of 3800 at price 2, and a store count
    // of 10000 at store price 6. The number in the identifier is the store count, so the two have
    // to change together.
    return sheet(ShopSheet_Coin, {{Param_Tip, "shoptip_coin"}},
        {Param_Id, Param_Value, Param_Identifier, Param_Count, Param_CountStore, Param_OriginalPriceCn, Param_PriceCn,
         Param_OriginalPriceEn, Param_PriceEn, Param_OriginalPriceCnStore, Param_PriceCnStore, Param_Image}, {
        {"1", "1",  "gold10000",  "3800",   "10000",  "2",   "2",  "0.99", "0.99",  "6",   "6",   "money/coin1.png"},
        {"2", "2",  "gold25000",  "10000",  "25000",  "6",   "5",  "2.5",  "1.99",  "15",  "12",  "money/coin2.png"},
        {"3", "3",  "gold70000",  "18000",  "70000",  "10",  "8",  "7.5",  "4.99",  "46",  "30",  "money/coin3.png"},
        {"4", "4",  "gold110000", "50000",  "110000", "30",  "20", "16",   "5.99",  "99",  "40",  "money/coin4.png"},
        {"5", "11", "gold280000", "160000", "280000", "90",  "66", "25",   "14.99", "155", "98",  "money/coin5.png"},
        {"6", "12", "gold400000", "250000", "400000", "150", "99", "35",   "19.99", "218", "128", "money/coin6.png"},
    });
}

Rows ShopManager::diamondData() {
    // The ids carry on from the coin sheet's 6, so these two sheets share none. Here too the
    // identifier's number is the store count, as in diamond60 with 60.
    return sheet(ShopSheet_Diamond, {{Param_Tip, "shoptip_diamond"}},
        {Param_Id, Param_Value, Param_Identifier, Param_Count, Param_CountStore, Param_PriceCn, Param_PriceEn,
         Param_OriginalPriceCnStore, Param_PriceCnStore, Param_Image}, {
        {"7",  "5",  "diamond60",   "20",  "60",   "2",  "0.99",  "6",   "6",   "money/diamond1.png"},
        {"8",  "6",  "diamond150",  "50",  "150",  "5",  "1.99",  "15",  "12",  "money/diamond2.png"},
        {"9",  "7",  "diamond390",  "80",  "390",  "8",  "4.99",  "46",  "30",  "money/diamond3.png"},
        {"10", "8",  "diamond550",  "200", "550",  "20", "5.99",  "99",  "40",  "money/diamond4.png"},
        {"11", "13", "diamond1100", "660", "1100", "66", "9.99",  "155", "68",  "money/diamond5.png"},
        {"12", "14", "diamond2500", "990", "2500", "99", "19.99", "218", "128", "money/diamond6.png"},
    });
}

Rows ShopManager::propData() {
    // Props have a diamond price only; the money prices are -1 here and the coin and achievement
    // prices keep the base's -1. The row with value 8 is the one kSuperPack names: it costs 50,
    // while the other five come to 20 + 15 + 15 + 10 + 10 = 70.
    return sheet(ShopSheet_Prop, {{Param_CountStore, "1"}, {Param_PriceCn, "-1"}, {Param_PriceEn, "-1"}},
        {Param_Id, Param_Value, Param_Image, Param_DiamondPrice, Param_Name, Param_Desc, Param_Tip}, {
        {"103", "8",  "item/prop000.png", "50",
         "shop_prop_title_super",    "shop_prop_desc_super",    "shoptip_prop_super"},
        {"100", "4",  "item/prop004.png", "20",
         "shop_prop_title_star",     "shop_prop_desc_star",     "shoptip_prop_star"},
        {"101", "5",  "item/prop002.png", "15",
         "shop_prop_title_seahorse", "shop_prop_desc_seahorse", "shoptip_prop_seahorse"},
        {"102", "3",  "item/prop003.png", "15",
         "shop_prop_title_conch",    "shop_prop_desc_conch",    "shoptip_prop_conch"},
        {"104", "9",  "item/prop001.png", "10",
         "shop_prop_title_clock",    "shop_prop_desc_clock",    "shoptip_prop_clock"},
        {"105", "10", "item/prop005.png", "10",
         "shop_prop_title_bait",     "shop_prop_desc_bait",     "shoptip_prop_bait"},
    });
}

Rows ShopManager::fishData() {
    // Each row has both a coin and a diamond price. The value is also the number in the picture's
    // name and in the title and description keys, so value 7 goes with fish007.png, fish_title_7
    // and fish_desc_7.
    return sheet(ShopSheet_Fish, {{Param_CountStore, "1"}, {Param_PriceCn, "-1"}, {Param_PriceEn, "-1"}},
        {Param_Id, Param_Value, Param_NeedLevel, Param_Tip, Param_CoinPrice, Param_DiamondPrice, Param_Image,
         Param_Name, Param_Desc}, {
        {"200", "30", "10", "shoptip_fish_mermaid", "1200000", "400",
         "fish/fish030.png", "fish_title_30", "fish_desc_30"},
        {"201", "7",  "20", "shoptip_fish_panda",   "300000",  "100",
         "fish/fish007.png", "fish_title_7",  "fish_desc_7"},
        {"202", "14", "40", "shoptip_fish_fox",     "500000",  "160",
         "fish/fish014.png", "fish_title_14", "fish_desc_14"},
        {"203", "18", "50", "shoptip_fish_cannon",  "600000",  "190",
         "fish/fish018.png", "fish_title_18", "fish_desc_18"},
        {"204", "26", "70", "shoptip_fish_gold",    "850000",  "280",
         "fish/fish026.png", "fish_title_26", "fish_desc_26"},
    });
}

Rows ShopManager::cannonData() {
    // The last five rows give three cells, an id, a value and a PriceCn, and the columns from
    // PriceEn on stay as in the base row. This holds only while those three columns come first;
    // one put between them would shift the short rows' cells.
    return sheet(ShopSheet_Cannon, {},
        {Param_Id, Param_Value, Param_PriceCn, Param_PriceEn, Param_PriceCnStore, Param_Identifier, Param_Image,
         Param_Name, Param_Desc, Param_Tip}, {
        {"300", "17", "12", "1.99", "12", "smallR", "gift/gift001.png",
         "shop_gift_title_little", "shop_gift_desc_little", "shoptip_gift_little"},
        {"301", "18", "25", "3.99", "25", "mediumR", "gift/gift002.png",
         "shop_gift_title_mid", "shop_gift_desc_mid", "shoptip_gift_mid"},
        {"302", "19", "98", "14.99", "98", "bigR", "gift/gift003.png",
         "shop_gift_title_big", "shop_gift_desc_big", "shoptip_gift_big"},
        {"303", "24", "10"},
        {"304", "25", "10"},
        {"305", "26", "20"},
        {"306", "27", "30"},
        {"307", "28", "30"},
    });
}

Rows ShopManager::fisheryData() {
    // Rows 401 to 403 have a diamond price of 0, which is a price and not the base's -1. The value
    // is the id less 400, so row 405 has value 5.
    return sheet(ShopSheet_Fishery, {{Param_PriceCn, "-1"}, {Param_PriceEn, "-1"}},
        {Param_Id, Param_Value, Param_NeedLevel, Param_Desc, Param_Tip, Param_DiamondPrice}, {
        {"400", "0", "0",  "shop_fishery_desc_med", "shoptip_fishery_med",     "100"},
        {"401", "1", "5",  "shop_fishery_desc_haw", "shoptip_fishery_newf",    "0"},
        {"402", "2", "0",  "shop_fishery_desc_hok", "shoptip_fishery_newf",    "0"},
        {"403", "3", "15", "shop_fishery_desc_mar", "shoptip_fishery_newf",    "0"},
        {"404", "4", "0",  "shop_fishery_desc_new", "shoptip_fishery_newf",    "100"},
        {"405", "5", "0",  "shop_fishery_desc_ice", "shoptip_fishery_iceland", "100"},
        {"406", "6", "0",  "shop_fishery_desc_goo", "shoptip_fishery_goo",     "200"},
        {"407", "7", "0",  "shop_fishery_desc_col", "shoptip_fishery_newf",    "100"},
        {"408", "8", "0",  "shop_fishery_desc_car", "shoptip_fishery_newf",    "100"},
    });
}

Rows ShopManager::petData() {
    // This is the one sheet that fills the achievement price, so a pet has two prices, as row 501
    // with 300 diamonds and 200 points. The value is the number in the picture's name and text
    // keys.
    return sheet(ShopSheet_Pet, {{Param_PriceCn, "-1"}, {Param_PriceEn, "-1"}},
        {Param_Id, Param_Value, Param_Image, Param_DiamondPrice, Param_AchievePrice, Param_Name, Param_Desc,
         Param_Tip}, {
        {"500", "1", "pet/pet1_1_stand.png", "100", "100", "pet1_name", "pet1_specialAbility", "shoptip_pet_penguin"},
        {"501", "2", "pet/pet2_1_stand.png", "300", "200", "pet2_name", "pet2_specialAbility", "shoptip_pet_cat"},
    });
}

// clang-format on

}  // namespace tide7
