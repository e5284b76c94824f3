#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Touch.h"
#include "hosts/desktop/LaunchOptions.h"
#include "tests/driver/SceneSearch.h"

namespace tide7 {

class HostedGame;
class OffscreenContext;
class SaveFolder;

struct DriverOptions : LaunchOptions {
    std::uint64_t seed = 1;
    // Without one, the game's clock starts at the present.
    std::optional<std::int64_t> time;
    // Saved before the launch.
    std::vector<std::pair<int, std::string>> rows;
    // Whether the game has a renderer. Even with one, steps draw nothing.
    bool draw = true;
    // The edition whose pets fire skills and have their second screen. None is shipped.
    bool petSkills = false;
    // Whether host calls, requests, sounds and answers are printed.
    bool print = true;

    void declare(CommandLine& commandLine);
};

// Plays the real game without a window, as fast as it goes. There can be one in the life of a process.
// docs/testing.md describes the lines of a script.
class Driver {
public:
    // Why a line did not hold; nothing when it did.
    using Failure = std::optional<std::string>;

    // The save, the rows and the host are in place, and the game is not launched yet. Null, with the reason in
    // the log, when they cannot be had.
    static std::unique_ptr<Driver> prepare(DriverOptions options);
    // `prepare`, then `start`.
    static std::unique_ptr<Driver> launch(DriverOptions options);
    // Pauses and ends the game, as closing its window does.
    ~Driver();

    // Launches the game and runs the step that shows its first scene.
    bool start();

    [[nodiscard]] Failure runLine(std::string_view line);
    // Stops at the first line that fails, and answers "NUMBER: LINE: why".
    [[nodiscard]] Failure run(std::string_view script);

    void step(int count = 1);
    void wait(double seconds);
    // Null when no such node showed in time.
    Node* until(std::string_view name, double seconds = kPatience);
    // Each event of a touch takes a step.
    void touch(TouchPhase phase, Point location);
    void tap(Point location);
    void tap(const Node* node) { tap(centerOf(node)); }
    // A press and its release in one step, as a quick click or a touchpad's tap may come.
    void click(Point location);
    void click(const Node* node) { click(centerOf(node)); }
    void back();
    void type(std::string text);
    void setInBackground(bool inBackground);
    std::string call(const std::string& name, const std::string& argument = "");
    std::optional<std::string> row(int id) const;
    bool shot(const std::string& path);
    // Fails when a balance falls below zero.
    Failure monkey(double seconds);
    // The monkey makes for the main menu, and from there for any other screen. Fails when it is stuck.
    Failure escape();

    bool hostWasCalled(std::string_view name, std::optional<std::string_view> argument = std::nullopt) const;
    // Each as "KIND NAME".
    const std::vector<std::string>& missing() const { return missing_; }
    // Hears every line that is or would be printed.
    void setListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

private:
    friend class Monkey;
    friend class ScriptLine;

    static constexpr double kPatience = 10;

    explicit Driver(DriverOptions options);

    bool setUp();
    void listen();
    void print(std::string line);
    void removeTemporarySave();
    [[noreturn]] void kill();

    DriverOptions options_;
    std::string temporarySave_;
    std::unique_ptr<SaveFolder> saveFolder_;
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<HostedGame> game_;
    std::function<void(const std::string&)> listener_;
    // Each distinct call once, so that a long run does not grow.
    std::set<std::pair<std::string, std::string>> hostCalls_;
    std::vector<std::string> missing_;
    std::optional<Point> finger_;
    std::set<std::string> screensSeen_;
    bool monkeyPlays_ = false;
};

}  // namespace tide7
