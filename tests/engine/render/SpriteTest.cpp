/*
 * Checks how sprites get their pictures and how the nodes built on them show parts of a picture.
 * The tests on Studio write files into a folder and look at sizes, caches and the reports that
 * gather in events; those on Canvas also draw and compare cells. Sizes are in points, and a
 * picture in the folder has two pixels a point, which is why a cell of 20 pixels is checked as 10.
 * The texture and frame caches are singletons, so what a test sets in them outlives its own
 * objects unless it is taken back.
 */
#include "engine/render/Animation.h"
#include "engine/render/DigitLabel.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ProgressTimer.h"
#include "tests/engine/render/Canvas.h"

namespace tide7 {
namespace {

using testing::ElementsAre;
using PictureFiles = Studio;
using SpritePixels = Canvas;

TEST_F(PictureFiles, AssetsAreTwoPixelsAPointAndOtherPicturesOne) {
    // Adding to the folder's name puts the file beside the folder, where it does not count as an
    // asset. It is removed by hand at the end.
    const std::string outside = folder + "-outside.jpg";
    Image({40, 20}, kRed).save("inside.png");
    Image({40, 20}, kRed).save(outside);
    EXPECT_EQ(Sprite::create("inside.png")->size(), Size(20, 10));
    EXPECT_EQ(Sprite::create(outside)->size(), Size(40, 20));
    // The short name and the full path have to lead to one cache entry, or the picture would be
    // held twice.
    EXPECT_EQ(Sprite::create(files::fullPath("inside.png"))->texture(), Sprite::create("inside.png")->texture());
    std::filesystem::remove(outside);
}

// What is not there is reported by its kind, what is there but damaged as readable. Only tryCreate
// returns null; create and createWithFrameName give an empty sprite that callers can go on using.
TEST_F(PictureFiles, WhatIsAbsentOrDamagedIsNamed) {
    files::write("noise.png", std::string(100, 'x'));
    writePlist("empty.plist", "");
    EXPECT_EQ(Sprite::create("absent.png")->size(), Size());
    EXPECT_EQ(Sprite::tryCreate("noise.png"), nullptr);
    EXPECT_EQ(Sprite::createWithFrameName("nobody.png")->frame(), nullptr);
    EXPECT_FALSE(SpriteFrameCache::instance()->addSheet("empty.plist"));
    EXPECT_THAT(events, ElementsAre("picture absent.png", "readable picture noise.png", "frame nobody.png",
                                    "readable sheet empty.plist"));
}

TEST_F(PictureFiles, TheCacheAsksForPackagesOnceAndLeavesSpritesTheirTextures) {
    Image({8, 8}, kRed).save("plain.png");
    TextureCache& cache = *TextureCache::instance();
    cache.setPackageLoader([&](const std::string& path) {
        events.push_back(path);
        return cache.addBytes(path, *files::read("plain.png"));
    });
    Sprite* packed = scene->add(Sprite::create("sea.QZP"));
    // The second request finds the texture in the cache, so the loader notes the path a single
    // time.
    EXPECT_EQ(cache.load("sea.QZP"), packed->texture());
    EXPECT_THAT(events, ElementsAre(files::fullPath("sea.QZP")));
    // The loader refers to this test's locals and its events, and the cache outlives both.
    cache.setPackageLoader(nullptr);

    cache.load("plain.png");
    steps(1);
    cache.removeUnused();
    EXPECT_EQ(cache.find("plain.png"), nullptr);
    EXPECT_NE(cache.find("sea.QZP"), nullptr);
    // Purging drops even textures in use from the cache, but the sprite's own reference keeps this
    // one whole: 8 pixels, 4 points.
    cache.purge();
    EXPECT_EQ(packed->texture()->size(), Size(4, 4));
}

TEST_F(PictureFiles, AnAnimationGivesEachFrameItsTimeEitherWay) {
    // The null entry at the front must be passed over without taking up time. If it counted as a
    // frame, the widths below would shift by one.
    std::vector<SpriteFrame*> frames{nullptr};
    for (const int width : {1, 2, 3}) frames.push_back(sprite({"R"}, width)->frame());
    Action* forward = animate(Animation::create(frames, 0.1f));
    Sprite* shown = scene->add(Sprite::create()).run(forward, forward->reverse(), note("done"));
    std::vector<float> widths;
    for (int i = 0; i < 6; ++i) {
        // A frame of 0.1 s lasts 6 steps of a sixtieth. Reading after 3 of them hits the middle of
        // each frame, away from the change.
        steps(3);
        widths.push_back(shown->width());
        steps(3);
    }
    EXPECT_THAT(widths, ElementsAre(1, 2, 3, 3, 2, 1));
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(SpritePixels, APictureThatCouldNotBeReadIsReadAgainWhenAskedForAgain) {
    Image({8, 8}, kPureBlue).save("blue.png");
    // Creating the sprite comes before the file is moved: the name must be found at that point,
    // and the pixels are read only when the frame is drawn.
    scene->add(Sprite::create("blue.png")).at(20, 20);
    // Out of reach when its pixels are read, as when every descriptor is taken for a moment.
    std::filesystem::rename(folder + "/blue.png", folder + "/away.png");
    EXPECT_THAT(pixel(20, 20), LooksLike(kBlack));
    EXPECT_THAT(events, ElementsAre("readable picture blue.png"));

    std::filesystem::rename(folder + "/away.png", folder + "/blue.png");
    // Asking again must start a new read. A failure remembered for good would leave this sprite
    // black.
    scene->add(Sprite::create("blue.png")).at(60, 20);
    EXPECT_THAT(pixel(60, 20), LooksLike(kPureBlue));
}

// The frame is the lower right 40 by 20 pixels of the sheet, and belongs 20 from the left and 0
// from the top of a source of 60 by 40. The sprite therefore measures 30 by 20 points with RG at
// the top right. Flipping mirrors within that full size, so the picture moves to the lower left.
TEST_F(SpritePixels, ATrimmedFrameKeepsItsSizeAndPlaceAlsoWhenFlipped) {
    picture({"WW.", ".RG"}, 20).save("sheet.png");
    writePlist("sheet.plist", entry("texture", "sheet.png") + "<key>frames</key><dict><key>fish.png</key><dict>" +
                                  entry("x", "20") + entry("y", "20") + entry("width", "40") + entry("height", "20") +
                                  entry("offsetX", "20") + entry("offsetY", "0") + entry("sourceWidth", "60") +
                                  entry("sourceHeight", "40") + "</dict></dict>");
    ASSERT_TRUE(SpriteFrameCache::instance()->addSheet("sheet.plist"));
    Sprite* fish = scene->add(Sprite::createWithFrameName("fish.png")).anchor(0, 0);
    // The sprite has to hold its frame itself, since the cache forgets it here.
    SpriteFrameCache::instance()->removeSheet("sheet.plist");
    EXPECT_EQ(SpriteFrameCache::instance()->find("fish.png"), nullptr);
    EXPECT_EQ(fish->size(), Size(30, 20));
    EXPECT_THAT(seen(3, 2, 10), ElementsAre(".RG", "..."));
    fish->flipX()->flipY();
    EXPECT_THAT(seen(3, 2, 10), ElementsAre("...", "GR."));
}

TEST_F(SpritePixels, AFrameOfAShrunkSheetHasItsFullSize) {
    // Half the size that the plist speaks of. With a detail of 50, the frame at 20,20 of 40 by 20
    // is read from 10,10 of 20 by 10 in this file, while the sprite keeps the size of the full
    // sheet, 20 by 10 points.
    picture({"WW.", ".RG"}, 10).save("sheet.png");
    writePlist("sheet.plist", entry("texture", "sheet.png") + entry("detail", "50") +
                                  "<key>frames</key><dict><key>glow.png</key><dict>" + entry("x", "20") +
                                  entry("y", "20") + entry("width", "40") + entry("height", "20") + "</dict></dict>");
    ASSERT_TRUE(SpriteFrameCache::instance()->addSheet("sheet.plist"));
    const Sprite* glow = scene->add(Sprite::createWithFrameName("glow.png")).anchor(0, 0);
    EXPECT_EQ(glow->size(), Size(20, 10));
    EXPECT_THAT(seen(3, 2, 10), ElementsAre("...", "RG."));
}

TEST_F(SpritePixels, ANineSliceStretchesOnlyItsMiddle) {
    SpriteFrame* box = sprite({"RGB", "WBW", "GGG", "BWR"}, 10)->frame();
    // The box is 30 by 40 points. At a width of 50 the outer cells stay 10 wide and the middle one
    // takes the extra 20, so the first row shows R once, G three times and B once.
    scene->add(NineSlice::createWithFrame(box, {14, 14, 1, 1})).anchor(0, 0).size(50, 50);
    EXPECT_THAT(seen(5, 5, 10), ElementsAre("RGGGB", "WBBBW", "WBBBW", "GGGGG", "BWWWR"));
}

// A flipped picture is mirrored while the bar still fills from the left, so its first quarter
// shows G and W. A midpoint at the bottom with a change only in height fills upwards. The radial
// kind starts at the top and runs clockwise unless told otherwise. NAN shows nothing, and 140
// shows no more than the whole.
TEST_F(SpritePixels, ProgressTimersShowTheirShare) {
    const auto whole = [] { return sprite({"RRGG", "RRGG", "BBWW", "BBWW"}, 10); };
    const struct {
        // Holds a timer until its turn, as it has no parent while the earlier cases run.
        RefPtr<ProgressTimer> timer;
        float percentage;
        std::vector<std::string> shown;
    } cases[] = {
        {ProgressTimer::createBar(whole()), 75, {"RRG.", "RRG.", "BBW.", "BBW."}},
        {ProgressTimer::createBar(whole()->flipX()), 25, {"G...", "G...", "W...", "W..."}},
        {ProgressTimer::createBar(whole(), {0.5f, 0}, {0, 1}), 25, {"....", "....", "....", "BBWW"}},
        {ProgressTimer::createBar(whole()), NAN, {"....", "....", "....", "...."}},
        {ProgressTimer::createRadial(whole()), 75, {"..GG", "..GG", "BBWW", "BBWW"}},
        {ProgressTimer::createRadial(whole(), false), 25, {"RR..", "RR..", "....", "...."}},
        {ProgressTimer::createRadial(whole()), 140, {"RRGG", "RRGG", "BBWW", "BBWW"}},
    };
    for (const auto& [timer, percentage, shown] : cases) {
        scene->removeAllChildren();
        scene->add(timer.get()).anchor(0, 0).run(progressTo(0.1f, percentage));
        // As long as the action lasts, so the timer has arrived at its percentage.
        wait(0.1);
        EXPECT_EQ(seen(4, 4, 10), shown);
    }
}

TEST_F(SpritePixels, ADigitLabelPicksCellsAndReportsWhatTheStripLacks) {
    picture({"RGB"}, 20).save("digits.png");
    // The strip has cells for 0, 1 and 2. A space and the missing 3 both keep an empty cell, so
    // five characters stay 50 points wide, but only the 3 is reported.
    DigitLabel* label = scene->add(DigitLabel::create("20 31", "digits.png", {10, 10}));
    EXPECT_EQ(label->size(), Size(50, 10));
    EXPECT_THAT(seen(5, 1, 10), ElementsAre("BR..G"));
    EXPECT_THAT(events, ElementsAre("glyph '3' in digits.png"));
}

}  // namespace
}  // namespace tide7
