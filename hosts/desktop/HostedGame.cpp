#include "hosts/desktop/HostedGame.h"

#include <malloc.h>

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "util/DBTools.h"

namespace tide7 {
namespace {

// Left to itself, the C library raises this size to that of the largest picture freed so far, and from then on keeps
// the memory of every decoded picture instead of giving it back.
constexpr int kSmallestBlockToGiveBack = 256 * 1024;
// Each thread that allocates while the others hold theirs gets a heap of its own, up to eight for each core, and each
// keeps some of its room for good: the software GL's threads and the decoding threads would make dozens. Set as the
// program loads, before the window starts those threads: the C library settles its limit when the ninth heap comes.
constexpr int kMostHeaps = 4;
[[maybe_unused]] const int heapsLimited = mallopt(M_ARENA_MAX, kMostHeaps);

}  // namespace

HostedGame::HostedGame(const LaunchOptions& options, Desktop desktop) : answers_(options.edition, std::move(desktop)) {
    mallopt(M_MMAP_THRESHOLD, kSmallestBlockToGiveBack);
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
