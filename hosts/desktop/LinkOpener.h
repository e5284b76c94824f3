#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tide7 {

// Opens links with the desktop's own opener, and says whether it could once the opener has ended. An opener that
// runs on has started a browser in its own place, and counts as done after a while.
class LinkOpener {
public:
    using Done = std::function<void(bool opened)>;
    using Clock = std::chrono::steady_clock;

    explicit LinkOpener(std::vector<std::string> command = {"xdg-open"},
                        Clock::duration patience = std::chrono::seconds(3));
    ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    // `done` is called from `poll`, or at once when the opener cannot even start.
    void open(const std::string& link, Done done);
    // Call it on every step: it hears which openers have ended.
    void poll();

private:
    struct Opener {
        pid_t process;
        Clock::time_point started;
        Done done;
    };

    std::vector<std::string> command_;
    Clock::duration patience_;
    std::vector<Opener> running_;
};

}  // namespace tide7
