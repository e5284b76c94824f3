/*
 * Checks what gift packs and awards write to the database under different channels and edition
 * flags. A helper clears the player and four saved rows, runs one award and returns those rows, so
 * each result is the award's own amount. Marks and cannon time lie outside the four rows and are
 * read separately afterwards.
 */
#include "tests/Classes/CoreTest.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {
namespace {

using testing::ElementsAre;

class Awards : public CoreTest {
protected:
    // Saved coins, diamonds, stars and clocks after `award`, from nothing.
    static std::vector<int> savedAfter(const std::function<void()>& award) {
        // Resets just the UserDomain part of the player to its defaults, so amounts from an
        // earlier case do not add to this one.
        static_cast<UserDomain&>(player()) = {};
        // The order here is the order of the numbers in every expected list: coins, diamonds,
        // stars, clocks.
        const DB_ID rows[] = {DB_ID_COINS, DB_ID_DIAMONDS, DB_ID_STAR, DB_ID_CLOCK};
        for (const DB_ID row : rows) DBTools::saveToDB(row, 0);
        award();
        std::vector<int> saved;
        for (const DB_ID row : rows) saved.push_back(toInt(DBTools::readFromDB(row)));
        return saved;
    }
};

TEST_F(Awards, PacksDifferByEdition) {
    struct Case {
        const char* channel;
        bool vietnam, malaysia;
        BuyType pack;
        std::vector<int> goods;
    };
    const Case cases[] = {
        {"pelora_dz", true, false, BuyType_BigGift, {328888, 288, 6, 6}},
        {"pelora_dz", false, true, BuyType_MidGift, {68888, 28, 2, 2}},
        {"pelora_dz", true, true, BuyType_SmallGift, {28888, 0, 1, 1}},
        {"pelora", true, false, BuyType_BigGift, {388888, 88, 5, 5}},
        {"pelora_dz", false, false, BuyType_FirstPayGift, {28888, 0, 1, 1}},
        {"pelora", false, false, BuyType_GoatYearGift, {88888, 88, 0, 8}},
        {"pelora", false, false, BuyType_StarfishOffer, {50000, 0, 3, 0}},
        {"pelora", false, false, BuyType_YimaoGift, {0, 0, 0, 0}},
    };
    // Channel and both flags are global and outlast a case, so each round sets all three.
    for (const Case& test : cases) {
        global().channel = test.channel;
        Global::isYuenan = test.vietnam;
        Global::isMalaysia = test.malaysia;
        EXPECT_EQ(savedAfter([&] { GameTools::award_GiftByType(test.pack); }), test.goods) << test.pack;
    }
    // The helper does not clear these marks, so they can still be read after the last case.
    EXPECT_EQ(DBTools::readFromDB(DB_ID_GIFT_20_BOUGHT), "1");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_GIFT_21_BOUGHT), "1");
}

TEST_F(Awards, TheCarriersFestivalPackHasItsOwnMark) {
    // The channel must be set before the award runs. Under "pelora" the table above expects
    // nothing from BuyType_YimaoGift.
    global().channel = "tq";
    EXPECT_THAT(savedAfter(GameTools::award_YimaoGift), ElementsAre(5000, 10, 1, 1));
    EXPECT_EQ(DBTools::readFromDB(DB_ID_CARRIER_GIFT), "1");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_FESTIVAL_GIFT), "");
}

TEST_F(Awards, CannonTimeAddsUpWhateverTheAmount) {
    EXPECT_THAT(savedAfter(GameTools::award_ChaozhiGfit), ElementsAre(45000, 50, 2, 2));
    global().getAward(AwardType_SpeCannonTime, 7);
    // The helper leaves this row alone, so 1800 is the total after both the pack and the direct
    // award.
    EXPECT_EQ(DBTools::readFromDB(DB_ID_SPE_CANNON_BANK), "1800");
}

TEST_F(Awards, TheBinfenPackGivesDiamondsOverseas) {
    global().isTide7B = true;
    EXPECT_THAT(savedAfter(GameTools::award_BinfenGift), ElementsAre(50000, 60, 5, 5));
    EXPECT_EQ(DBTools::readFromDB(DB_ID_BINFEN_GIFT), "1");
}

}  // namespace
}  // namespace tide7
