/*
 * Describes one event for a screen: a type tag plus a few loose values whose meaning depends on
 * that type. A sender starts from a default message, with type `msgType_None` and every value
 * zero, and sets just what the type uses. Each setter returns the message itself, so the calls
 * chain, also on the reference that `MessageQueue::post` hands back.
 */
#pragma once

#include <cstdint>

namespace tide7 {

// What a message tells. 0 to 3, 14, 52 to 56 and 61 also name the weapon in hand (`Global::currentProp`).
enum msgType_ : int {
    // The values are written out because some of them double as weapon numbers, so a new type must
    // not shift the others.
    msgType_None = 0,
    msgType_NormalCannon = 1,
    msgType_Torpedo = 2,
    msgType_Lightning = 3,
    msgType_AddCoin = 4,
    msgType_CannonDown = 5,
    msgType_LevelUp = 6,
    msgType_Ripple = 7,
    msgType_RestoreCannon = 8,
    msgType_PetComeOut = 9,
    msgType_AddDiamond = 10,
    msgType_UseStar = 11,
    msgType_UseConch = 12,
    msgType_UseSeaHorse = 13,
    msgType_Laser = 14,
    msgType_LaserFull = 15,
    msgType_LaserEnd = 16,
    msgType_LaserHitStart = 17,
    msgType_LaserHitStop = 18,
    msgType_AchieveTip = 19,
    msgType_BubbleProp = 20,
    msgType_AddSeaHorse = 21,
    msgType_AddConch = 22,
    msgType_AddStar = 23,
    msgType_LevelByCode = 24,
    // The numbering has gaps (25 to 27, 29, 45 and 71 to 101), so a type is no index into a dense
    // table.
    msgType_BubbleStar = 28,
    msgType_PayResult = 30,
    msgType_BinfenGift = 31,
    msgType_UseBait = 32,
    msgType_UseClock = 33,
    msgType_FreezeFish = 34,
    msgType_UnfreezeFish = 35,
    msgType_AddClock = 36,
    msgType_AddBait = 37,
    msgType_CloseWaiting = 38,
    msgType_AddScore = 39,
    msgType_RegPhoneIllegal = 40,
    msgType_RegNickUsed = 41,
    msgType_RegPhoneUsed = 42,
    msgType_RegUnknownError = 43,
    msgType_Registered = 44,
    msgType_PostScoreFailed = 46,
    msgType_PostScoreOk = 47,
    msgType_NotRegistered = 48,
    msgType_RegRequestFailed = 49,
    msgType_NoviceDone = 50,
    msgType_SpecialCannon = 51,
    msgType_SpeLightning = 52,
    msgType_SpeSpread = 53,
    msgType_SpeBouncy = 54,
    msgType_SpeLucky = 55,
    msgType_SpePuncture = 56,
    msgType_PetSkillSpread = 57,
    msgType_PetSkillClock = 58,
    msgType_PetSkillShockWave = 59,
    msgType_PetSkillBait = 60,
    msgType_Bomb = 61,
    msgType_PetSkill3Second = 62,
    msgType_PetSkillLightning = 63,
    msgType_PetSkill5Second = 64,
    msgType_PetSkillBoost = 65,
    msgType_PetSkill4Second = 66,
    msgType_SirenGame = 67,
    msgType_OfferSpeCannon = 68,
    msgType_CoinTip = 69,
    msgType_DailyPropAward = 70,
    // The same number as `kCostOfShot`, without a clash: this one travels as the type, that one as
    // x.
    msgType_TeachBattle = 102,
};

// The x of a `msgType_AddCoin` that tells of all that a shot, a torpedo or a chain of lightning has caught.
inline constexpr int kCoinsOfShot = 99;
// These marks travel in the float x, which holds whole numbers this small exactly, so comparing
// with == works.
inline constexpr int kCoinsOfTorpedo = 100;
inline constexpr int kCoinsOfLightning = 101;
inline constexpr int kCostOfShot = 102;

// One event on its way to a screen. Its type says which of the values mean something.
class Message {
public:
    // A fresh message by value at each call, not a shared object.
    static Message instance() { return {}; }

    msgType_ getMesType() const { return type; }
    std::int64_t getCount() const { return count; }
    float getX() const { return x; }
    float getY() const { return y; }
    int getPayId() const { return payId; }
    int getPayNum() const { return payNum; }

    // Takes a plain int and checks no range: a number without an enumerator is stored as it is.
    Message& setMesType(int value) { return set(type, static_cast<msgType_>(value)); }
    Message& setCount(std::int64_t value) { return set(count, value); }
    Message& setX(float value) { return set(x, value); }
    Message& setY(float value) { return set(y, value); }
    Message& setPayId(int value) { return set(payId, value); }
    Message& setPayNum(int value) { return set(payNum, value); }

private:
    // T is deduced from both arguments, which must therefore agree exactly; that is why
    // `setMesType` casts before it calls.
    template <class T>
    Message& set(T& field, T value) {
        field = value;
        return *this;
    }

    msgType_ type = msgType_None;
    // Signed, since a cost is posted as a negative count.
    std::int64_t count = 0;
    float x = 0;
    float y = 0;
    int payId = 0;
    int payNum = 0;
};

}  // namespace tide7
