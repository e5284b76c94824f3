/*
 * Checks the helpers that turn values into text and back, format patterns, cut and clean strings,
 * draw random numbers and read JSON. Their common rule is leniency: bad input gives an empty text,
 * a zero or the nearest limit instead of a failure. Where a pattern and its values disagree, the
 * missing listener is told, so the mistake still shows.
 */
#include "util/Text.h"

#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "util/GameTools.h"
#include "util/JsonText.h"
#include "util/Masked.h"
#include "util/RandomValue.h"

namespace tide7 {
namespace {

using testing::ElementsAre;

TEST(Text, ValuesHaveTheirSavedForm) {
    EXPECT_EQ(toString(true), "1");
    EXPECT_EQ(toString(PetType_None), "-1");
    EXPECT_EQ(toString(Masked<std::int64_t>(5'000'000'000)), "5000000000");
    EXPECT_EQ(toString(0.5f), "0.5");
    // Six significant digits are kept, so 1234567 comes back as 1234570.
    EXPECT_EQ(toString(1234567.0), "1.23457e+06");
    EXPECT_EQ(toFloat("1.23457e+06"), 1234570);
}

// Reading skips leading spaces, takes a sign and stops at the first character that is no digit.
// Numbers out of range stop at the nearest limit.
TEST(Text, NumbersAreReadLeniently) {
    EXPECT_EQ(toInt(" +12px"), 12);
    EXPECT_EQ(toInt("px"), 0);
    EXPECT_EQ(toInt("99999999999999999999999"), INT32_MAX);
    EXPECT_EQ(toInt("-3000000000"), INT32_MIN);
    EXPECT_EQ(toDouble("nan"), 0);
}

TEST(Text, PatternsFormatLikePrintfAndSurviveAnyMismatch) {
    EXPECT_EQ(formatText("%s%03d.png|%-3d|%5.2f|%ld%%", "a", 7, 1, 2.5f, 1LL << 40),
              "a007.png|1  | 2.50|1099511627776%");
    EXPECT_EQ(formatText("%04d %d", -5, 2.9), "-005 2");
    EXPECT_EQ(formatText("%s and %d", 5, "x"), "5 and 0");
    // Only %d finds a value. The unsupported %n, the "% o" inside "5% off", the %s without a value
    // and the final lone % are copied as they stand.
    EXPECT_EQ(formatText("%n 5% off %d %s%", 1), "%n 5% off 1 %s%");
    // A huge width is cut down, so a faulty pattern cannot ask for a huge text.
    EXPECT_EQ(formatText("%999999999d", 1).size(), 99u);
    EXPECT_EQ(createBuf("%s", std::string(5000, 'x')).size(), 1023u);
}

TEST(Text, AMismatchIsReportedAsMissing) {
    std::vector<std::string> reports;
    setMissingListener([&](const std::string& what) { reports.push_back(what); });
    // Not reported: "0.5" reads as a number, and a spare value is ignored.
    formatText("%d%% of %.1f, 5% off", -1, "0.5", "spare");
    formatText("%d to %d", 1);
    formatText("%d coins", "many");
    // The listener refers to the local `reports`, so it must go before the test returns.
    setMissingListener(nullptr);
    EXPECT_THAT(reports, testing::ElementsAre("value for %d to %d", "value for %d coins"));
}

TEST(Text, TablesAreCutIntoRows) {
    const char* cells[] = {"a", "b", "c", "d"};
    EXPECT_THAT(parseArrayToVector(cells, 2, 2), ElementsAre(ElementsAre("a", "b"), ElementsAre("c", "d")));
    // The width comes before the number of rows: no columns still give three rows, all empty.
    EXPECT_EQ(parseArrayToVector(cells, 0, 3).size(), 3u);
}

TEST(Text, ToolsCleanCountAndCut) {
    EXPECT_EQ(GameTools::trim("a\r\nb\t c"), "ab c");
    EXPECT_EQ(GameTools::trim("a\nb", 2), "a\nb");
    EXPECT_EQ(GameTools::trimSpace("a \nb"), "ab");
    // Letters are counted, not bytes, of which this text has six in UTF-8.
    EXPECT_EQ(GameTools::calcCharCount("a鱼é"), 3);
    // 3725 seconds are 1:02:05; with two parts the hour is dropped, not added to the minutes.
    EXPECT_EQ(GameTools::IntToHMS(3725, 2), "02:05");
    EXPECT_EQ(GameTools::IntToHMS(3725, 3), "01:02:05");
    EXPECT_EQ(GameTools::IntToHMS(3725, 1), "");
    std::vector<std::string> pieces;
    // Empty pieces are kept at the front and in the middle, but not after the last separator.
    GameTools::split(",a,,b,", ',', pieces);
    EXPECT_THAT(pieces, ElementsAre("", "a", "", "b"));
}

TEST(RandomValue, DrawsInOneBurstCoverTheWholeRange) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(createRandomValueInt(3, 7));
    EXPECT_THAT(seen, ElementsAre(3, 4, 5, 6, 7));
    // Draws made in the same instant must not repeat one another.
    int repeats = 0;
    for (int i = 0, last = -1; i < 1000; ++i) {
        const int drawn = createRandomValueInt(0, 999'999);
        // `last` takes the new draw while its old value is compared. Among a million values, three
        // neighbouring repeats in 1000 draws would be no accident.
        repeats += std::exchange(last, drawn) == drawn;
    }
    EXPECT_LT(repeats, 3);
    // With the bounds reversed, the second one is returned.
    EXPECT_FLOAT_EQ(createRandomValueFloat(1, 0.2f), 0.2f);
    EXPECT_NEAR(createRandomValueFloat(0.1f, 0.2f), 0.15f, 0.0501f);
}

TEST(JsonText, AnyShapeReadsAsEmptyOrZero) {
    // Nesting this deep must be turned down without exhausting the stack.
    const std::string deep(5000, '[');
    for (const char* text : {"", "<html>", "7", "\"a\"", "[[]]", "null", R"({"a":[1]})", R"({"a":{}})", deep.c_str()}) {
        const JsonText json = JsonText::parse(text);
        EXPECT_EQ(json["a"].asString(), "") << text;
        EXPECT_EQ(json["a"].asInt(), 0) << text;
        EXPECT_EQ(json[3]["b"][-1].asDouble(), 0) << text;
    }
}

TEST(JsonText, NumbersAndTextsStandForEachOther) {
    const JsonText list = JsonText::parse(R"({"a":["12", 34, 1e300, 1700000000000, 18446744073709551615]})")["a"];
    EXPECT_EQ(list[0].asInt(), 12);
    EXPECT_EQ(list[1].asString(), "34");
    EXPECT_EQ(list[2].asInt(), INT32_MAX);
    EXPECT_EQ(list[3].asInt64(), 1'700'000'000'000);
    EXPECT_EQ(list[4].asInt(), INT32_MAX);
}

TEST(JsonText, ATextStopsAtTwoThousandLetters) {
    std::string fish;
    for (int i = 0; i < 200'000; ++i) fish += "鱼";
    const std::string a2000(2000, 'a');
    const JsonText reply = JsonText::parse(JsonText::arrayOf(std::vector{"x" + fish, a2000}).compact());
    // The limit counts letters: "x" and 1999 fish of three bytes make 5998 bytes, and no letter is
    // cut in half.
    EXPECT_EQ(reply[0].asString(), "x" + fish.substr(0, 1999 * std::string("鱼").size()));
    EXPECT_EQ(reply[1].asString(), a2000);
}

TEST(JsonText, CompactFormKeepsSpacesAndSortsKeys) {
    EXPECT_EQ(JsonText::array({1, 0, 2}).compact(), "[ 1, 0, 2 ]");
    EXPECT_EQ(JsonText::object({{"b", "x\ny"}, {"a", 1}}).compact(), R"({   "a" : 1,   "b" : "x\ny"})");
}

}  // namespace
}  // namespace tide7
