/*
 * Tests the routes that fish swim, from geometry to files. A Path turns a start, a control point
 * and an end into samples, and its actions carry a node from one sample to the next. The later
 * tests write route groups as XML or binary and read them back, including files cut off at several
 * lengths. Those share a temporary folder, and the last one also captures the log.
 */
#include "objects/Path.h"

#include "engine/core/Log.h"

#include "objects/ParseXML.h"
#include "objects/RouteConverter.h"
#include "tests/Classes/CoreTest.h"

namespace tide7 {
namespace {

using SwimRoutes = CoreTest;

TEST(Path, StraightRoutesAreEvenlySpacedWhereverTheControlPointLies) {
    for (const float controlX : {400.f, 300.f, 500.f}) {
        const std::vector<Point> samples = Path({800, 200}, {controlX, 200}, {0, 200}, 0.1f).getSamples();
        // 800 units in steps of 10 make 80 samples, 800 down to 10. The end point itself is not
        // among them.
        ASSERT_EQ(samples.size(), 80u);
        for (int i = 0; i < 80; ++i) {
            EXPECT_NEAR(samples[i].x, 800 - 10 * i, 1.5) << "control " << controlX;
            EXPECT_FLOAT_EQ(samples[i].y, 200);
        }
    }
}

TEST(Path, TwoPiecesMeetHalfwayAndMirrorEachOther) {
    Path path({0, 100}, {200, 400}, {800, 300}, 0.1f);
    path.setBezierType(Path::kTwoPieces);
    const std::vector<Point> samples = path.getSamples();
    ASSERT_EQ(samples.size(), 160u);
    EXPECT_LT(samples[80].distanceTo({400, 200}), 0.01f);
    // The second control point is the first one mirrored through the midpoint (400, 200): 800 -
    // 200 = 600 and 400 - 400 = 0.
    EXPECT_EQ(path.getControl2(), Point(600, 0));
}

TEST(Path, FleeCurvesOnALevelRouteStayOnIt) {
    for (int run = 0; run < 200; ++run) {
        Path path({900, 300}, {450, 300}, {0, 300}, 0.1f);
        path.setBezierType(Path::kTwoPieces);
        path.getFleePath({run * 4, 300});
        for (const Point sample : path.getSamples()) {
            // The fish flees left from x = run * 4, so a sample to the right of that, or beyond
            // the end at 0, would mean the curve doubles back.
            ASSERT_TRUE(sample.x >= -1 && sample.x <= static_cast<float>(run * 4 + 1)) << run << ": " << sample.x;
        }
    }
}

TEST(Path, DirectionsAreWholeDegrees) {
    const std::pair<Point, int> cases[] = {{{0.5f, 9}, 90}, {{0.5f, -9}, 270}, {{9, 0.5f}, 360}, {{-9, 0}, 180},
                                           {{4, 3}, 36},    {{-4, 3}, 144},    {{-4, -3}, 216},  {{4, -3}, 324}};
    // The slope is cut to whole degrees before it is placed in its quadrant: 36.87 becomes 36, and
    // (-4, 3) gives 180 - 36 = 144, not 143. A horizontal offset of 0.5 counts as straight up or
    // down, and level to the right is 360, not 0.
    for (const auto& [to, degrees] : cases) EXPECT_EQ(Path::getRotate(0, 0, to.x, to.y), degrees);
}

TEST_F(SwimRoutes, CarryANodeAlongAndTurnItIntoTheCurrent) {
    Node* node = scene->add(Node::create()).at(0, 0);
    node->run(Path({0, 0}, {400, 400}, {800, 800}, 0.1f).getFishActionArrayF(-1), note("arrived"));
    wait(4.1);
    EXPECT_LT(node->position().distanceTo({400, 400}), 0.1f);
    // The remainder ignores full turns, so 495 would pass as 135.
    EXPECT_NEAR(std::remainder(node->rotation() - 135, 360), 0, 0.1);
    // 80 samples of 0.1 seconds last 8 seconds. At 7.9 the route is still running, at 8.05 it is
    // over, with the node on the last sample, (790, 790).
    wait(3.8);
    EXPECT_TRUE(events.empty());
    wait(0.15);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_LT(node->position().distanceTo({790, 790}), 0.1f);
}

TEST_F(SwimRoutes, SurviveConversionAndKeepTheFirstGroupOfAKey) {
    files::write(folder + "a.xml",
                 "<r><PathSet><f><fishId>3</fishId><points><toX>-5</toX></points></f></PathSet>"
                 "<pathset><f><fishScore>20</fishScore></f></pathset></r>");
    RouteMap written;
    ASSERT_EQ(ParseXML::parseXML(folder + "a.xml", written), 1);
    ASSERT_TRUE(ParseXML::parseXML2Binary(folder + "a.xml", folder + "a.bat"));
    // Key 1 is already taken by an empty group, which the group in the file must not replace.
    RouteMap read{{1, {}}};
    ParseXML::parseBinary(folder + "a.bat", read);
    EXPECT_EQ(read.at(0), written.at(0));
    EXPECT_TRUE(read.at(1).empty());
    EXPECT_EQ(ParseXML::parseXML(folder + "absent.xml", read), -1);
    // A failed read also clears what the map held before.
    EXPECT_TRUE(read.empty());
}

TEST_F(SwimRoutes, ATruncatedFileGivesItsWholeGroupsAndSaysSo) {
    const std::vector<pathSetInfo> group(2, {.fishId = "3", .control2Y = "40"});
    const std::string bytes = RouteConverter::toBinary({{0, group}, {1, group}});
    const RouteMap firstGroup{{0, group}};
    std::vector<std::string> log;
    setLogSink([&log](LogLevel, std::string_view line) { log.emplace_back(line); });
    // Cuts of 1, 3 and 40 bytes all fall in the second group and leave the first intact. With one
    // byte or none left, no group survives.
    for (const auto& [kept, whole] : {std::pair{bytes.size() - 1, firstGroup},
                                      {bytes.size() - 3, firstGroup},
                                      {bytes.size() - 40, firstGroup},
                                      {std::size_t{1}, RouteMap{}},
                                      {std::size_t{0}, RouteMap{}}}) {
        files::write(folder + "cut.bat", bytes.substr(0, kept));
        RouteMap read;
        ParseXML::parseBinary(folder + "cut.bat", read);
        EXPECT_EQ(read, whole) << kept;
        EXPECT_THAT(log, testing::ElementsAre("route file " + folder + "cut.bat is cut short")) << kept;
        // The match above expects a single line, so each round starts with an empty log.
        log.clear();
    }
    // No groups at all is a whole file.
    files::write(folder + "none.bat", RouteConverter::toBinary({}));
    RouteMap read;
    ParseXML::parseBinary(folder + "none.bat", read);
    // The sink refers to the local log and has to be removed before the test returns.
    setLogSink(nullptr);
    EXPECT_TRUE(read.empty());
    EXPECT_THAT(log, testing::IsEmpty());
}

}  // namespace
}  // namespace tide7
