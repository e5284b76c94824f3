/*
 * Checks the built route files by decoding them back into swims: fish must start and end out of
 * sight, each kind must turn up where it belongs, schools must keep their order and the sea must
 * stay evenly filled. The Routes tests get their data from load(), and the crossing test also
 * takes fish lengths from measureKinds(). Both read below TIDE7_BUILT_ASSETS, so the assets must
 * be built first. The RouteConverter test needs no built files and pins the byte layout that
 * load() relies on.
 */
#include "objects/RouteConverter.h"
#include "tools/base/Support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

namespace tide7::assets {
namespace {

// Indexed by kind - 1: kind 8 scores 10, kind 30 scores 150, and kinds 31 and 32 score nothing.
constexpr int kScoreClasses[] = {1,  1,  2,  2,  5,  5,  5,  10, 10, 10,  20,  20,  20,  20,  30, 30,
                                 30, 30, 40, 40, 40, 50, 50, 70, 70, 100, 100, 120, 120, 150, 0,  0};
// The tests demand these kinds among the first twelve waves and forbid them in the other files.
const std::set<int> kWaveOnlyKinds = {10, 16, 21, 24};
const std::string kLevelFiles[] = {"lv_10", "lv_20", "lv_30"};

/// A record as the game will swim it.
struct Swim {
    /// Near enough for the gentle curves of the tutorial.
    double xAt(double time) const { return std::lerp(fromX, toX, (time - start) / (end - start)); }

    int kind, score, facing;
    double start, end, fromX, fromY, toX, toY;
};
using Group = std::vector<Swim>;

// Decodes a group count, then for each group its key, its number of swims and fourteen texts per
// swim, each text with its length in front.
std::vector<Group> load(const std::string& name) {
    const std::string bytes = readFile(fs::path(TIDE7_BUILT_ASSETS) / "data/RoutesData" / (name + ".bat"));
    // Stretches the swimming time by file. A field[5] of 0.25 gives 80 * 0.25 = 20 in "wave", 25
    // in "sheetRoute" and about 28.6 elsewhere.
    const double slowdown = name == "wave" ? 1 : name == "sheetRoute" ? 1.25 : 1 / 0.7;
    std::size_t at = 0;
    const auto readShort = [&] {
        at += 2;
        // Low byte first: the bytes 5 and 1 make 5 + 256 = 261. The casts keep bytes above 127
        // from turning negative, and at() throws when the file is cut short.
        return static_cast<std::size_t>(std::uint8_t(bytes.at(at - 2)) | std::uint8_t(bytes.at(at - 1)) << 8);
    };
    std::vector<Group> groups(readShort());
    for (std::size_t key = 0; key < groups.size(); ++key) {
        // Keys must run from 0 without a gap, because the position in the vector stands for the
        // key from here on.
        EXPECT_EQ(readShort(), key);
        groups[key].resize(readShort());
        for (Swim& swim : groups[key]) {
            double field[14];
            for (double& value : field) {
                const std::size_t length = readShort();
                value = toNumber(bytes.substr(at, length));
                at += length;
            }
            // Field 2 and fields 10 to 13 are read only to get past them.
            swim = {int(field[0]), int(field[1]), int(field[3]), field[4], field[4] + 80 * field[5] * slowdown,
                    field[6],      field[7],      field[8],      field[9]};
        }
    }
    // Bytes left over would mean that the file does not have the layout read here.
    EXPECT_EQ(at, bytes.size());
    return groups;
}

std::set<int> kindsOf(const std::vector<Group>& groups) {
    std::set<int> kinds;
    for (const Group& group : groups) {
        for (const Swim& swim : group) kinds.insert(swim.kind);
    }
    return kinds;
}

/// The length of each kind in points, from its frames.
std::map<int, double> measureKinds() {
    std::map<int, double> lengths;
    for (const fs::path& file : filesBelow(fs::path(TIDE7_BUILT_ASSETS) / "fishFrame")) {
        if (file.extension() != ".plist") continue;
        for (const std::string& line : split(readFile(file), '\n')) {
            const std::string before = "sourceWidth</key><integer>";
            if (!line.starts_with("<key>fish0")) continue;
            // Position 9 is the 0 of "fish0", so "fish012_" reads as 012 and gives kind 12. Frames
            // of one kind overwrite each other and the last one read counts. Halving turns a width
            // of 300 into 150 points.
            lengths[std::stoi(line.substr(9))] = std::stod(line.substr(line.find(before) + before.size())) / 2;
        }
    }
    return lengths;
}

TEST(Routes, EveryFishCrossesFromOffScreenToOffScreenInTime) {
    const auto lengths = measureKinds();
    // How far a point lies outside the 960 by 640 view, negative when inside: (-100, 300) gives
    // 100.
    const auto offScreen = [](double x, double y) { return std::max({-x, x - 960, -y, y - 640}); };
    for (const std::string name : {"lv_10", "lv_20", "lv_30", "sheetRoute", "wave", "teach", "homePage"}) {
        for (int key = 0; const Group& group : load(name)) {
            SCOPED_TRACE(name + " group " + std::to_string(key++));
            EXPECT_LT(std::ranges::max(group, {}, &Swim::end).end, name == "wave" ? 35 : 38);
            for (const Swim& swim : group) {
                // The end nearer to the view decides. It must be at least a whole fish length
                // away, so that no part of the fish shows there.
                ASSERT_GE(std::min(offScreen(swim.fromX, swim.fromY), offScreen(swim.toX, swim.toY)),
                          lengths.at(swim.kind));
                ASSERT_EQ(swim.score, kScoreClasses[swim.kind - 1]);
                // 1 goes with swimming left; anything else, straight up or down included, needs
                // -1.
                ASSERT_EQ(swim.facing, swim.toX < swim.fromX ? 1 : -1);
                ASSERT_TRUE(name == "wave" || !kWaveOnlyKinds.contains(swim.kind));
            }
        }
    }
}

TEST(Routes, EveryKindHasItsPlace) {
    for (const std::string& name : kLevelFiles) {
        const auto groups = load(name);
        EXPECT_GE(groups.size(), 40U);
        for (int kind = 1; kind <= 31; ++kind) {
            // Comparing two truth values with NE is an exclusive or: a kind is either in the level
            // or reserved for waves, and neither both nor missing.
            EXPECT_NE(kindsOf(groups).contains(kind), kWaveOnlyKinds.contains(kind)) << name << " kind " << kind;
        }
    }
    auto waves = load("wave");
    ASSERT_GE(waves.size(), 16U);
    // Only the first twelve waves count. The assertion above makes sure that this cuts the list
    // and does not pad it with empty groups.
    waves.resize(12);
    EXPECT_TRUE(std::ranges::includes(kindsOf(waves), kWaveOnlyKinds));
    EXPECT_TRUE(kindsOf(load("homePage")).contains(1));
}

TEST(Routes, SchoolsAreOfOneSmallKindInSwimmingOrder) {
    const auto schools = load("sheetRoute");
    EXPECT_GE(schools.size(), 20U);
    EXPECT_EQ(kindsOf(schools), (std::set{1, 2, 3, 4}));
    for (const Group& school : schools) {
        EXPECT_EQ(kindsOf({school}).size(), 1U);
        EXPECT_TRUE(std::ranges::is_sorted(school, {}, &Swim::start));
    }
}

TEST(Routes, TheSeaIsNeitherEmptyNorCrowded) {
    constexpr int kSeconds = 1800;
    constexpr int kFilling = 20;
    for (const std::string& name : kLevelFiles) {
        // A fixed seed gives the same draws on each run with the same library, so a failure can be
        // repeated.
        std::mt19937 random(7);
        std::vector<int> alive(kSeconds);
        const auto spawn = [&](std::vector<Group> bag, double interval) {
            for (std::size_t drawn = 0; drawn * interval < kSeconds; ++drawn) {
                // Reshuffles once the bag is used up, so each group is drawn once before any comes
                // again.
                if (drawn % bag.size() == 0) std::ranges::shuffle(bag, random);
                const double now = drawn * interval;
                for (const Swim& swim : bag[drawn % bag.size()]) {
                    // Counts from the draw and not from swim.start, so a fish waiting its turn
                    // counts too. Drawn at 2.23 with an end of 10, it counts in seconds 3 to 12.
                    for (int second = int(now) + 1; second < std::min<double>(kSeconds, now + swim.end); ++second)
                        ++alive[second];
                }
            }
        };
        spawn(load(name), 2.23);
        spawn(load("sheetRoute"), 3.5);
        // The first 20 seconds are left out because the sea starts empty.
        const auto [fewest, most] = std::minmax_element(alive.begin() + kFilling, alive.end());
        EXPECT_GE(*fewest, 20) << name;
        EXPECT_LE(*most, 55) << name;
    }
}

TEST(Routes, TutorialFishAreInViewWhenTheLessonsStopThem) {
    const auto lessons = load("teach");
    ASSERT_EQ(lessons.size(), 2U);
    EXPECT_EQ(kindsOf({lessons[0]}), (std::set{6, 15}));
    // Kind 6 is checked at 7 seconds and kind 15 at 10, both around the middle of the 960 wide
    // view.
    for (const Swim& swim : lessons[0]) EXPECT_NEAR(swim.xAt(swim.kind == 6 ? 7 : 10), 480, 150);
    for (const Swim& swim : lessons[1]) {
        EXPECT_NEAR(swim.xAt(7), 480, 300);
        EXPECT_NEAR(swim.fromY, 310, 200);
    }
}

TEST(RouteConverter, ReadsOnlyWhatItKnowsAndWritesTheScoreSecond) {
    RouteMap routes = {{5, {}}};
    ASSERT_TRUE(
        RouteConverter::readXML("<r><note/><PATHSET><any><fishId>12</fishId><FaceTo>1</FaceTo><fishScore>5"
                                "</fishScore><points><control2Y>7</control2Y></points></any></PATHSET></r>",
                                routes));
    using namespace std::string_literals;
    // One group with key 0 and one swim: the old group 5 is gone. The texts "12" and "5" come
    // first, eleven empty fields take 22 zero bytes, and "7" is the last. Writing \000 in full
    // keeps the digit after it out of the escape, and the s suffix keeps the zero bytes in the
    // string.
    EXPECT_EQ(RouteConverter::toBinary(routes), "\1\0\0\0\1\0\2\00012\1\0005"s + std::string(22, '\0') + "\1\0007"s);
    EXPECT_FALSE(RouteConverter::readXML("", routes));
    // A failed read must also clear what the map held before.
    EXPECT_TRUE(routes.empty());
}

}  // namespace
}  // namespace tide7::assets
