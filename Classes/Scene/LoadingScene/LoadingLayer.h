#pragma once

#include <array>
#include <string>

#include "engine/scene/Layer.h"

namespace tide7 {

class Label;
class ProgressTimer;
class Scene;

// The screen in which every start ends. It does the start-up work, one step a frame, while water rises in a
// bubble, and then hands over to the main menu.
class LoadingLayer : public Layer {
public:
    static Scene* scene();

    bool init() override;
    void loadingMsg();

    // Whether a remote switch, a JSON object by channel, is "open" for this channel or for all.
    static bool readJsonSwitch(const std::string& text);

private:
    static constexpr unsigned kPercentPerStep = 10;

    // Sets the edition's offers and sales from the host's switches.
    static void readOfferSwitches();
    static void loadPlayer();
    void handOver();

    unsigned percent = 0;
    WeakPtr<ProgressTimer> water;
    // The shadow and the face.
    std::array<WeakPtr<Label>, 2> percentLabels;
};

}  // namespace tide7
