#include "engine/audio/Audio.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

// The engine built without a sound library: every sound is looked for and announced as it would be played, and none
// is heard.
namespace tide7::audio {
namespace {

struct Silence : Singleton<Silence> {
    bool ended = false;
    bool musicStarted = false;
    int lastHandle = 0;
    std::function<void(const std::string&)> listener;
};

Silence& silence() {
    return *Silence::instance();
}

bool announce(const std::string& path) {
    if (silence().ended) return false;
    if (!files::exists(path)) {
        reportMissing("sound", path);
        return false;
    }
    if (silence().listener) silence().listener(path);
    return true;
}

}  // namespace

bool open() {
    logWarning("This build has no sound library, so the game is silent.");
    return false;
}

void end() {
    stopMusic();
    silence().ended = true;
}

void setAsleep(bool /*asleep*/) {}

void playMusic(const std::string& path, bool /*loop*/) {
    silence().musicStarted = announce(path);
}

void stopMusic() {
    silence().musicStarted = false;
}

void pauseMusic() {}

void resumeMusic() {}

bool isMusicPlaying() {
    return silence().musicStarted;
}

void setMusicVolume(float /*volume*/) {}

int playEffect(const std::string& path, bool /*loop*/) {
    announce(path);
    return ++silence().lastHandle;
}

void stopEffect(int /*handle*/) {}

void pauseEffect(int /*handle*/) {}

void resumeEffect(int /*handle*/) {}

void stopAllEffects() {}

void pauseAllEffects() {}

void resumeAllEffects() {}

void setEffectsVolume(float /*volume*/) {}

void setListener(std::function<void(const std::string&)> listener) {
    silence().listener = std::move(listener);
}

}  // namespace tide7::audio
