#include "hosts/desktop/HostedGame.h"

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "util/DBTools.h"

namespace tide7 {

HostedGame::HostedGame(const LaunchOptions& options, Desktop desktop) : answers_(options.edition, std::move(desktop)) {
    Director::instance()->setWindowSize(options.size);
}

HostedGame::~HostedGame() {
    Director* director = Director::instance();
    setInBackground(true);
    director->end();
    director->step(Director::Draw::No);
    audio::end();
    DBTools::purge();
}

bool HostedGame::launch() {
    if (std::error_code error; !std::filesystem::is_directory(files::assetFolder(), error)) {
        logError("The game's assets are not in %s.", files::assetFolder().c_str());
        return false;
    }
    launched_ = application_.didFinishLaunching();
    if (!launched_) logError("The game could not start.");
    return launched_;
}

void HostedGame::setInBackground(bool inBackground) {
    if (!launched_ || std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        application_.didEnterBackground();
    } else {
        application_.willEnterForeground();
    }
    audio::setAsleep(inBackground);
}

}  // namespace tide7
