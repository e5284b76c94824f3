/*
 * Holds the frame counts of a pet's animations and the one interval they share, all 0 until set.
 * Pet inherits them and multiplies count by interval to time its loop, so a wrong count shifts
 * when the next motion starts. The setters take any value without a check.
 */
#pragma once

namespace tide7 {

// How many frames each of a pet's animations has, and how fast they play.
class PetFrames {
public:
    // Serves both the wait in autoPetAction() and the standing without a blink.
    int getStand_noblink_Frames() const { return Stand_noblink_Frames; }
    void setStand_noblink_Frames(int frames) { Stand_noblink_Frames = frames; }
    int getStand_blink_Frames() const { return Stand_blink_Frames; }
    void setStand_blink_Frames(int frames) { Stand_blink_Frames = frames; }
    // Also played, over and over, by a pet that is not owned or not deployed.
    int getDisappearFrames() const { return DisappearFrames; }
    void setDisappearFrames(int frames) { DisappearFrames = frames; }
    int getAppearFrames() const { return AppearFrames; }
    void setAppearFrames(int frames) { AppearFrames = frames; }
    // Not read for the penguin, which walks without turning.
    int getTurnFrames() const { return TurnFrames; }
    void setTurnFrames(int frames) { TurnFrames = frames; }
    // The frames of one cycle, which walkAway() plays ten times within 6 seconds: 12 frames at
    // 0.05 seconds fill that time exactly.
    int getWalkFrames() const { return WalkFrames; }
    void setWalkFrames(int frames) { WalkFrames = frames; }
    // Also the count for the large greeting on the pet's card.
    int getSpecialFrames() const { return SpecialFrames; }
    void setSpecialFrames(int frames) { SpecialFrames = frames; }
    // Seconds a frame.
    float getFrameInterval() const { return FrameInterval; }
    // Applies to every animation at once, and to the pause of one frame that nextPetAction() adds
    // after each motion.
    void setFrameInterval(float seconds) { FrameInterval = seconds; }

    // The expressions are still pictures, so these stay 0.
    int getSmile_Frames() const { return Smile_Frames; }
    void setSmile_Frames(int frames) { Smile_Frames = frames; }
    int getThumbup_Frames() const { return Thumbup_Frames; }
    void setThumbup_Frames(int frames) { Thumbup_Frames = frames; }
    int getSweat_Frames() const { return Sweat_Frames; }
    void setSweat_Frames(int frames) { Sweat_Frames = frames; }
    int getBlackface_Frames() const { return Blackface_Frames; }
    void setBlackface_Frames(int frames) { Blackface_Frames = frames; }
    int getCoffee_Frames() const { return Coffee_Frames; }
    void setCoffee_Frames(int frames) { Coffee_Frames = frames; }
    int getSun_Frames() const { return Sun_Frames; }
    void setSun_Frames(int frames) { Sun_Frames = frames; }
    int getEat_Frames() const { return Eat_Frames; }
    void setEat_Frames(int frames) { Eat_Frames = frames; }
    int getFriedegg_Frames() const { return Friedegg_Frames; }
    void setFriedegg_Frames(int frames) { Friedegg_Frames = frames; }
    int getSleep_Frames() const { return Sleep_Frames; }
    void setSleep_Frames(int frames) { Sleep_Frames = frames; }

private:
    int Stand_noblink_Frames = 0, Stand_blink_Frames = 0, DisappearFrames = 0, AppearFrames = 0, TurnFrames = 0,
        WalkFrames = 0, SpecialFrames = 0;
    float FrameInterval = 0;
    int Smile_Frames = 0, Thumbup_Frames = 0, Sweat_Frames = 0, Blackface_Frames = 0, Coffee_Frames = 0, Sun_Frames = 0,
        Eat_Frames = 0, Friedegg_Frames = 0, Sleep_Frames = 0;
};

}  // namespace tide7
