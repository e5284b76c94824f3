/*
 * Checks how text is wrapped, measured and drawn. The layout tests need no GL and read line
 * breaks, sizes and reports of missing glyphs, while the pixel tests draw a frame and count or
 * probe its colours. Widths are mostly given in terms of other text or of square Chinese glyphs,
 * so that few expectations hang on the metrics of the font.
 */
#include "engine/render/Label.h"

#include <algorithm>
#include <map>

#include "tests/engine/render/Canvas.h"

namespace tide7 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LabelLayout = Studio;
using LabelPixels = Canvas;

// The lines, without their spaces, when wrapped at the width of `ruler`.
std::vector<std::u32string> wrapped(std::string_view text, std::string_view ruler) {
    // The ruler is laid out with no width limit, and its width becomes the limit for the text.
    // Both use size 40, so "一二三" stands for a line of exactly three such glyphs.
    const TextLayout layout = TextLayout::of(text, 40, TextLayout::of(ruler, 40, 0, Align::Left).width, Align::Left);
    // Letters with the same baseline form one line, and the map returns the lines in rising order
    // of it.
    std::map<int, std::u32string> byBaseline;
    for (const auto& letter : layout.letters) byBaseline[letter.y] += letter.code;
    std::vector<std::u32string> lines;
    for (const auto& [y, line] : byBaseline) lines.push_back(line);
    return lines;
}

long countOf(const Image& image, Color color) {
    return std::ranges::count(image.pixels, color);
}

TEST_F(LabelLayout, WrapsWordsAndChineseAndKeepsPunctuationOffTheStartOfALine) {
    EXPECT_THAT(wrapped("one two   three\nx", "one two t"), ElementsAre(U"onetwo", U"three", U"x"));
    EXPECT_THAT(wrapped("mmmmm", "mm"), ElementsAre(U"mm", U"mm", U"m"));
    // A third glyph would fit on the second line, but the comma would then start the third, so 好
    // moves down with it.
    EXPECT_THAT(wrapped("大海捕鱼真好，玩", "一二三"), ElementsAre(U"大海捕", U"鱼真", U"好，玩"));
    EXPECT_THAT(wrapped("得到1000金", "一二三"), ElementsAre(U"得到", U"1000", U"金"));
    // The sequence cut off before z becomes one question mark, not one for each byte, and the
    // stray last byte another.
    EXPECT_THAT(wrapped("a\xe9\xb1z\xff", "mmmmm"), ElementsAre(U"a?z?"));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(LabelLayout, SizeFollowsTheTextAndTheLimits) {
    Label* label = Label::create("捕鱼", 20);
    EXPECT_EQ(label->width(), 40);
    const float line = label->height();
    label->setText("捕鱼捕鱼捕鱼");
    // Six glyphs of 20 would take 120, so the text has to shrink to fit in 90.
    label->setFitWidth(90);
    EXPECT_EQ(label->width(), 90);
    label->setStyle({.size = 20, .width = 70});
    // Within 70 only three glyphs of 20 fit on a line, so six of them need two lines.
    EXPECT_EQ(label->size(), Size(70, 2 * line));
    label->setDimensions(70, 30);
    EXPECT_EQ(label->size(), Size(70, 30));

    label->setText("\U0001F41F");
    EXPECT_THAT(events, ElementsAre("glyph U+1F41F"));
}

TEST_F(LabelPixels, ChineseIsDrawnWithItsOwnGlyphs) {
    // One horizontal stroke and three, where a fallback box would cross the middle twice both times.
    Label* label = scene->add(Label::create("", 60)).at(60, 40);
    for (const auto& [text, strokes] : {std::pair("一", 1), std::pair("三", 3)}) {
        label->setText(text);
        const Image image = frame();
        int crossed = 0;
        // Goes down the column through the middle of the label and counts each step from dark to
        // bright, which is one for each horizontal stroke.
        for (int y = 1; y < image.height; ++y) crossed += image.at(60, y).r > 128 && image.at(60, y - 1).r <= 128;
        EXPECT_EQ(crossed, strokes) << text;
    }
}

TEST_F(LabelPixels, StrokeAndShadowKeepTheirOwnColoursInOneCall) {
    scene->add(ColorLayer::create(kPureBlue));
    Label* label = scene->add(Label::create("H", {.size = 50, .color = kYellow})).at(60, 40);
    const long plain = countOf(frame(), kYellow);
    EXPECT_GT(plain, 100);
    label->setStroke(kRed, 4);
    label->setShadow({0, -4});
    const Image image = frame();
    // The count must be exactly the same: a stroke or shadow painted over the letter would take
    // yellow pixels away.
    EXPECT_EQ(countOf(image, kYellow), plain);
    EXPECT_GT(countOf(image, kRed), 100);
    EXPECT_GT(countOf(image, kBlack), 20);
    // One call for the blue layer and one for the label with stroke and shadow together.
    EXPECT_EQ(context->renderer().counts().drawCalls, 2);
}

TEST_F(LabelPixels, AlignmentPlacesTheTextInItsBox) {
    Label* label = scene->add(Label::create("一", {.size = 30, .width = 120})).anchor(0, 0);
    // A glyph 30 wide in a box of 120 has its middle at 15, 60 or 105, and only the column of the
    // current alignment may show ink.
    for (const auto& [align, x] : {std::pair(Align::Left, 15), {Align::Center, 60}, {Align::Right, 105}}) {
        label->setAlign(align);
        const Image image = frame();
        for (const int column : {15, 60, 105}) {
            bool inked = false;
            for (int y = 0; y < image.height; ++y) inked |= image.at(column, y).r > 128;
            EXPECT_EQ(inked, column == x);
        }
    }
}

TEST_F(LabelPixels, APictureTooLargeToDrawIsNamedAndNeverPainted) {
    std::vector<std::string> log;
    // The sink refers to a local vector, so it must be taken off before the test ends.
    setLogSink([&log](LogLevel, std::string_view line) { log.emplace_back(line); });
    int painted = 0;
    const auto painter = [&painted] {
        ++painted;
        return std::optional(Image({1, 1}));
    };
    scene->add(Sprite::createWithTexture(make<Texture>(PixelSize{1 << 20, 1}, 1, painter, "wide.png")));
    scene->add(Label::create(std::string(20'000, 'm'), 40));
    frame();
    setLogSink(nullptr);
    EXPECT_EQ(painted, 0);
    EXPECT_THAT(log, testing::Contains(testing::StartsWith("the picture wide.png is larger than")));
    EXPECT_THAT(log, testing::Contains(testing::StartsWith(
                         "the picture of the text \"mmmmmmmmmmmmmmmmmmmmmmmm...\" is larger than")));
}

}  // namespace
}  // namespace tide7
