/*
 * Runs the command once for each link, as a process of its own, without blocking the caller. open
 * starts the process and notes it in running_. poll then collects those that have ended and
 * reports each result to its callback.
 */
#include "hosts/desktop/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

extern char** environ;

namespace tide7 {

LinkOpener::LinkOpener(std::vector<std::string> command, Clock::duration patience)
    : command_(std::move(command)), patience_(patience) {}

// Those still running are left to the system, which adopts them.
LinkOpener::~LinkOpener() = default;

void LinkOpener::open(const std::string& link, Done done) {
    std::vector<std::string> words = command_;
    words.push_back(link);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    // The argument list must end with a null. No shell reads it, so an & in a link reaches the
    // opener unchanged.
    arguments.push_back(nullptr);
    pid_t process = 0;
    if (const int error = posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
        logWarning("%s cannot start: error %d", arguments[0], error);
        return done(false);
    }
    running_.push_back({process, Clock::now(), std::move(done)});
}

void LinkOpener::poll() {
    // A callback may open another link meanwhile.
    std::vector<std::pair<Done, bool>> ended;
    std::erase_if(running_, [&](Opener& opener) {
        int status = 0;
        const pid_t answer = waitpid(opener.process, &status, WNOHANG);
        if (answer == 0) {
            if (!opener.done || Clock::now() - opener.started < patience_) return false;
            // Taking the callback out keeps it from being called twice. The entry stays, for a
            // later poll must still collect the process, or it would remain a zombie.
            ended.emplace_back(std::exchange(opener.done, nullptr), true);
            return false;
        }
        const bool opened = answer == opener.process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!opened && answer == opener.process) logWarning("%s could not open a link", command_.front().c_str());
        if (opener.done) ended.emplace_back(std::move(opener.done), opened);
        return true;
    });
    for (auto& [done, opened] : ended) done(opened);
}

}  // namespace tide7
