/*
 * Checks how the game finds and reads its resources: texts, pictures, packages, layouts, binary
 * files, sounds and animation frames, along with screenshots and the fit of the screen. The
 * fixture collects reports of missing things in `events`, so a test can tell a silent fallback
 * from a reported one. Tests put assets in place and set `answers`, the replies of the host,
 * before the call that reads them.
 */
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "tests/Classes/CoreTest.h"
#include "util/BinaryUtil.h"
#include "util/GameData.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/LayoutBuilderUtil.h"
#include "util/QZPUtil.h"
#include "util/ResourceUtil.h"

namespace tide7 {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The listener is global and captures this fixture, so the destructor has to take it away before a
// later test reports into a dead object.
class Resources : public CoreTest {
protected:
    Resources() {
        setMissingListener([this](const std::string& what) { events.push_back(what); });
    }
    ~Resources() override { setMissingListener(nullptr); }
};

// The first channel stays English on a Chinese device and the last stays Chinese on an English
// one; only "pelora" follows the device. Channel and device are set before `init`, which settles
// the language.
TEST_F(Resources, TheChannelDecidesWhetherTheDeviceChoosesTheLanguage) {
    for (const auto& [channel, device, language] : {std::tuple{"pendovx", Language::Chinese, "english"},
                                                    {"pelora", Language::Chinese, "chinese"},
                                                    {"pelora", Language::English, "english"},
                                                    {"tq", Language::English, "chinese"}}) {
        answers["getChannel"] = channel;
        setDeviceLanguage(device);
        player().init();
        EXPECT_EQ(player().appDomain.getLanguage(), language) << channel;
    }
}

TEST_F(Resources, NestedTextsAreFlattenedAndAbsentOnesReported) {
    // The key "ok" occurs at the top and again two dictionaries down; once flattened, the later
    // value stands. A dictionary's own key has no text, so asking for it gives an empty string and
    // a report.
    putAsset("doc/strings_en.plist", R"(<plist><dict><key>ok</key><string>Old</string><key>Dict_a</key>
        <dict><key>Dict_b</key><dict><key>ok</key><string>OK</string></dict></dict></dict></plist>)");
    player().loadStringDict();
    EXPECT_EQ(GameData::getDictStr("ok"), "OK");
    EXPECT_EQ(GameData::getDictStr("Dict_a"), "");
    EXPECT_THAT(events, ElementsAre("text Dict_a"));
}

// A lone object adds nothing, and the first array is stored in reverse, 1 and 2 becoming 2 and 1.
// Once the list is filled, a further array is ignored. A title of the wrong type does not cost the
// bulletin its place.
TEST_F(Resources, TheFirstBulletinsStayLastFirst) {
    std::vector<NoticeDomain> list;
    GameData::getNoticeInfoFunc(R"({"oid":9})", list);
    GameData::getNoticeInfoFunc(R"([{"oid":1,"title":"a"},{"oid":2,"title":[]}])", list);
    GameData::getNoticeInfoFunc(R"([{"oid":3}])", list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].oid, 2);
    EXPECT_EQ(list[1].title, "a");
}

TEST_F(Resources, EnglishPicturesDoNotFallBackOnChineseOnes) {
    putAsset("images/a.png", "");
    player().appDomain.setLanguage("chinese");
    EXPECT_EQ(ResourceUtil::getImagePath("images/", "a.png", true), "images/a.png");
    player().appDomain.setLanguage("english");
    EXPECT_EQ(ResourceUtil::getImagePath("images/", "a.png", false), "images/a.png");
    // The last argument asks for the picture of the current language. In English that is
    // images/en/a.png, and its absence gives the error picture, although images/a.png exists.
    EXPECT_EQ(ResourceUtil::getImagePath("images/", "a.png", true), "images/error.png");
    EXPECT_THAT(events, ElementsAre("picture images/en/a.png"));
    EXPECT_EQ(ResourceUtil::getImageWriteablePath("assets/images/a.png"), "images/error.png");
}

TEST_F(Resources, PackagesOpenThroughTheTextureCacheUnlessDamaged) {
    ASSERT_TRUE(Image({8, 4}, kRed).save(folder + "a.png"));
    std::string payload = *files::read(folder + "a.png");
    // The decoder also serves as encoder here, which works because applying it twice gives back
    // the same bytes. It changes `payload` in place.
    QZPUtil::decodeEncodedQZP({reinterpret_cast<unsigned char*>(payload.data()), payload.size()});
    const std::string package = "QZP!" + std::string(12, '\0') + payload;
    QZPUtil::install();
    putAsset("good.QZP", package);
    const Texture* texture = TextureCache::instance()->load("good.QZP");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixelSize(), (PixelSize{8, 4}));
    // With the file gone, only the cached texture can answer the next call.
    std::filesystem::remove(files::fullPath("good.QZP"));
    EXPECT_EQ(QZPUtil::addQZPImage("good.QZP"), texture) << "a package is read once";

    // In turn: an empty file, a header one byte short, a whole 16-byte header with nothing after
    // it, a wrong first letter, and a header byte that is 1 instead of 0.
    for (const std::string& damaged : {""s, package.substr(0, 15), package.substr(0, 16), "X" + package.substr(1),
                                       std::string(package).replace(7, 1, "\1")}) {
        putAsset("bad.qzp", damaged);
        EXPECT_FALSE(QZPUtil::addQZPImage("bad.qzp"));
    }
}

TEST_F(Resources, OnlyTheScreensWithAnEnglishLayoutReadItFromItsFolder) {
    putAsset("ui/layouts/none.layout", "");
    player().appDomain.setLanguage("english");
    // Without their files, the screens open bare, and say which file they looked for.
    EXPECT_TRUE(LayoutBuilderUtil::createLayer(LAYOUT_ID_MAIN_MENU));
    EXPECT_TRUE(LayoutBuilderUtil::createLayer(LAYOUT_ID_MAP));
    // An id without a layer gives null, while a scene is still made for it, without children.
    EXPECT_FALSE(LayoutBuilderUtil::createLayer(static_cast<LAYOUT_ID>(6)));
    EXPECT_THAT(LayoutBuilderUtil::createScene(static_cast<LAYOUT_ID>(6))->children(), testing::IsEmpty());
    // Opening bare screens may report other missing things too; only the layout reports matter
    // here.
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("layout "); });
    EXPECT_THAT(events, ElementsAre("layout ui/layouts/en/MainMenuLayer.layout", "layout ui/layouts/MapLayer.layout"));
}

TEST_F(Resources, BinaryFilesAreReadInOrderAndNeverPastTheirEnd) {
    // Numbers are little-endian, so 01 02 00 00 reads as 0x201. A text has a two-byte length
    // before it, and a float is stored as such a text. The literal is split before "0.5" because
    // its 0 would otherwise join the octal escape, and the suffix keeps the embedded zeros.
    putAsset("a.bat",
             "\xfe\xfe\xff\x01\x02\0\0\3\0"
             "0.5"
             "\0\x80"
             "\x09\0ab"s);
    BinaryUtil reader("a.bat");
    EXPECT_EQ(reader.readByte(), -2);
    EXPECT_EQ(reader.readShort(), -2);
    EXPECT_EQ(reader.readInt(), 0x201);
    EXPECT_EQ(reader.readFloat(), 0.5f);
    // The bytes 00 80 make a length of -32768. The next length is 9 with two bytes left, after
    // which the reader stays at its end and gives zeros.
    EXPECT_EQ(reader.readString(), "") << "a negative length";
    EXPECT_EQ(reader.readString(), "") << "a length beyond the end";
    EXPECT_EQ(reader.readInt(), 0);
    EXPECT_TRUE(reader.atEnd());
}

TEST_F(Resources, SoundsObeyTheSettings) {
    putAsset("music/yuleiFire.ogg", "");
    audio::setListener([this](const std::string& path) { events.push_back(path); });
    player().musicOn = false;
    GameMusic::playBackgroundMusic(MUSIC_BG_ID_TIDE);
    // The choice of music is remembered even while music is off, though nothing is played.
    EXPECT_EQ(player().bgMusicId, MUSIC_BG_ID_TIDE);
    EXPECT_GT(GameMusic::playEffect(MUSIC_EFT_ID_YULEI_FIRE), 0);
    EXPECT_EQ(GameMusic::playEffect(static_cast<MUSIC_EFT_ID>(19)), -1);
    player().soundOn = false;
    EXPECT_EQ(GameMusic::playEffect(MUSIC_EFT_ID_YULEI_FIRE), -1);
    // A single path shows that neither the muted music nor the muted effect reached the audio.
    EXPECT_THAT(events, ElementsAre("music/yuleiFire.ogg"));
    // The fixture clears only the listener for missing things, so this one must be cleared here.
    audio::setListener(nullptr);
}

TEST_F(Resources, AnAnimationSkipsMissingFramesUntilTheyAreLoaded) {
    SpriteFrame* frame = SpriteFrame::create(Texture::create(Image({2, 2})));
    SpriteFrameCache::instance()->add("swim001.png", frame);
    // Two frames of one second are asked for, but swim002.png is missing, so one second remains.
    // The shortened animation must not be reused once the frame arrives.
    EXPECT_EQ(GameTools::createAnimate("swim", 2, 1)->duration(), 1);
    SpriteFrameCache::instance()->add("swim002.png", frame);
    EXPECT_EQ(GameTools::createAnimate("swim", 2, 1)->duration(), 2);
    EXPECT_TRUE(AnimationCache::instance()->find("swim01_02_1.00"));
}

TEST_F(Resources, AScreenshotOverwritesNothingAndOwnsUpToFailure) {
    EXPECT_FALSE(GameTools::screenShot({scene})) << "the host names no folder";
    answers["getScreenShotPath"] = folder;
    files::write(folder + "screenShot_1.jpg", "an earlier run's");
    EXPECT_TRUE(GameTools::screenShot({scene}));
    EXPECT_EQ(GameTools::getScreenShotImagePath(), folder + "screenShot_2.jpg");
    EXPECT_EQ(files::read(folder + "screenShot_1.jpg"), "an earlier run's");
    // A file stands where the folder should be, so the picture cannot be written.
    answers["getScreenShotPath"] = folder + "screenShot_1.jpg/";
    EXPECT_FALSE(GameTools::screenShot({scene}));
}

// The design is 960 by 640. Fitting in takes the smaller ratio, as 480 / 960 = 0.5 against 640 /
// 640 = 1; fitting out takes the larger.
TEST(ScreenFit, TheDesignFitsIntoWideAndTallWindows) {
    EXPECT_FLOAT_EQ(ScreenFit({1136, 640}).fitInScale, 1);
    EXPECT_FLOAT_EQ(ScreenFit({1136, 640}).fitOutScale, 1136 / 960.0f);
    EXPECT_FLOAT_EQ(ScreenFit({480, 640}).fitInScale, 0.5f);
}

}  // namespace
}  // namespace tide7
