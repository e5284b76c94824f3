#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tide7 {

// One usage record: 51 columns of text. The device's columns are filled once, the others for every event.
class actionLogDomain {
public:
    enum Action_Type {
        Action_Type_Launch = 1,
        Action_Type_OutOfCoins = 2,
        Action_Type_PayComplete = 3,
        Action_Type_Exit = 4,
        Action_Type_AcceptTask = 5,
        Action_Type_CompleteTask = 6,
        Action_Type_LeaveShop = 7,
        Action_Type_PayChoose = 8,
        Action_Type_PayButtonClick = 9,
        Action_Type_EnterBattle = 10,
        Action_Type_LevelUp = 11,
        Action_Type_AchieveGot = 12,
        Action_Type_PetGot = 13,
        Action_Type_PetUplevel = 14,
        Action_Type_PetActive = 15,
        Action_Type_UseItem = 17,
        Action_Type_RegisterSuccess = 18,
        Action_Type_WorldFightStart = 19,
        Action_Type_WorldFightScore = 20,
        Action_Type_WorldFightScoreNoRank = 21,
        Action_Type_RegisterPrompt = 22,
        Action_Type_ShowAdv = 23,
        Action_Type_OpenAdv = 24,
    };

    enum Money_Type {
        Money_Type_RealMoney = 1,
        Money_Type_Coin = 2,
        Money_Type_Diamond = 3,
        Money_Type_AchievePoint = 4,
    };

    static constexpr int kEventColumns = 9;

    // Asks the host who this device is.
    void init();
    void updateValue(int orderNumber, Action_Type type);
    // Every column followed by a comma. The collector expects the texts unescaped.
    std::string directGetDomainStr() const;
    std::string getDomainStr(int orderNumber, Action_Type type);

    // What only the event's caller knows, set just before the record is refilled: its subject (a product,
    // task, achievement, pet, prop or advert position), the amount or level, and the terms of a purchase.
    int itemId = 0;
    int count = 0;
    std::string payType;
    Money_Type moneyType = Money_Type_RealMoney;
    std::string product;
    std::int64_t openShopTime = 0;

private:
    // The texts of columns 41 and up.
    std::vector<std::string> eventColumns(Action_Type type) const;

    // Numbered from 1, as the collector does.
    std::array<std::string, 52> columns_;
};

}  // namespace tide7
