/*
 * Writes small manifests and sources into a temporary folder, builds them, and reads back the
 * pictures, lists and errors that result. Sizes in manifests are in points, and a picture has two
 * pixels to a point, so the pixel positions checked here are doubled. A fault in a source is
 * collected in the plan's errors and not thrown, which is why many tests first expect that list to
 * be empty. The expression evaluator and the package cipher are tested directly, without a build.
 */
#include "tools/Catalogue.h"
#include "tools/base/Expression.h"
#include "tools/picture/Image.h"
#include "util/PackageCipher.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <regex>

namespace tide7::assets {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The kit shared by the tests. Its box is a 10 by 10 red square unless a manifest line sets other
// parameters, and inset leaves a clear margin: inset=2 makes the face 6 points wide, or 12 pixels.
// The fill goes through a gradient so that references between ids are exercised too.
constexpr const char* kKit = R"svg(<svg xmlns="http://www.w3.org/2000/svg">
  <linearGradient id="paint"><stop stop-color="${color}"/></linearGradient>
  <symbol id="box" viewBox="0 0 ${w} ${h}" params="w=10 h=10 color=#f00 inset=0">
    <rect id="face" x="${inset}" y="${inset}" width="${w-2*inset}" height="${h-2*inset}" fill="url(#paint)"/>
  </symbol>
</svg>)svg";

class BuilderTest : public testing::Test {
protected:
    BuilderTest() { source("kit/kit.svg", kKit); }
    ~BuilderTest() override { fs::remove_all(root); }

    void source(const std::string& name, const std::string& text) { writeFile(root / "src" / name, text); }

    std::size_t build() {
        // A new plan each time, so a second build can learn what is up to date only from the
        // output and cache folders.
        Plan plan;
        planAssets(plan, root / "src");
        const std::size_t written = plan.build({root / "out", root / "cache"});
        errors = plan.errors();
        return written;
    }

    bool has(const std::string& name) const { return fs::exists(root / "out" / name); }
    std::string output(const std::string& name) const { return readFile(root / "out" / name); }
    Image picture(const std::string& name) const { return Image::fromPng(output(name)); }

    // Takes pixel coordinates, not points, and gives the colour as #rrggbbaa.
    std::string colourAt(const std::string& name, int x, int y) const {
        const Image::Pixel pixel = picture(name).row(y)[x];
        return toText(Colour{pixel.red / 255.0, pixel.green / 255.0, pixel.blue / 255.0, pixel.alpha / 255.0});
    }

    // The process id keeps test processes that run at the same time apart. Tests within one
    // process reuse the folder, so the destructor has to empty it for the next.
    const fs::path root = fs::temp_directory_path() / ("tide7-builder-" + std::to_string(getpid()));
    std::vector<std::string> errors;
};

TEST(Expression, FollowsPrecedenceAndRejectsNonsense) {
    const Params params = {{"w", "20"}, {"name", "red"}, {"id", "007"}};
    // With w=20 the first is (20-6)-4=10. The remainder keeps the sign of -21, giving -1 and not
    // 3. pick wraps index 4 around its three choices to the second, and "007" stays text with its
    // zeros. A fifth of the way from black to white is 51, or 33 in hex. Angles are in degrees.
    const std::pair<const char*, const char*> cases[] = {{"${w-2*3-4}px", "10px"},
                                                         {"${-(w+1)%4}", "-1"},
                                                         {"${name=='red' ? w/8 : 0}", "2.5"},
                                                         {"${pick(4,1,id,3)}", "007"},
                                                         {"${mix(#000,#fff,.2)}", "#333333"},
                                                         {"${sin(180)}", "0"}};
    for (const auto& [text, value] : cases) EXPECT_EQ(substitute(text, params), value);
    // In turn: an unknown name, a missing operand, arithmetic on a word, an unclosed brace, too
    // few arguments, and two values with no operator between them.
    for (const char* text : {"${h}", "${w+}", "${name*2}", "${w", "${min(1)}", "${w 2}"}) {
        EXPECT_THROW(substitute(text, params), SourceError) << text;
    }
}

TEST_F(BuilderTest, LayersTakeTheirSizeParametersAndPlace) {
    source("ui/manifest.txt",
           "define badge 40x20 color=#00f #box + #box 10x10 color=#0f0 at=5,25%\n"
           "badge{,_down}.png bright={1,.4} badge\n");
    build();
    ASSERT_THAT(errors, IsEmpty());
    EXPECT_EQ(picture("ui/badge.png").width(), 80);
    // at= places the layer's centre: 5 points across and 25% of 20 points down put it at (5,5).
    // The green square therefore covers pixels 0 to 19 both ways, and pixel 20 is the blue below
    // it.
    EXPECT_EQ(colourAt("ui/badge.png", 19, 19), "#00ff00ff");
    EXPECT_EQ(colourAt("ui/badge.png", 20, 20), "#0000ffff");
    // The braces in name and brightness are matched up in order, so the _down picture gets .4, and
    // 255 times .4 is 102, or 66 in hex.
    EXPECT_EQ(colourAt("ui/badge_down.png", 79, 39), "#000066ff");
}

TEST_F(BuilderTest, IdsOfDifferentFilesDoNotClash) {
    source("manifest.txt", "both.png");
    source("both.svg",
           R"svg(<svg viewBox="0 0 20 10"><linearGradient id="paint"><stop stop-color="#fff"/></linearGradient>
        <rect width="10" height="10" fill="url(#paint)"/><use href="#box" x="10" width="10" height="10"/></svg>)svg");
    build();
    // Both files define a gradient called "paint". If the ids clashed, the two halves would share
    // one fill instead of being white and red.
    EXPECT_EQ(colourAt("both.png", 5, 5), "#ffffffff");
    EXPECT_EQ(colourAt("both.png", 35, 5), "#ff0000ff");
}

TEST_F(BuilderTest, OnlyWordsInTwoLanguagesGetATwinAndAllStayInTheirBox) {
    source("manifest.txt",
           "a.png 80x40 blank + \"开始|A rather long caption\" 60x20 outline=#000,3\nb.png 40x20 \"x2\"");
    build();
    EXPECT_NE(output("a.png"), output("en/a.png"));
    EXPECT_TRUE(has("b.png"));
    EXPECT_FALSE(has("en/b.png"));
    const PixelRect ink = picture("en/a.png").visibleRect();
    // The box of 60 points is centred in 80, so it spans pixels 20 to 140. The long caption has to
    // shrink until its ink, outline included, fits between them.
    EXPECT_NEAR(ink.x, 21, 1);
    EXPECT_NEAR(ink.width, 118, 2);
}

TEST_F(BuilderTest, ALongLineKeepsItsLastWords) {
    const std::string line = "A sentence that is a good deal longer than any button's caption";
    source("manifest.txt", "a.png 600x20 \"" + line + ".\"\nb.png 600x20 \"" + line + "!\"");
    build();
    // The lines differ in their last character alone, so the pictures would be equal if the end
    // were cut off.
    EXPECT_NE(output("a.png"), output("b.png"));
}

TEST_F(BuilderTest, SheetsGatherTrimmedFramesFromSeveralFolders) {
    source("a/manifest.txt", "sheet /all\nf%02d.png 1..2 #box inset=2 once move:face=1,0\nend");
    source("b/manifest.txt", "sheet /all\ng.png #box\nend\nsheet /odd\nh.png #box inset=1.5\nend");
    build();
    ASSERT_THAT(errors, IsEmpty());
    // Strips the plist's tags so that a key and its number read as one piece, such as "x2 ".
    const auto entries = [this](const std::string& name) {
        std::string plist = output(name);
        for (const char* tag : {"<key>", "</key>", "<integer>", "<dict>"}) plist = replaceAll(plist, tag, "");
        return replaceAll(plist, "</integer>", " ");
    };
    // Frames stand two pixels apart: g takes 2 to 21, f01 starts at 24 and, being 12 wide, puts
    // f02 at 38. Trimming keeps the offset, 4 pixels for an inset of 2 points, and the second
    // frame's move of one point makes it 6. sourceWidth remains the untrimmed 20.
    EXPECT_THAT(entries("all.plist"),
                AllOf(HasSubstr("g.pngx2 y2 width20 height20 offsetX0"),
                      HasSubstr("f01.pngx24 y2 width12 height12 offsetX4 offsetY4 sourceWidth20"),
                      HasSubstr("f02.pngx38 y2 width12 height12 offsetX6 offsetY4 sourceWidth20")));
    EXPECT_EQ(colourAt("all.png", 24, 2), "#ff0000ff");
    EXPECT_EQ(colourAt("all.png", 23, 2), "#00000000");

    // Margins of odd pixels are trimmed to even ones, and every frame starts on an even pixel, so that the sheet
    // halves into whole points.
    const std::string oddPlist = entries("odd.plist");
    std::smatch odd;
    ASSERT_TRUE(
        std::regex_search(oddPlist, odd, std::regex("h.pngx(\\d+) y(\\d+) width16 height16 offsetX2 offsetY2 ")));
    EXPECT_EQ(std::stoi(odd[1]) % 2, 0);
    EXPECT_EQ(std::stoi(odd[2]) % 2, 0);
    // An inset of 1.5 points is 3 pixels, of which 2 are trimmed. One clear pixel is left around
    // the face, so the red begins at the second pixel.
    EXPECT_EQ(colourAt("odd.png", std::stoi(odd[1]) + 1, std::stoi(odd[2]) + 1), "#ff0000ff");
    EXPECT_EQ(colourAt("odd.png", std::stoi(odd[1]), std::stoi(odd[2])), "#00000000");
}

TEST_F(BuilderTest, ASheetOfLessDetailShrinksItsPictureButNotItsMeasures) {
    source("manifest.txt", "sheet soft detail=50\nf.png #box\nend");
    build();
    ASSERT_THAT(errors, IsEmpty());
    EXPECT_THAT(output("soft.plist"),
                AllOf(HasSubstr("<key>detail</key><integer>50<"), HasSubstr("<key>x</key><integer>4<"),
                      HasSubstr("<key>width</key><integer>20<")));
    // The plist still says x=4 and width=20, but the picture is half as large: the frame covers
    // pixels 2 to 11, and 12 is clear.
    EXPECT_EQ(colourAt("soft.png", 11, 11), "#ff0000ff");
    EXPECT_EQ(colourAt("soft.png", 12, 11), "#00000000");
}

TEST_F(BuilderTest, FullDetailListsThePicturesItNamesInBothLanguages) {
    source("ui/manifest.txt", "a.png #box\nb.png #box\nfull-detail a.png");
    source("manifest.txt", "sheet fish\nf.png #box\nend\nfull-detail fish.png");
    build();
    ASSERT_THAT(errors, IsEmpty());
    // The en/ name goes in the picture's own folder and is listed even though these pictures have
    // no captions.
    EXPECT_EQ(output("full-detail.txt"), "fish.png\nen/fish.png\nui/a.png\nui/en/a.png\n");
}

TEST_F(BuilderTest, RebuildsWhatChangedAndRemovesWhatIsGone) {
    source("manifest.txt", "a.png #box\nb.png #box color=#00f\nc.png #box");
    EXPECT_EQ(build(), 3U);
    EXPECT_EQ(build(), 0U);

    source("kit/kit.svg", replaceAll(kKit, "#f00", "#0f0"));
    source("manifest.txt", "a.png #box\nb.png #box color=#00f");
    // The kit's default colour changed, which alters a.png. b.png sets its own colour, comes out
    // the same and is not written again. Removing c.png does not count as a write.
    EXPECT_EQ(build(), 1U);
    EXPECT_EQ(colourAt("a.png", 1, 1), "#00ff00ff");
    EXPECT_FALSE(has("c.png"));
}

TEST_F(BuilderTest, FaultsNameTheirLineAndStopNothingElse) {
    source("bad.svg", "<svg viewBox='0 0 1 1'>\n<rect fill='url(#absent)'/></svg>");
    source("manifest.txt", "a.png #box\nbad.png\na.png #box\nb.png #nothing\n../c.png #box");
    source("p.particles", "[p]\nlief = 1");
    source("doc/t.strings", "k | 一 | one\\ntwo\nk | 二 | two\nj | 三");
    build();
    // A fault inside a drawing names both the manifest line that asked for it and the drawing's
    // line, and a repeated name points to its first use. The remaining faults are an unknown
    // symbol, a path leaving the folder, an unknown particle key, a repeated string key and a
    // missing translation.
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("manifest.txt:2"), HasSubstr("bad.svg:2")),
                                    AllOf(HasSubstr("manifest.txt:3"), HasSubstr("manifest.txt:1")),
                                    HasSubstr("manifest.txt:4"), HasSubstr("manifest.txt:5"),
                                    HasSubstr("p.particles:2"), HasSubstr("t.strings:2"), HasSubstr("t.strings:3")));
    EXPECT_TRUE(has("a.png"));
    // The first entry for a repeated key stands, and the backslash and n written in the source
    // become a real line break.
    EXPECT_THAT(output("doc/strings_en.plist"), HasSubstr("<key>k</key><string>one\ntwo</string>"));
}

TEST(PackageCipher, ScramblesTheStartAndThenEverySixtyFourthWord) {
    std::vector<unsigned char> payload(2000 * 4 + 3);
    PackageCipher({1, 2, 3, 4}).apply(payload);
    for (std::size_t word = 0; word < 2000; ++word) {
        // The payload starts as zeros, so any bit set in a word shows that the cipher touched it.
        // Words 0 to 511 must change, then 512, 576 and so on.
        const bool changed = payload[word * 4] | payload[word * 4 + 1] | payload[word * 4 + 2] | payload[word * 4 + 3];
        ASSERT_EQ(changed, word < 512 || word % 64 == 0) << word;
    }
    // The three bytes after the last whole word do not make a word, and the last of them must stay
    // as it was.
    EXPECT_EQ(payload.back(), 0);
}

}  // namespace
}  // namespace tide7::assets
