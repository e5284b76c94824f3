// Whatever the battle asks for by name is among the built assets, and can be read.

#include <set>

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFrame.h"
#include "objects/FishKinds.h"
#include "tests/driver/GameTest.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/QZPUtil.h"
#include "util/ResourceUtil.h"
#include "util/Text.h"

namespace tide7 {
namespace {

// A pattern with the numbers from 1 to `count`, or one plain name.
struct Series {
    // A plain name has no placeholder, so the number passed to it leaves it as it is.
    std::string pattern;
    int count = 1;

    // {"cannon%03d.png", 9} gives cannon001.png to cannon009.png. A count of 0 gives an empty
    // list, so a loop over it does nothing.
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (int number = 1; number <= count; ++number) all.push_back(formatText(pattern, number));
        return all;
    }
};

// clang-format off
const Series kWeaponFrames[] = {
    {"cannon%03d.png", 9},           {"luckly%03d.png", 9},            {"speCannon_%03d.png", 5},
    {"lightning001.png"},            {"laster001.png"},                {"WeaponSwitch%03d.png", 7},
    {"Seagod_%03d.png", 8},          {"Cannon_01prepare%03d.png", 3},  {"Luckly_01_prepare%03d.png", 3},
    {"Cannon_01bomb%03d.png", 14},   {"Cannon_02bomb%03d.png", 19},    {"Cannon_03bomb%03d.png", 19},
    {"Luckly_02_bomb%03d.png", 21},  {"Torpedo_launch%03d.png", 6},    {"Torpedo_bomb%03d.png", 13},
    {"Laser_begin%03d.png", 5},      {"Laser_launch%03d.png", 6},      {"Laser_end%03d.png", 4},
    {"Lighting_prepare%03d.png", 6}, {"Lightning_launch%03d.png", 7},  {"Lightning_catch%03d.png", 7},
    {"speLightning%03d.png", 3},     {"water%03d.png", 3},
};

// Each folder is joined directly to the names beside it, so it must end in a slash.
const std::pair<const char*, std::vector<Series>> kPictures[] = {
    {"cannonFrame/",            {{"cannon_unlock_%02d.png", 8}, {"cannon_desc%02d.png", 8}}},
    {"images/",                 {{"error.png"}, {"Coins/gold%02d.png", 5}, {"Number/showup_gold.png"}}},
    {"images/Bullets/",         {{"bullet%03d.png", 3}, {"bullet013.png"}, {"torpedoDown.png"},
                                 {"speBullet_spread.png"}, {"speBullet_bouncy.png"}, {"speBullet_lucky.png"},
                                 {"speBullet_puncture.png"}}},
    {"images/Scene/",           {{"PetScene/shockWave.png"}, {"ShopScene/item/prop%03d.png", 5},
                                 {"TipScene/Siren/item.png"}}},
    {"images/Scene/GameScene/", {{"bubble.png"}, {"fishbomb_rope.png"}, {"fishbomb_bomb.png"},
                                 {"fishbomb_bomblight.png"}, {"fishbomb_lightning.png"},
                                 {"fishbomb_lightninglight.png"}, {"waveCome.png"}, {"en/waveCome.png"}}},
    {"images/Scene/SmallGame/", {{"BossMode/bloodBg.png"}, {"BossMode/blood.png"}, {"rampage_effect.png"}}},
    {"images/Word/",            {{"aim.png"}, {"en/aim.png"}, {"crazy_shot.png"}, {"en/crazy_shot.png"}}},
    {"particles/",              {{"particle_base.png"}, {"particle_star.png"}, {"particle_twinklestar.png"},
                                 {"particle_waterdrop.png"}, {"bubble.png"}}},
    {"ui/res/ShopScene/",       {{"coin.png"}}},
};

// Bare names: the test puts the folder before them and the .plist ending after them.
const Series kParticles[] = {
    {"fire%02d", 9}, {"bomb%02d", 9}, {"fish_bomb"}, {"bubble2"}, {"Bait"}, {"star"}, {"conch"}, {"seahorse"},
    {"coin_left"}, {"coin_mid"}, {"coin_right"}, {"taskAward"}, {"fire"}, {"struggle"}, {"bubble"},
};

// Those that the battle does not load itself.
constexpr const char* kOtherSheets[] = {
    "achievement/achievement", "achievement/achievement_word", "achievement/en/achievement_word",
    "taskfish/taskfish", "taskfish/en/taskfish", "head/head", "pet_big/petbig1", "pet_big/petbig2",
};
// clang-format on

bool isPicture(const std::optional<std::string>& bytes) {
    // An absent file gives false before the decoder is reached, so the caller need not tell a
    // missing picture from a broken one.
    return bytes && Image::decode(*bytes);
}

// `GameTest` adds a failure for everything that is reported missing.
class SeaAssets : public GameTest {
protected:
    void SetUp() override { launch(); }
};

TEST_F(SeaAssets, EveryCreatureHasItsFramesAllOfOneSize) {
    // The order must match that of the frame counts in the kind's look, since one index serves
    // both.
    constexpr const char* kParts[] = {"swim", "catch", "expansion", "expansion_swim", "indent"};
    // Has to come before the lookups, which ask the shared cache by name.
    GameTools::loadingFishFramesCache();
    int frames = 0;
    for (int kind = 1; kind <= kFishKinds; ++kind) {
        std::set<std::pair<float, float>> sizes;
        for (std::size_t part = 0; part < std::size(kParts); ++part) {
            // The doubled percent sign survives the first formatting. Kind 3 and "swim" give
            // fish003_swim_%03d.png, which the series then fills in as fish003_swim_001.png and so
            // on.
            const Series series{format("fish%03d_%s_%%03d.png", kind, kParts[part]), fishLook(kind).frames[part]};
            for (const std::string& name : series.names()) {
                const SpriteFrame* frame = SpriteFrameCache::instance()->frame(name);
                // A missing frame adds no size, so the set alone would not reveal it; the count on
                // the next line does.
                if (frame) sizes.emplace(frame->size().width, frame->size().height);
                frames += frame != nullptr;
            }
        }
        // Exactly one size also rules out a kind with no frames at all, for which the set would be
        // empty.
        EXPECT_EQ(sizes.size(), 1u) << "kind " << kind;
    }
    // The total over all kinds and parts. It must be changed along with the frame counts when
    // frames are added or removed.
    EXPECT_EQ(frames, 437);
}

TEST_F(SeaAssets, TheSheetsLoadAndHoldEveryFrameOfTheWeapons) {
    GameTools::loadingCannonFramesCache();
    SpriteFrameCache* cache = SpriteFrameCache::instance();
    for (const Series& series : kWeaponFrames) {
        // Expectations rather than assertions, so one run lists every missing frame by name.
        for (const std::string& name : series.names()) EXPECT_TRUE(cache->frame(name)) << name;
    }
    // These sheets are not covered by the loader called above, so each is added here by its path.
    for (const char* sheet : kOtherSheets) EXPECT_TRUE(cache->addSheet(format("images/Plist/%s.plist", sheet)));
}

TEST_F(SeaAssets, EveryPictureDecodes) {
    for (const auto& [folder, pictures] : kPictures) {
        for (const Series& series : pictures) {
            // Reads and decodes in one go, and the name in the message leaves out the folder.
            for (const std::string& name : series.names()) EXPECT_TRUE(isPicture(files::read(folder + name))) << name;
        }
    }
}

TEST_F(SeaAssets, EveryPackageOpens) {
    std::vector<std::string> paths = {"images/Scene/MainMenuScene/start.qzp", "images/FishBg/fishBg_01_1.qzp"};
    for (int ground = 0; ground < std::ssize(Global::cullingArray); ++ground) {
        paths.push_back(format("images/FishBg/fishBg_%02d.qzp", ground));
        // Pieces count from 0, unlike the numbers of a series: a ground 4 with two pieces would
        // add fishBg_04_0 and fishBg_04_1.
        for (int piece = 0; piece < Global::cullingArray[ground].count; ++piece) {
            paths.push_back(format("images/FishBg/fishBg_%02d_%d.qzp", ground, piece));
        }
    }
    // Two fixed paths, nine grounds and seventeen pieces. Without this sum a shortened table would
    // quietly check fewer packages.
    EXPECT_EQ(paths.size(), 2u + 9 + 17);
    // The package must yield bytes that decode as a picture, so both the unpacking and the content
    // are tested.
    for (const std::string& path : paths) EXPECT_TRUE(isPicture(QZPUtil::getQZPFileData(path))) << path;
}

TEST_F(SeaAssets, EveryParticleFileEmits) {
    for (const Series& series : kParticles) {
        for (const std::string& name : series.names()) {
            const RefPtr<ParticleSystem> system = ParticleSystem::create("particles/" + name + ".plist");
            // Fatal, because the system is dereferenced on the next line.
            ASSERT_TRUE(system) << name;
            // Gives the system up to 30 steps of a 60th of a second, half a second in all, and
            // stops at the first particle. An emitter that takes longer to begin would fail.
            for (int step = 0; step < 30 && system->particleCount() == 0; ++step) system->update(1.f / 60);
            EXPECT_GT(system->particleCount(), 0) << name;
        }
    }
}

// The mixer logs a sound that it cannot decode.
TEST_F(SeaAssets, EverySoundDecodes) {
    // Builds without sound skip the test instead of failing it.
    if (!TIDE7_SOUND) GTEST_SKIP() << "There is no mixer to decode the sounds.";
    // SDL reads this variable when it opens the audio, so it must be set first. The dummy driver
    // needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::open());
    // A set, so two ids that share a path count once in the sum below.
    std::set<std::string> played;
    audio::setListener([&](const std::string& path) { played.insert(path); });
    // Turns each logged line into a failure, whatever its level. It is installed after the
    // opening, so lines logged by that do not count.
    setLogSink([](LogLevel, std::string_view line) { ADD_FAILURE() << line; });

    // The bounds include the last id, and the loop relies on the ids running from 0 without gaps.
    for (int id = 0; id <= MUSIC_EFT_ID_OHOH; ++id) GameMusic::playEffect(static_cast<MUSIC_EFT_ID>(id));
    for (int id = 0; id <= MUSIC_BG_ID_TIDE; ++id) GameMusic::playBackgroundMusic(static_cast<MUSIC_BG_ID>(id));
    audio::playEffect(ResourceUtil::kErrorSound);
    // 19 effects, 7 pieces of music and the error sound make 27 different paths.
    EXPECT_EQ(played.size(), 19u + 7 + 1);

    setLogSink(nullptr);
    // The listener holds a reference to the local set and must be gone before the test returns.
    audio::setListener(nullptr);
    audio::end();
}

}  // namespace
}  // namespace tide7
