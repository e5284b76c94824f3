#pragma once

#include "AppDelegate.h"
#include "hosts/desktop/LaunchOptions.h"

namespace tide7 {

// The game's life under a desktop host, with or without a window. Make it once the save folder is claimed.
// Destroying it is what closing the window means: pause, then exit.
class HostedGame {
public:
    explicit HostedGame(const LaunchOptions& options, Desktop desktop = {});
    ~HostedGame();

    HostAnswers& answers() { return answers_; }
    // False, with a line in the log, when the game cannot start.
    bool launch();
    // The pause and resume hooks alternate, whatever is asked here.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return inBackground_; }

private:
    HostAnswers answers_;
    AppDelegate application_;
    bool launched_ = false;
    bool inBackground_ = false;
};

}  // namespace tide7
