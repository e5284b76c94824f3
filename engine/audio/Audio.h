#pragma once

#include <functional>
#include <string>

// One music track and any number of effects. Silent without a device, and after `end`.
namespace tide7::audio {

// Opens the sound device. A host that wants sound calls it once; false, with a log line, when there is none.
bool open();
void end();
// While asleep the device's thread stands still, where it would go on mixing silence.
void setAsleep(bool asleep);

void playMusic(const std::string& path, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
// A track has been started and not stopped. It may be paused.
bool isMusicPlaying();
void setMusicVolume(float volume);

// Answers a handle above 0, with or without a device.
int playEffect(const std::string& path, bool loop = false);
void stopEffect(int handle);
void pauseEffect(int handle);
void resumeEffect(int handle);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();
void setEffectsVolume(float volume);

// Hears the path of every track and effect that is started.
void setListener(std::function<void(const std::string&)> listener);

}  // namespace tide7::audio
