/*
 * Turns tables of text into the records that the shop sells from, and finds those records again by
 * id, pay id or store identifier. Channel and country overrides are written into copies of the
 * tables before the records are made, because a record is read from its row once and does not
 * follow later changes to it. Rows keep the shelf order while sheets are sorted by id, so
 * inShelfOrder walks the rows and looks up each record. After loading, applyGoods writes the
 * host's prices and counts into the records alone, leaving the rows as they were.
 */
#include "Scene/ShopScene/ShopManager.h"

#include "Interface.h"
#include "engine/core/Log.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/Text.h"

namespace tide7 {
namespace {

using Row = ShopManager::Row;
using Rows = ShopManager::Rows;
using enum ShopManager::Param;

// Changes each row with this id. An id that the table lacks is passed over silently.
void setCell(Rows& table, int id, ShopManager::Param column, const std::string& text) {
    for (Row& row : table) {
        if (toInt(row[Param_Id]) == id) row[column] = text;
    }
}

// A closed row stays in its table and keeps its place in the shelf order; only isOpen becomes
// false, as recordOf accepts nothing but "open".
void closeRows(Rows& table, std::initializer_list<int> ids) {
    for (const int id : ids) setCell(table, id, Param_Open, "close");
}

// Edits the caller's copies in place, so it has to run before they are handed to loadShopMap.
void applyEditionOverrides(Rows& coins, Rows& diamonds, Rows& packs) {
    if (Interface::switchValue("getUserType") == "dovreth" && Interface::isSwitchOn("isDovraNeed")) {
        // Shows only where global().overseas is false, since recordOf otherwise reads the count
        // from Param_CountStore.
        setCell(diamonds, 8, Param_Count, "55");
        setCell(diamonds, 9, Param_Count, "90");
        setCell(diamonds, 10, Param_Count, "238");
    }
    const std::string channel = Interface::callPlatformFunction("getChannel");
    if (channel == "pendovx") {
        closeRows(coins, {6});
        closeRows(diamonds, {12});
    }
    // Equal flags mean neither country or both, and then nothing is changed. Past this line
    // exactly one is set, so the choice of country below has two cases.
    if (channel != "pelora_dz" || Global::isYuenan == Global::isMalaysia) return;

    // The same condition as in areCheapPacksClosed, so the two have to change together.
    if (Global::isMalaysia && Interface::switchValue("isCentiliShow") == "0") {
        closeRows(coins, {1, 2, 3});
        closeRows(diamonds, {7, 8, 9});
        closeRows(packs, {300});
    }
    // Completes a dictionary key, such as "shop_gift_desc_little_malaysia", which recordOf later
    // turns into text.
    const std::string country = Global::isYuenan ? "_yuenan" : "_malaysia";
    setCell(packs, 300, Param_Desc, "shop_gift_desc_little" + country);
    setCell(packs, 301, Param_Desc, "shop_gift_desc_mid" + country);
    setCell(packs, 302, Param_Desc, "shop_gift_desc_big" + country);
}

std::string textOf(const std::string& key) {
    return key.empty() ? key : GameData::getDictStr(key);
}

shopDomain recordOf(const Row& row) {
    const bool overseas = global().overseas;
    // Picks the column of the crossed-out price; the current price is read from the column after
    // it. Each such pair in Param must therefore stay adjacent, as Param_OriginalPriceEn and
    // Param_PriceEn do. Outside Chinese, overseas makes no difference to the price.
    const int originalPrice = !isChinese() ? Param_OriginalPriceEn
                              : overseas   ? Param_OriginalPriceCnStore
                                           : Param_OriginalPriceCn;
    return {.id = toInt(row[Param_Id]),
            .image = row[Param_Image],
            .wordImage = row[Param_WordImage],
            .kind = toInt(row[Param_Kind]),
            .count = toInt(row[overseas ? Param_CountStore : Param_Count]),
            .value = toInt(row[Param_Value]),
            .descKey = row[Param_Desc],
            .identifier = row[Param_Identifier],
            .name = textOf(row[Param_Name]),
            .desc = textOf(row[Param_Desc]),
            .tip = textOf(row[Param_Tip]),
            .coinPrice = toInt(row[Param_CoinPrice]),
            .diamondPrice = toInt(row[Param_DiamondPrice]),
            .achievePrice = toInt(row[Param_AchievePrice]),
            .originalPrice = row[originalPrice],
            .price = row[originalPrice + 1],
            .needLevel = toInt(row[Param_NeedLevel]),
            .isOpen = row[Param_Open] == "open"};
}

// Searches in order of id, so the lowest id wins when several records hold the wanted value. The
// pointer stays good while the sheet grows, as map entries do not move.
template <class Value>
shopDomain* firstWith(ShopManager::Sheet& sheet, Value shopDomain::*member, const Value& wanted) {
    for (auto& [id, record] : sheet) {
        if (record.*member == wanted) return &record;
    }
    return nullptr;
}

}  // namespace

void ShopManager::loadAllShopMap() {
    logInfo("%s", global().channel.c_str());
    Rows coins = coinData();
    Rows diamonds = diamondData();
    Rows packs = cannonData();
    applyEditionOverrides(coins, diamonds, packs);

    loadShopMap(giftMap, giftRows, giftData());
    loadShopMap(coinMap, coinRows, coins);
    loadShopMap(diamondMap, diamondRows, diamonds);
    loadShopMap(propMap, propRows, propData());
    loadShopMap(fishMap, fishRows, fishData());
    loadShopMap(cannonMap, cannonRows, packs);
    loadShopMap(fisheryMap, fisheryRows, fisheryData());
    loadShopMap(petMap, petRows, petData());
}

// The rows are replaced on each load, but emplace leaves a record whose id is already there, so of
// two rows with one id the first makes the record. The result counts rows, not new records.
int ShopManager::loadShopMap(Sheet& sheet, Rows& rows, const Rows& table) {
    rows = table;
    for (const Row& row : rows) sheet.emplace(toInt(row[Param_Id]), recordOf(row));
    return static_cast<int>(rows.size());
}

ShopManager::Sheet& ShopManager::sheetOf(ShopSheet kind) {
    // Listed in the order of ShopSheet, whose value is the index. A kind outside 0 to 7 makes at()
    // throw.
    return *std::array{&giftMap, &coinMap, &diamondMap, &propMap, &fishMap, &cannonMap, &fisheryMap, &petMap}.at(kind);
}

std::vector<const shopDomain*> ShopManager::inShelfOrder(ShopSheet kind) {
    const std::array rows{&giftRows, &coinRows,   &diamondRows, &propRows,
                          &fishRows, &cannonRows, &fisheryRows, &petRows};
    std::vector<const shopDomain*> records;
    // Finds a record for each row, because loadShopMap made one for each id in the rows.
    for (const Row& row : *rows.at(kind)) records.push_back(getShopDomainById(sheetOf(kind), toInt(row[Param_Id])));
    return records;
}

shopDomain* ShopManager::getShopDomainById(Sheet& sheet, int id) {
    return firstWith(sheet, &shopDomain::id, id);
}

shopDomain* ShopManager::getShopDomainByValue(Sheet& sheet, int value) {
    return firstWith(sheet, &shopDomain::value, value);
}

shopDomain* ShopManager::getShopDomainByIdentifier(Sheet& sheet, const std::string& identifier) {
    return firstWith(sheet, &shopDomain::identifier, identifier);
}

shopDomain* ShopManager::getShopDomainByPayId(int payId) {
    // Only the sheets sold for money are searched. In the others value is an award type, fish kind
    // or the like, and could equal a pay id by chance. The first sheet with a match wins.
    for (Sheet* sheet : {&giftMap, &coinMap, &diamondMap, &cannonMap}) {
        if (shopDomain* record = getShopDomainByValue(*sheet, payId)) return record;
    }
    return nullptr;
}

shopDomain* ShopManager::getPaidShopDomain(int payNum, int payId) {
    // Has to come before the indexing below, which does no range check. The list there fits only
    // while PayNum numbers gift, coin, diamond and cannon in that order from zero.
    if (payNum < PayNum_Gift || payNum > PayNum_Cannon) return nullptr;
    const std::array sheets{&giftMap, &coinMap, &diamondMap, &cannonMap};
    return getShopDomainByValue(*sheets[payNum], payId);
}

// An index outside the table gives an empty text instead of a failure.
std::string ShopManager::getParam(const Rows& rows, int rowIndex, int column) {
    const bool inRange = rowIndex >= 0 && rowIndex < std::ssize(rows) && column >= 0 && column < kColumns;
    return inRange ? rows[rowIndex][column] : "";
}

void ShopManager::startPay(const shopDomain& row) {
    // On "ios" the product is named by its store identifier, elsewhere by its pay id written as
    // text.
    const bool byIdentifier = player().appDomain.getPlatform() == "ios";
    Interface::startPay(byIdentifier ? row.identifier : toString(row.value));
}

bool ShopManager::pricesNameTheirCurrency() {
    return global().isChannel({"vexaro", "vx-pelora", "pendovx"});
}

bool ShopManager::areCheapPacksClosed() {
    return global().channel == "pelora_dz" && Global::isMalaysia && Interface::switchValue("isCentiliShow") == "0";
}

// Overwrites the loaded record, so shelves built afterwards show the host's price. A pay id that
// matches no row is ignored.
void ShopManager::applyGoods(int payId, const std::string& goodsNum, const std::string& goodsPriceName) {
    shopDomain* record = getShopDomainByPayId(payId);
    if (!record) return;
    record->price = goodsPriceName;
    // The count of a coin or diamond pack is what its payment credits, so only a real amount may replace it.
    const int count = toInt(goodsNum);
    const bool isCurrency = record->kind == ShopSheet_Coin || record->kind == ShopSheet_Diamond;
    // Converting back to text shows whether the whole text was a number: "60" passes, while "060"
    // comes back as "60" and is refused. Gift and cannon rows take the count unchecked.
    if (!isCurrency || (count > 0 && toString(count) == goodsNum)) record->count = count;
}

}  // namespace tide7
