#include "hosts/desktop/LinkOpener.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace tide7 {
namespace {

using namespace std::chrono_literals;

// What an opener made of COMMAND says of a link, polled as the game's steps would.
std::optional<bool> outcome(std::vector<std::string> command, LinkOpener::Clock::duration patience = 10s) {
    LinkOpener opener(std::move(command), patience);
    std::optional<bool> said;
    opener.open("https://bay.test/top", [&](bool opened) { said = opened; });
    for (const auto deadline = LinkOpener::Clock::now() + 10s; !said && LinkOpener::Clock::now() < deadline;) {
        opener.poll();
        std::this_thread::sleep_for(10ms);
    }
    return said;
}

TEST(LinkOpenerTest, SaysWhatTheDesktopsOpenerDid) {
    EXPECT_EQ(outcome({"true"}), true);
    // As the desktop's opener ends when it knows no browser: "no method available".
    EXPECT_EQ(outcome({"sh", "-c", "exit 3", "opener"}), false);
    EXPECT_EQ(outcome({"no-such-opener-anywhere"}), false);
    // One that stays is the browser itself, in the opener's place.
    EXPECT_EQ(outcome({"sh", "-c", "sleep 1", "opener"}, 100ms), true);
}

TEST(LinkOpenerTest, HandsTheLinkOverAsOneWord) {
    EXPECT_EQ(outcome({"sh", "-c", R"(test "$1" = "https://bay.test/top")", "opener"}), true);
}

}  // namespace
}  // namespace tide7
