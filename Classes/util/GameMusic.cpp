/*
 * Maps sound ids to file names and passes the files to the audio engine. The constructor copies
 * two tables into the singleton's maps, and both static play methods look up their file there. The
 * switches in `player()` then decide whether the engine is called.
 */
#include "util/GameMusic.h"

#include "engine/audio/Audio.h"
#include "util/GameData.h"
#include "util/ResourceUtil.h"

namespace tide7 {
namespace {

// An id without a row here, or a call of `insertEffectMusic`, makes `playEffect` answer
// `kNotPlayed`.
constexpr std::pair<MUSIC_EFT_ID, const char*> kEffects[] = {
    {MUSIC_EFT_ID_BTN_BUBBLE, "eft_btn_bubble.mp3"},
    {MUSIC_EFT_ID_BTN_NORMAL, "eft_btn_normal.mp3"},
    {MUSIC_EFT_ID_CAMERA, "eft_camera.mp3"},
    {MUSIC_EFT_ID_LASER, "eft_laser.mp3"},
    {MUSIC_EFT_ID_TIP, "eft_tip.mp3"},
    {MUSIC_EFT_ID_FIRE, "eft_fire.mp3"},
    {MUSIC_EFT_ID_FIRE_FAIL, "eft_firefail.mp3"},
    {MUSIC_EFT_ID_COIN_ANIMATE, "eft_coinanimate.mp3"},
    {MUSIC_EFT_ID_BIG_COIN, "eft_bigCoin.mp3"},
    {MUSIC_EFT_ID_LUNPAN, "eft_lunpan.mp3"},
    {MUSIC_EFT_ID_PET_CAT, "eft_pet_cat.mp3"},
    {MUSIC_EFT_ID_PET_PENGUIN, "eft_pet_penguin.mp3"},
    {MUSIC_EFT_ID_YULEI_FIRE, "yuleiFire.ogg"},
    {MUSIC_EFT_ID_YULEI_LAUNCH, "yuleiLaunch.mp3"},
    {MUSIC_EFT_ID_LASER_LAUNCH, "laserLaunch.mp3"},
    {MUSIC_EFT_ID_LASER_WAITING, "laserWaitting.mp3"},
    {MUSIC_EFT_ID_LIGHTNING_LAUNCH, "lightningLaunch.mp3"},
    {MUSIC_EFT_ID_LIGHTNING_FIRE, "lightningFire.mp3"},
    {MUSIC_EFT_ID_OHOH, "eft_ohoh.mp3"},
};

constexpr std::pair<MUSIC_BG_ID, const char*> kTracks[] = {
    {MUSIC_BG_ID_MENU, "bg_menu.mp3"}, {MUSIC_BG_ID_HAWAII, "bg_hawaii.mp3"}, {MUSIC_BG_ID_HOKKAIDO, "bg_hokkaido.mp3"},
    {MUSIC_BG_ID_MED, "bg_med.mp3"},   {MUSIC_BG_ID_MAR, "bg_mar.mp3"},       {MUSIC_BG_ID_NEWF, "bg_newf.mp3"},
    {MUSIC_BG_ID_TIDE, "bg_tide.mp3"},
};

// Looks up with `find`, as `[]` would add an entry for an unknown id. The empty string means that
// there is no file.
std::string fileOf(const std::map<int, std::string>& files, int id) {
    const auto found = files.find(id);
    return found == files.end() ? std::string() : found->second;
}

}  // namespace

// These rows go in first, so a later insertion under the same id cannot replace them.
GameMusic::GameMusic() {
    for (const auto& [id, file] : kEffects) insertEffectMusic(id, file);
    for (const auto& [id, file] : kTracks) insertBgMusic(id, file);
}

int GameMusic::playEffect(MUSIC_EFT_ID id, bool loop) {
    const std::string file = fileOf(instance()->effects, id);
    if (file.empty() || !player().soundOn) return kNotPlayed;
    return audio::playEffect(ResourceUtil::getMusicPath("music/", file), loop);
}

void GameMusic::playBackgroundMusic(MUSIC_BG_ID id, bool loop) {
    const std::string file = fileOf(instance()->tracks, id);
    if (file.empty()) return;
    // Set before the switch is tested, so a muted request is still remembered. An unknown id has
    // already returned and leaves the former track in place.
    player().bgMusicId = id;
    if (player().musicOn) audio::playMusic(ResourceUtil::getMusicPath("music/", file), loop);
}

}  // namespace tide7
