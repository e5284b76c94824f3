#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace tide7 {

enum ShopSheet : int {
    ShopSheet_Gift = 0,
    ShopSheet_Coin = 1,
    ShopSheet_Diamond = 2,
    ShopSheet_Prop = 3,
    ShopSheet_Fish = 4,
    ShopSheet_Cannon = 5,
    ShopSheet_Fishery = 6,
    ShopSheet_Pet = 7,
};

// One thing that the game sells, in the player's language and edition. A price of -1 is none.
struct shopDomain {
    int id = -1;
    // Below "images/Scene/ShopScene/".
    std::string image;
    std::string wordImage;
    int kind = -1;
    int count = 0;
    // The pay id of what costs money; else the award type, fish kind, ground or pet type.
    int value = 0;
    std::string descKey;
    // The store's name for the product.
    std::string identifier;
    std::string name;
    std::string desc;
    std::string tip;
    int coinPrice = 0;
    int diamondPrice = 0;
    int achievePrice = 0;
    std::string originalPrice;
    std::string price;
    int needLevel = -1;
    bool isOpen = false;
};

// The catalogue: eight sheets, each as rows of text in shelf order and as records by id. Records live for
// the process.
class ShopManager : public Singleton<ShopManager> {
public:
    enum Param {
        Param_Id,
        Param_Value,
        Param_Identifier,
        Param_NeedLevel,
        Param_Image,
        Param_WordImage,
        Param_Kind,
        Param_Count,
        Param_CountStore,
        Param_Name,
        Param_Desc,
        Param_Tip,
        Param_Open,
        Param_CoinPrice,
        Param_DiamondPrice,
        Param_AchievePrice,
        Param_OriginalPriceCn,
        Param_PriceCn,
        Param_OriginalPriceEn,
        Param_PriceEn,
        Param_OriginalPriceCnStore,
        Param_PriceCnStore,
        kColumns
    };
    using Row = std::array<std::string, kColumns>;
    using Rows = std::vector<Row>;
    using Sheet = std::map<int, shopDomain>;

    // Loading again keeps the records of the first load, and what the host's goods list wrote into them.
    void loadAllShopMap();
    static int loadShopMap(Sheet& sheet, Rows& rows, const Rows& table);

    Sheet& sheetOf(ShopSheet kind);
    std::vector<const shopDomain*> inShelfOrder(ShopSheet kind);

    // Null when no row matches.
    static shopDomain* getShopDomainById(Sheet& sheet, int id);
    static shopDomain* getShopDomainByValue(Sheet& sheet, int value);
    static shopDomain* getShopDomainByIdentifier(Sheet& sheet, const std::string& identifier);
    // The row of the gift, coin, diamond or cannon sheet that a payment buys.
    shopDomain* getShopDomainByPayId(int payId);
    // The row that a payment result names by its `PayNum` and pay id.
    shopDomain* getPaidShopDomain(int payNum, int payId);
    static std::string getParam(const Rows& rows, int rowIndex, int column);

    // Takes one entry of the host's goods list.
    void applyGoods(int payId, const std::string& goodsNum, const std::string& goodsPriceName);

    // Asks the host to sell the row for money. The host reports the payment later, if there is one.
    static void startPay(const shopDomain& row);
    // On some channels the host's price texts bring their own currency sign.
    static bool pricesNameTheirCurrency();
    // The Malaysian edition cannot sell its cheapest packs while their payment provider is switched off.
    static bool areCheapPacksClosed();

    Rows giftRows, coinRows, diamondRows, propRows, fishRows, cannonRows, fisheryRows, petRows;
    Sheet giftMap, coinMap, diamondMap, propMap, fishMap, cannonMap, fisheryMap, petMap;

private:
    static Rows giftData();
    static Rows coinData();
    static Rows diamondData();
    static Rows propData();
    static Rows fishData();
    static Rows cannonData();
    static Rows fisheryData();
    static Rows petData();
};

}  // namespace tide7
