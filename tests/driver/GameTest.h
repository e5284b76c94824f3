#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "hosts/desktop/CommandLine.h"
#include "tests/driver/Driver.h"

namespace tide7 {

// A test of the real game, on a fresh save and without a renderer. It fails if anything was missing.
//
//     launch("--lang zh --row 306=500");
//     ASSERT_TRUE(play("until MainMenuLayer 30"));
class GameTest : public testing::Test {
protected:
    // Monday 2 March 2026, at noon UTC.
    static constexpr std::int64_t kLaunchTime = 1772452800;

    // The save and the host are there, but the game is not launched. Takes the options of `tide7-drive`.
    void prepare(const std::string& arguments = "") {
        setenv("TZ", "UTC", 1);
        tzset();
        DriverOptions options;
        options.time = kLaunchTime;
        options.draw = drawing;
        options.print = false;
        CommandLine commandLine("GameTest", "");
        options.declare(commandLine);
        if (!commandLine.parseText(arguments)) driver = Driver::prepare(options);
        // Nothing that follows in the test could run.
        if (!driver) std::exit(EXIT_FAILURE);
        driver->setListener([this](const std::string& line) { transcript.push_back(line); });
    }

    void launch(const std::string& arguments = "") {
        prepare(arguments);
        ASSERT_TRUE(driver->start());
    }

    // Launches for a player who is past the tutorial, and waits for the main menu.
    void launchToMenu(const std::string& arguments = "") {
        launch("--row 1301=1 " + arguments);
        ASSERT_TRUE(play("until MainMenuLayer 30"));
    }

    // Runs lines of a script.
    [[nodiscard]] testing::AssertionResult play(std::string_view script) {
        const Driver::Failure failure = driver->run(script);
        return failure ? testing::AssertionFailure() << "line " << *failure : testing::AssertionSuccess();
    }

    void TearDown() override {
        if (driver) {
            EXPECT_THAT(driver->missing(), testing::IsEmpty());
        }
    }

    // Set it before the launch when the game needs a renderer.
    bool drawing = false;
    // What `tide7-drive` would have printed.
    std::vector<std::string> transcript;
    std::unique_ptr<Driver> driver;
};

}  // namespace tide7
