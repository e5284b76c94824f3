#pragma once

#include <string>
#include <string_view>

#include "engine/render/ProgressTimer.h"
#include "widgets/Ui.h"

namespace tide7 {

class Pet;

inline constexpr Pictures kPetPictures{"images/Scene/PetScene/"};

// One pet on a pet screen: its picture, its experience bar, its level badge and the control that sends it out.
class PetCard : public Sprite {
public:
    // The come-out control carries the row as its tag.
    PetCard(Pet* pet, int row, float expBarX, const MenuCallback& onComeOut);

    // The selected card is larger and shows the bar and the badge.
    void setSelected(bool selected);
    // Each is grey while the pet is not owned.
    void showStand() { showPortrait("stand"); }
    void showPose() { showPortrait("pose"); }
    // The pet's large animation, and its voice.
    void greet();
    void showComingOut(bool comingOut);
    // Follows the pet's ownership, level and experience.
    void refresh();

private:
    void showPortrait(std::string_view kind);
    // The prefix of the frames of its large animation.
    std::string greetingFrames() const;
    void petActionEnd() { showStand(); }
    void addExpBar(float x);
    void addLevelBadge();
    void addComeOutControl(int row, const MenuCallback& onComeOut);

    RefPtr<Pet> pet;
    bool isSelected = false;
    WeakPtr<Sprite> expBar;
    WeakPtr<ProgressTimer> expFill;
    WeakPtr<Label> levelLabel;
    WeakPtr<Label> nextLevelLabel;
    WeakPtr<Sprite> levelBadge;
    WeakPtr<DigitLabel> levelDigits;
    WeakPtr<Menu> comeOutMenu;
    WeakPtr<Sprite> comeOutState;
};

}  // namespace tide7
