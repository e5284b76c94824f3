/*
 * Checks that pictures are stored with fewer pixels for a small drawable and with all of them for
 * a large one, while what is drawn and the sizes in points stay the same. Plain tests cover the
 * choice of density and the arithmetic of shrinking. The others load pictures through the shared
 * TextureCache after fitDrawable has told it the drawable, draw a frame, and compare the letters
 * seen with the texture's detail. A later change of drawable takes effect over the following
 * frames, so those tests keep drawing until the detail changes.
 */
#include "engine/render/FullDetail.h"
#include "tests/engine/render/Canvas.h"

namespace tide7 {
namespace {

using testing::ElementsAre;

constexpr PixelSize kSmallScreen{960, 640};
constexpr PixelSize kLargeScreen{1920, 1280};

// The cases fit a scale that is the smaller of width / 960 and height / 640, with the step just
// above 1.25. So 1200 x 800 gives exactly 1.25 and stays at 1, 1202 x 802 gives 1.252 and moves to
// 2, and 1280 x 720 is held at 1.125 by its height.
TEST(PictureDensity, FullDetailOnlyWhereTheDesignIsShownAtMoreThanAQuarterAboveItsSize) {
    const struct {
        PixelSize drawable;
        float density;
    } kCases[] = {
        {{960, 640}, 1},   {{1200, 800}, 1},  {{1202, 802}, 2},  {{1280, 720}, 1}, {{1024, 768}, 1},
        {{1920, 1080}, 2}, {{1920, 1280}, 2}, {{2560, 1600}, 2}, {{640, 960}, 1},  {{480, 320}, 1},
    };
    for (const auto& [drawable, density] : kCases) {
        EXPECT_EQ(pictureDensity(drawable), density) << drawable.width << " x " << drawable.height;
    }
}

TEST(ShrunkImage, EachPixelIsTheMeanOfWhatItCovers) {
    Image even({4, 2}, kClear);
    even.at(0, 0) = even.at(1, 0) = even.at(0, 1) = kWhite;
    even.at(1, 1) = {200, 0, 0, 255};
    for (int y = 0; y < 2; ++y) even.at(2, y) = even.at(3, y) = premultiplied(kRed, 128);
    const Image halved = even.shrunk(0.5f);
    ASSERT_EQ(PixelSize(halved.width, halved.height), PixelSize(2, 1));
    // Three white pixels and one of red 200: red is (3 * 255 + 200) / 4 = 241.25, green and blue
    // are 3 * 255 / 4 = 191.25, and both lose their fraction.
    EXPECT_EQ(halved.at(0, 0), Color(241, 191, 191, 255));
    EXPECT_EQ(halved.at(1, 0), premultiplied(kRed, 128));

    // Odd sides round up, and the picture still ends where it did: the middle pixel is shared.
    Image odd({3, 3}, kClear);
    for (int y = 0; y < 3; ++y) odd.at(0, y) = odd.at(1, y) = kWhite;
    const Image shrunk = odd.shrunk(0.5f);
    ASSERT_EQ(PixelSize(shrunk.width, shrunk.height), PixelSize(2, 2));
    EXPECT_EQ(shrunk.at(0, 1), kWhite);
    // Three pixels over two make one and a half each. The right one covers half of the white
    // middle column and the whole clear one, so a third of it is white: 255 / 3 = 85.
    EXPECT_EQ(shrunk.at(1, 0), Color(85, 85, 85, 85));

    // A share between a half and the whole: five pixels become four, each of a pixel and a quarter.
    Image stripe({5, 1}, kClear);
    stripe.at(0, 0) = stripe.at(4, 0) = kWhite;
    const Image narrowed = stripe.shrunk(0.8f);
    ASSERT_EQ(PixelSize(narrowed.width, narrowed.height), PixelSize(4, 1));
    // The first pixel covers all of the white one and a quarter of its clear neighbour: 1 / 1.25 =
    // 0.8, and 0.8 * 255 = 204.
    EXPECT_EQ(narrowed.at(0, 0), Color(204, 204, 204, 204));
    EXPECT_EQ(narrowed.at(1, 0), kClear);
    EXPECT_EQ(narrowed.at(3, 0), Color(204, 204, 204, 204));
}

// The pictures at half and at full detail on 120 x 80 points of one pixel each.
class Density : public Canvas {
protected:
    void TearDown() override {
        // The cache outlives the test, so it is set back to the large screen; otherwise later
        // tests would load their pictures at half detail.
        TextureCache::instance()->fitDrawable(kLargeScreen);
        Canvas::TearDown();
    }

    // Until every picture has been made at the drawable's density, or a second has passed.
    void settle(Texture* texture, float detail) {
        // Gives up silently after 60 frames, so callers must check the detail themselves. Exact
        // comparison works because 0.5 and 1 have exact float values.
        for (int i = 0; i < 60 && texture->detail() != detail; ++i) frame();
    }

    // A sheet with one frame at odd pixels, trimmed, whose squares are 10 points.
    Sprite* trimmedFrame() {
        // Only the red and green squares are copied, to x 3 to 42 and y 21 to 40, the last row of
        // the sheet. At half detail the frame then begins between texels, at 1.5 and 10.5, where a
        // rounding mistake would shift or blur it.
        Image sheet({63, 41});
        const Image cells = picture({"WW.", ".RG"}, 20);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x) sheet.at(x + 3, y + 21) = cells.at(x + 20, y + 20);
        }
        sheet.save("sheet.png");
        // The offset counts from the top left of the source: of its 60 x 40 pixels, the left 20
        // columns and the lower 20 rows are empty. Hence ".RG" above "..." on the screen, and 30 x
        // 20 points in size.
        writePlist("sheet.plist", entry("texture", "sheet.png") + "<key>frames</key><dict><key>fish.png</key><dict>" +
                                      entry("x", "3") + entry("y", "21") + entry("width", "40") +
                                      entry("height", "20") + entry("offsetX", "20") + entry("offsetY", "0") +
                                      entry("sourceWidth", "60") + entry("sourceHeight", "40") + "</dict></dict>");
        EXPECT_TRUE(SpriteFrameCache::instance()->addSheet("sheet.plist"));
        return scene->add(Sprite::createWithFrameName("fish.png")).anchor(0, 0);
    }
};

TEST_F(Density, AFrameAtHalfDetailKeepsItsSizeAndPlace) {
    TextureCache::instance()->fitDrawable(kSmallScreen);
    Sprite* fish = trimmedFrame();
    EXPECT_THAT(seen(3, 2, 10), ElementsAre(".RG", "..."));
    EXPECT_EQ(fish->texture()->detail(), 0.5f);
    EXPECT_EQ(fish->size(), Size(30, 20));
    // The pixel size still tells that of the file, so the frame's coordinates keep their meaning;
    // only the memory shows the smaller copy.
    EXPECT_EQ(fish->texture()->pixelSize(), PixelSize(63, 41));
    // Half of 63 x 41 rounds up to 32 x 21, at four bytes a pixel.
    EXPECT_DOUBLE_EQ(Texture::picturesMegabytes(), 32.0 * 21 * 4 / (1 << 20));
}

TEST_F(Density, AChangeOfDrawableRemakesThePicturesAndShowsThemAllTheWhile) {
    TextureCache::instance()->fitDrawable(kSmallScreen);
    Sprite* fish = trimmedFrame();
    Texture* texture = fish->texture();
    ASSERT_THAT(seen(3, 2, 10), ElementsAre(".RG", "..."));

    TextureCache::instance()->fitDrawable(kLargeScreen);
    // Checked on each frame along the way, so that a gap or a wrong frame between the old picture
    // and the new one fails at once.
    for (int i = 0; i < 60 && texture->detail() != 1; ++i) ASSERT_THAT(seen(3, 2, 10), ElementsAre(".RG", "..."));
    EXPECT_EQ(texture->detail(), 1);
    // The texture object stays and only its picture changes, so pointers held by sprites remain
    // good.
    EXPECT_EQ(fish->texture(), texture);
    EXPECT_THAT(seen(3, 2, 10), ElementsAre(".RG", "..."));
    EXPECT_DOUBLE_EQ(Texture::picturesMegabytes(), 63.0 * 41 * 4 / (1 << 20));

    TextureCache::instance()->fitDrawable(kSmallScreen);
    settle(texture, 0.5f);
    EXPECT_EQ(texture->detail(), 0.5f);
    EXPECT_THAT(seen(3, 2, 10), ElementsAre(".RG", "..."));
}

TEST_F(Density, PicturesOnTheFullDetailListAreKeptAsTheyAreMade) {
    ASSERT_TRUE(files::write(kFullDetailList, "sheet.png\nwords.png\n"));
    TextureCache::instance()->fitDrawable(kSmallScreen);
    Sprite* fish = trimmedFrame();
    picture({"B"}, 20).save("words.png");
    // Left off the list on purpose, to show that other pictures are still halved beside the listed
    // ones.
    picture({"B"}, 20).save("lines.png");
    Sprite* words = scene->add(Sprite::create("words.png")).anchor(0, 0).at(30, 0);
    Sprite* lines = scene->add(Sprite::create("lines.png")).anchor(0, 0).at(40, 0);
    EXPECT_THAT(seen(5, 2, 10), ElementsAre(".RG..", "...BB"));
    EXPECT_EQ(fish->texture()->detail(), 1);
    EXPECT_EQ(words->texture()->detail(), 1);
    EXPECT_EQ(lines->texture()->detail(), 0.5f);
}

TEST_F(Density, WhatIsStoredBelowFullDetailLosesOnlyWhatTheScreenCannotShow) {
    TextureCache::instance()->fitDrawable(kSmallScreen);
    // The plist gives its frame in full pixels, squares of 20, while the file is drawn with
    // squares of `cell`. The detail is the percentage stored: 10 of 20 is 50, and 16 of 20 is 80.
    const auto sheet = [&](const std::string& name, int cell, const std::string& detail) {
        picture({"WW.", ".RG"}, cell).save(name + ".png");
        writePlist(name + ".plist", entry("texture", name + ".png") + entry("detail", detail) +
                                        "<key>frames</key><dict><key>" + name + "</key><dict>" + entry("x", "20") +
                                        entry("y", "20") + entry("width", "40") + entry("height", "20") +
                                        "</dict></dict>");
        EXPECT_TRUE(SpriteFrameCache::instance()->addSheet(name + ".plist"));
        return scene->add(Sprite::createWithFrameName(name)).anchor(0, 0);
    };
    Sprite* glow = sheet("glow", 10, "50");
    Sprite* giant = sheet("giant", 16, "80").at(0, 20);
    // Beside the asset folder, not in it, so the fixture's clean-up does not reach it and the test
    // removes it itself.
    const std::string outside = folder + "-outside.png";
    picture({"B"}, 10).save(outside);
    Sprite* plain = scene->add(Sprite::create(outside)).anchor(0, 0).at(30, 0);
    EXPECT_THAT(seen(4, 3, 10), ElementsAre("RG..", "....", "RG.B"));
    // Detail is relative to the stored file. This one already holds just the half that the screen
    // needs, so nothing more is taken away.
    EXPECT_EQ(glow->texture()->detail(), 1);
    // Going from 80 to 50 percent leaves 50 / 80 = 0.625 of the file, which makes its 48 x 32
    // pixels 30 x 20.
    EXPECT_EQ(giant->texture()->detail(), 0.625f);
    EXPECT_EQ(giant->texture()->pixelSize(), PixelSize(48, 32));
    EXPECT_EQ(plain->texture()->detail(), 1);
    std::filesystem::remove(outside);
}

// Sixteen bits dither over squares of texels; at full detail the screen shows the mean of each two by two, and the
// grain is gone. A halved picture would show it raw.
TEST_F(Density, SixteenBitPicturesKeepFullDetailSoThatTheirDitherDoesNotShow) {
    TextureCache::instance()->fitDrawable(kSmallScreen);
    // Red 90 lies between the four-bit levels 85 and 102, so dithering has to mix the two.
    constexpr Color kTranslucent{90, 60, 30, 180};
    Image(PixelSize{80, 80}, kTranslucent).save("flat.png");
    Texture::setDefaultFormat(PixelFormat::Rgba4444);
    Sprite* flat = scene->add(Sprite::create("flat.png")).anchor(0, 0);
    // The default format is global, so it is set back as soon as the sprite is made; the frame
    // buffer and later pictures are not meant to change with it.
    Texture::setDefaultFormat(PixelFormat::Rgba8888);
    const Image drawn = frame();
    EXPECT_EQ(flat->texture()->detail(), 1);
    int darkest = 255;
    int lightest = 0;
    // The picture covers 40 x 40 points, and four pixels are left out along each side so that its
    // edges do not count.
    for (int y = 4; y < 36; ++y) {
        for (int x = 4; x < 36; ++x) {
            darkest = std::min<int>(darkest, drawn.at(x, drawn.height - 1 - y).r);
            lightest = std::max<int>(lightest, drawn.at(x, drawn.height - 1 - y).r);
        }
    }
    // A level of four bits is 17.
    EXPECT_LE(lightest - darkest, 8);
}

}  // namespace
}  // namespace tide7
