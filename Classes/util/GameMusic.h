#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"

namespace tide7 {

enum MUSIC_EFT_ID : int {
    MUSIC_EFT_ID_BTN_BUBBLE = 0,
    MUSIC_EFT_ID_BTN_NORMAL = 1,
    MUSIC_EFT_ID_CAMERA = 2,
    MUSIC_EFT_ID_LASER = 3,
    MUSIC_EFT_ID_TIP = 4,
    MUSIC_EFT_ID_FIRE = 5,
    MUSIC_EFT_ID_FIRE_FAIL = 6,
    MUSIC_EFT_ID_COIN_ANIMATE = 7,
    MUSIC_EFT_ID_BIG_COIN = 8,
    MUSIC_EFT_ID_LUNPAN = 9,
    MUSIC_EFT_ID_PET_CAT = 10,
    MUSIC_EFT_ID_PET_PENGUIN = 11,
    MUSIC_EFT_ID_YULEI_FIRE = 12,
    MUSIC_EFT_ID_YULEI_LAUNCH = 13,
    MUSIC_EFT_ID_LASER_LAUNCH = 14,
    MUSIC_EFT_ID_LASER_WAITING = 15,
    MUSIC_EFT_ID_LIGHTNING_LAUNCH = 16,
    MUSIC_EFT_ID_LIGHTNING_FIRE = 17,
    MUSIC_EFT_ID_OHOH = 18,
};

enum MUSIC_BG_ID : int {
    MUSIC_BG_ID_MENU = 0,
    MUSIC_BG_ID_HAWAII = 1,
    MUSIC_BG_ID_HOKKAIDO = 2,
    MUSIC_BG_ID_MED = 3,
    MUSIC_BG_ID_MAR = 4,
    MUSIC_BG_ID_NEWF = 5,
    MUSIC_BG_ID_TIDE = 6,
};

// Plays the game's sounds by id, as far as the player's settings allow.
class GameMusic : public Singleton<GameMusic> {
public:
    static constexpr int kNotPlayed = -1;

    GameMusic();

    // Answers the audio engine's handle, or `kNotPlayed`.
    static int playEffect(MUSIC_EFT_ID id, bool loop = false);
    // The track is remembered even while music is off, so that switching it on can start it.
    static void playBackgroundMusic(MUSIC_BG_ID id, bool loop = true);

    // An id keeps its first file.
    void insertEffectMusic(MUSIC_EFT_ID id, const std::string& file) { effects.emplace(id, file); }
    void insertBgMusic(MUSIC_BG_ID id, const std::string& file) { tracks.emplace(id, file); }

private:
    std::map<int, std::string> effects;
    std::map<int, std::string> tracks;
};

}  // namespace tide7
