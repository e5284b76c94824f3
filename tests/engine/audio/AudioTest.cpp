/*
 * Checks that the audio functions behave alike with a sound device and without one, and that a
 * file which cannot be decoded is reported once. The tests write their own small sound file, and
 * one list gathers what the listeners or the log sink hear, so that a single comparison covers
 * both content and order.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace tide7 {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class AudioTest : public testing::TestWithParam<const char*> {
protected:
    ~AudioTest() override { std::remove(path.c_str()); }

    // 256 silent samples.
    void writeSound() const {
        // The s suffix keeps the full length of the literal; as a plain C string it would end at
        // its first zero byte.
        files::write(path, "RIFF\x24\2\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\0\2\0\0"s +
                               std::string(512, '\0'));
    }

    // The process number keeps test runs that go on side by side from sharing a file.
    const std::string path = testing::TempDir() + "tide7-sound-" + std::to_string(getpid()) + ".wav";
    std::vector<std::string> heard;
};

TEST_P(AudioTest, BehavesAlikeWithAndWithoutADeviceAndIsSilentAfterTheEnd) {
    writeSound();
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    // A build without a sound library behaves as one without a device.
    EXPECT_EQ(audio::open(), TIDE7_SOUND && GetParam() == "dummy"s);
    audio::setListener([this](const std::string& sound) { heard.push_back(sound); });
    setMissingListener([this](const std::string& what) { heard.push_back(what); });

    audio::playMusic(path, true);
    audio::pauseMusic();
    EXPECT_TRUE(audio::isMusicPlaying());
    const int handle = audio::playEffect(path, true);
    // A missing effect still gets a new handle, higher than the last.
    EXPECT_GT(audio::playEffect("absent.ogg"), handle);

    // Nothing from here on may reach the list: it holds the music, the effect and the missing
    // sound from before the end.
    audio::end();
    audio::playMusic(path, true);
    audio::playEffect(path);
    audio::resumeEffect(handle);
    audio::resumeAllEffects();
    audio::end();
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_THAT(heard, ElementsAre(path, path, "sound absent.ogg"));
}

INSTANTIATE_TEST_SUITE_P(Device, AudioTest, testing::Values("dummy", "none"),
                         [](const auto& test) { return std::string(test.param); });

// GetParam() must not be called here, as a TEST_F has no parameter.
TEST_F(AudioTest, ADamagedEffectIsNamedOnce) {
    if (!TIDE7_SOUND) GTEST_SKIP() << "There is no mixer to read the effect.";
    files::write(path, "not a sound");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::open());
    // Set after opening, so that lines logged by open() do not count.
    setLogSink([this](LogLevel, std::string_view line) { heard.emplace_back(line); });
    audio::playEffect(path);
    audio::playEffect(path);
    audio::end();
    // Two plays of the damaged file, but one line in the log.
    EXPECT_THAT(heard, ElementsAre(HasSubstr(path)));
}

}  // namespace
}  // namespace tide7
