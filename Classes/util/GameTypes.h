#pragma once

// The kinds that several parts of the game share. Their numbers are saved and sent, so they never change.
namespace tide7 {

enum AwardType : int {
    AwardType_Coin = 1,
    AwardType_Prop8 = 2,
    AwardType_Conch = 3,
    AwardType_Star = 4,
    AwardType_SeaHorse = 5,
    AwardType_Diamond = 6,
    AwardType_Clock = 9,
    AwardType_Bait = 10,
    AwardType_SpeCannonTime = 11,
    AwardType_UnlockFish = 12,
    AwardType_SirenGame = 13,
};

// An award code carries a kind and an amount of at most 65535 in one int.
constexpr int awardCode(int kind, int amount) {
    return kind << 16 | (amount & 0xFFFF);
}
constexpr AwardType awardKindOf(int code) {
    return static_cast<AwardType>(code >> 16);
}
constexpr int awardAmountOf(int code) {
    return code & 0xFFFF;
}

// The kinds run from 1 to `kFishKinds`; those with rules of their own have names.
enum FishType : int {
    FishType_Panda = 7,
    FishType_Fox = 14,
    FishType_CannonFish = 18,
    FishType_Gold = 26,
    FishType_Mermaid = 30,
    FishType_Boss = 31,
    FishType_MermaidEscort = 32,
};
inline constexpr int kFishKinds = 32;

enum BulletType : int {
    BulletType_Level01 = 1,
    BulletType_Level02,
    BulletType_Level03,
    BulletType_Level04,
    BulletType_Level05,
    BulletType_Level06,
    BulletType_Level07,
    BulletType_Level08,
    BulletType_Level09,
    BulletType_Level10,
    BulletType_Level11,
    BulletType_Level12,
    BulletType_Torpedo = 13,
    BulletType_Lightning = 14,
    BulletType_Laser = 15,
    BulletType_Bomb = 16,
    BulletType_LightningBomb = 17,
    BulletType_SpeLightning = 18,
    BulletType_SpeSpread = 19,
    BulletType_SpeBouncy = 20,
    BulletType_SpeLucky = 21,
    BulletType_SpePuncture = 22,
    BulletType_ShockWave = 23,
};
inline constexpr int kBulletKinds = 23;

enum CannonType_ : int {
    CannonType_Normal = 1,
    CannonType_Torpedo = 2,
    CannonType_Lightning = 3,
    CannonType_Laser = 5,
    CannonType_SpeLightning = 6,
    CannonType_SpeSpread = 7,
    CannonType_SpeBouncy = 8,
    CannonType_SpeLucky = 9,
    CannonType_SpePuncture = 10,
    CannonType_BombCannon = 11,
};
inline constexpr int kSpecialCannons = 5;
inline constexpr int kMaxCannonLevel = 9;
inline constexpr int kMaxPlayerLevel = 99;

enum propType_ : int {
    propType_Clock = 1,
    propType_SeaHorse = 2,
    propType_Conch = 3,
    propType_Star = 4,
    propType_Bait = 5,
};

enum mapType_ : int {
    mapType_Med = 0,
    mapType_Hawaii = 1,
    mapType_Hokkaido = 2,
    mapType_Mar = 3,
    mapType_Newf = 4,
    mapType_Iceland = 5,
    mapType_Goo = 6,
    mapType_Col = 7,
    mapType_Car = 8,
};
inline constexpr int kGrounds = 9;

// The pay id of each product that the host sells.
enum BuyType : int {
    BuyType_FestivalGift = 0,
    BuyType_CoinPack1 = 1,
    BuyType_CoinPack2 = 2,
    BuyType_CoinPack3 = 3,
    BuyType_CoinPack4 = 4,
    BuyType_DiamondPack1 = 5,
    BuyType_DiamondPack2 = 6,
    BuyType_DiamondPack3 = 7,
    BuyType_DiamondPack4 = 8,
    BuyType_BinfenGift = 9,
    BuyType_ChaozhiGift = 10,
    BuyType_CoinPack5 = 11,
    BuyType_CoinPack6 = 12,
    BuyType_DiamondPack5 = 13,
    BuyType_DiamondPack6 = 14,
    BuyType_YimaoGift = 16,
    BuyType_SmallGift = 17,
    BuyType_MidGift = 18,
    BuyType_BigGift = 19,
    BuyType_GoatYearGift = 20,
    BuyType_FirstPayGift = 21,
    BuyType_CoinBagOffer = 22,
    BuyType_StarfishOffer = 23,
    BuyType_CannonUpgrade1 = 24,
    BuyType_CannonUpgrade2 = 25,
    BuyType_CannonUpgrade3 = 26,
    BuyType_CannonUpgrade4 = 27,
    BuyType_CannonUpgrade5 = 28,
};

// The catalogue sheet in which a paid row was found.
enum PayNum : int { PayNum_Gift = 0, PayNum_Coin = 1, PayNum_Diamond = 2, PayNum_Cannon = 3 };

enum PetType : int {
    PetType_None = -1,
    PetType_Penguin = 1,
    PetType_Cat = 2,
    PetType_Bomb = 3,
    PetType_Luck = 4,
    PetType_Lightning = 5,
};

enum TaskStatus : int {
    TaskStatus_None = -1,
    TaskStatus_New = 0,
    TaskStatus_Doing = 1,
    TaskStatus_Complete = 2,
    TaskStatus_Failed = 3,
    TaskStatus_Waiting = 4,
};

// What it costs to enter a world fight.
inline constexpr int kWorldFightDiamonds = 10;

// The tags under which one part of the game finds the nodes of another.
inline constexpr int kTagBgLayer = 100;
inline constexpr int kTagGameLayer = 101;
inline constexpr int kTagTopLayer = 102;
inline constexpr int kTagGameNode = 103;
inline constexpr int kTagWaiting = 113;
inline constexpr int kTagPrompt = 9000;
inline constexpr int kTagSettingDialog = 9527;
inline constexpr int kTagGiftDialog = 9528;
inline constexpr int kZGiftDialog = 10000;

}  // namespace tide7
