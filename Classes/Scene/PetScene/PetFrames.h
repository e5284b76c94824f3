#pragma once

namespace tide7 {

// How many frames each of a pet's animations has, and how fast they play.
class PetFrames {
public:
    int getStand_noblink_Frames() const { return standNoblink; }
    void setStand_noblink_Frames(int frames) { standNoblink = frames; }
    int getStand_blink_Frames() const { return standBlink; }
    void setStand_blink_Frames(int frames) { standBlink = frames; }
    int getDisappearFrames() const { return disappear; }
    void setDisappearFrames(int frames) { disappear = frames; }
    int getAppearFrames() const { return appear; }
    void setAppearFrames(int frames) { appear = frames; }
    int getTurnFrames() const { return turn; }
    void setTurnFrames(int frames) { turn = frames; }
    int getWalkFrames() const { return walk; }
    void setWalkFrames(int frames) { walk = frames; }
    int getSpecialFrames() const { return special; }
    void setSpecialFrames(int frames) { special = frames; }
    // Seconds a frame.
    float getFrameInterval() const { return interval; }
    void setFrameInterval(float seconds) { interval = seconds; }

    // The expressions are still pictures, so these stay 0.
    int getSmile_Frames() const { return smile; }
    void setSmile_Frames(int frames) { smile = frames; }
    int getThumbup_Frames() const { return thumbUp; }
    void setThumbup_Frames(int frames) { thumbUp = frames; }
    int getSweat_Frames() const { return sweat; }
    void setSweat_Frames(int frames) { sweat = frames; }
    int getBlackface_Frames() const { return blackFace; }
    void setBlackface_Frames(int frames) { blackFace = frames; }
    int getCoffee_Frames() const { return coffee; }
    void setCoffee_Frames(int frames) { coffee = frames; }
    int getSun_Frames() const { return sun; }
    void setSun_Frames(int frames) { sun = frames; }
    int getEat_Frames() const { return eat; }
    void setEat_Frames(int frames) { eat = frames; }
    int getFriedegg_Frames() const { return friedEgg; }
    void setFriedegg_Frames(int frames) { friedEgg = frames; }
    int getSleep_Frames() const { return sleep; }
    void setSleep_Frames(int frames) { sleep = frames; }

private:
    int standNoblink = 0, standBlink = 0, disappear = 0, appear = 0, turn = 0, walk = 0, special = 0;
    float interval = 0;
    int smile = 0, thumbUp = 0, sweat = 0, blackFace = 0, coffee = 0, sun = 0, eat = 0, friedEgg = 0, sleep = 0;
};

}  // namespace tide7
