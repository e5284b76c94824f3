/*
 * Plays music and effects through SDL_mixer, with all state in one `Mixer` that the free functions
 * share. A sound is first announced, which checks the file and tells the listener, and only then
 * loaded and played if a device is open. Effects stay cached by path until `end`, while music is
 * loaded for each start. Each effect's handle is noted with its channel, and the later calls for
 * that handle search the channels for it. Volumes set before `open` are kept and applied there.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace tide7::audio {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, a buffer of 1024 lasts about 23 ms.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

struct Mixer : Singleton<Mixer> {
    // The effect last started on a channel. It stays noted after the sound has ended, until
    // another takes the channel; 0 means that none has been played there.
    struct Voice {
        int handle = 0;
        bool loops = false;
    };

    bool isOpen = false;
    bool ended = false;
    bool asleep = false;
    SDL_AudioDeviceID device = 0;
    bool musicStarted = false;
    Mix_Music* music = nullptr;
    // Null for a file that could not be read.
    std::unordered_map<std::string, Mix_Chunk*> effects;
    std::array<Voice, kChannels> voices;
    int lastHandle = 0;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::function<void(const std::string&)> listener;
};

Mixer& mixer() {
    return *Mixer::instance();
}

// Clamps before scaling to the mixer's range of 0 to 128, so 0.5 gives 64 and 1.5 gives 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

// Tells the listener of a sound that is to start. False when there is nothing to play.
bool announce(const std::string& path) {
    if (mixer().ended) return false;
    if (!mixer().effects.contains(path) && !files::exists(path)) {
        reportMissing("sound", path);
        return false;
    }
    if (mixer().listener) mixer().listener(path);
    return true;
}

template <class Sound>
Sound* checked(Sound* sound, const std::string& path) {
    if (!sound) logError("The sound %s cannot be read: %s", path.c_str(), Mix_GetError());
    return sound;
}

// The file is closed here, because SDL_mixer forgets to when it does not know the format.
Mix_Chunk* loadEffect(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(files::fullPath(path).c_str(), "rb");
    if (!file) return nullptr;
    // The whole sound is decoded into memory here, so the chunk does not need the file afterwards.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, SDL_FALSE);
    SDL_RWclose(file);
    return chunk;
}

Mix_Chunk* effectAt(const std::string& path) {
    // A failed load leaves its null in the map, so a broken file is tried and logged once, not at
    // every play.
    const auto [entry, isNew] = mixer().effects.try_emplace(path);
    if (isNew) entry->second = checked(loadEffect(path), path);
    return entry->second;
}

// An idle channel, or else that of the oldest effect that would end by itself.
int freeChannel() {
    if (const int idle = Mix_GroupAvailable(-1); idle >= 0) return idle;
    const auto& voices = mixer().voices;
    // False sorts before true, so effects that play once go first, and among them the lowest
    // handle. Of a loop with handle 3 and single effects 7 and 5, the choice is 5. A loop is cut
    // off only when every channel loops.
    const auto age = [](const Mixer::Voice& voice) { return std::pair(voice.loops, voice.handle); };
    return static_cast<int>(std::ranges::min_element(voices, {}, age) - voices.begin());
}

// SDL_mixer does not tell which device it has opened. It is the only one that plays.
SDL_AudioDeviceID mixerDevice() {
    constexpr SDL_AudioDeviceID kLastDevice = 16;
    SDL_AudioDeviceID device = kLastDevice;
    while (device > 0 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_PLAYING) --device;
    return device;
}

void onChannelOf(int handle, auto operation) {
    // Unused voices hold 0, so a handle of 0 would match all of them. An effect that lost its
    // channel to a newer one matches none.
    if (!mixer().isOpen || handle <= 0) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (mixer().voices[channel].handle == handle) operation(channel);
    }
}

}  // namespace

bool open() {
    if (mixer().isOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        logWarning("No sound device, so the game is silent: %s", SDL_GetError());
        return false;
    }
    Mix_AllocateChannels(kChannels);
    mixer().device = mixerDevice();
    mixer().isOpen = true;
    mixer().ended = false;
    setMusicVolume(mixer().musicVolume);
    setEffectsVolume(mixer().effectsVolume);
    return true;
}

void end() {
    // This comes first, while `isOpen` still holds, because `setAsleep` does nothing without it.
    // Closing the device with its lock held could wait forever for the device's thread.
    setAsleep(false);
    stopMusic();
    stopAllEffects();
    mixer().ended = true;
    if (!std::exchange(mixer().isOpen, false)) return;
    // Playback has been stopped above, so no channel still reads the chunks that are freed.
    for (const auto& [path, chunk] : std::exchange(mixer().effects, {})) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void setAsleep(bool asleep) {
    // Only a change gets through. A recursive lock taken twice would need two unlocks, and they
    // must come from the thread that locked it.
    if (!mixer().isOpen || std::exchange(mixer().asleep, asleep) == asleep) return;
    // The lock is recursive, so this thread can still use the mixer.
    (asleep ? SDL_LockAudioDevice : SDL_UnlockAudioDevice)(mixer().device);
}

void playMusic(const std::string& path, bool loop) {
    stopMusic();
    // Noted before the device is looked at, so `isMusicPlaying` answers the same in a silent game.
    mixer().musicStarted = announce(path);
    if (!mixer().musicStarted || !mixer().isOpen) return;
    mixer().music = checked(Mix_LoadMUS(files::fullPath(path).c_str()), path);
    if (!mixer().music) return;
    Mix_PlayMusic(mixer().music, loop ? kForever : 0);
    Mix_ResumeMusic();
}

void stopMusic() {
    mixer().musicStarted = false;
    if (!mixer().music) return;
    // Halted before it is freed, and the pointer is cleared so that a second stop finds nothing to
    // free.
    Mix_HaltMusic();
    Mix_FreeMusic(std::exchange(mixer().music, nullptr));
}

void pauseMusic() {
    if (mixer().isOpen) Mix_PauseMusic();
}

void resumeMusic() {
    if (mixer().isOpen) Mix_ResumeMusic();
}

bool isMusicPlaying() {
    return mixer().musicStarted;
}

void setMusicVolume(float volume) {
    mixer().musicVolume = volume;
    if (mixer().isOpen) Mix_VolumeMusic(mixerVolume(volume));
}

int playEffect(const std::string& path, bool loop) {
    // Counted up even when nothing will play, so the caller gets a handle that simply matches no
    // channel.
    const int handle = ++mixer().lastHandle;
    if (!announce(path) || !mixer().isOpen) return handle;
    if (Mix_Chunk* chunk = effectAt(path)) {
        const int channel = Mix_PlayChannel(freeChannel(), chunk, loop ? kForever : 0);
        if (channel >= 0) mixer().voices[channel] = {handle, loop};
    }
    return handle;
}

void stopEffect(int handle) {
    onChannelOf(handle, Mix_HaltChannel);
}

void pauseEffect(int handle) {
    onChannelOf(handle, Mix_Pause);
}

void resumeEffect(int handle) {
    onChannelOf(handle, Mix_Resume);
}

void stopAllEffects() {
    if (mixer().isOpen) Mix_HaltChannel(kAllChannels);
}

void pauseAllEffects() {
    if (mixer().isOpen) Mix_Pause(kAllChannels);
}

void resumeAllEffects() {
    if (mixer().isOpen) Mix_Resume(kAllChannels);
}

void setEffectsVolume(float volume) {
    mixer().effectsVolume = volume;
    if (mixer().isOpen) Mix_Volume(kAllChannels, mixerVolume(volume));
}

void setListener(std::function<void(const std::string&)> listener) {
    mixer().listener = std::move(listener);
}

}  // namespace tide7::audio
