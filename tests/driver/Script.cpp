/*
 * Runs test scripts one line at a time. A line is trimmed and its command looked up in a table,
 * whose entry names the method that takes the arguments and drives the game through the Driver. A
 * method answers with nothing when the command held, or else with the reason for the failure. A
 * whole script stops at its first failing line and puts the line's number and text before the
 * reason.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Keyboard.h"
#include "hosts/desktop/CommandLine.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Fishing.h"

namespace tide7 {
namespace {

// The upper bound in seconds for the waits that a script may ask for; a larger number gets the
// usage text.
constexpr double kLongestWait = 1e7;

std::string_view trimmed(std::string_view text) {
    constexpr const char* kBlanks = " \t\r";
    // For a text of blanks only, the search gives npos, which min() cuts to the size, so that
    // everything is removed. Below, npos + 1 then wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

// One line of a script. Each command takes its arguments off the front of what is left.
class ScriptLine {
public:
    using Failure = Driver::Failure;

    // Only a view of the text is kept, so the caller's text must outlive this object.
    ScriptLine(Driver& driver, std::string_view text) : driver_(driver), rest_(trimmed(text)) {}

    Failure run() {
        struct Command {
            std::string_view name;
            std::string_view arguments;
            Failure (ScriptLine::*run)();
        };
        static constexpr Command kCommands[] = {
            {"wait", "SECONDS", &ScriptLine::wait},
            {"until", "NAME [SECONDS]", &ScriptLine::until},
            {"tap", "NAME, or tap X Y", &ScriptLine::tap},
            {"click", "NAME, or click X Y", &ScriptLine::click},
            {"down", "X Y", &ScriptLine::down},
            {"move", "X Y", &ScriptLine::move},
            {"up", "", &ScriptLine::up},
            {"back", "", &ScriptLine::back},
            {"type", "TEXT", &ScriptLine::type},
            {"pause", "", &ScriptLine::pause},
            {"resume", "", &ScriptLine::resume},
            {"call", "NAME [ARGUMENT]", &ScriptLine::call},
            {"row", "ID", &ScriptLine::row},
            {"expect row", "ID TEXT", &ScriptLine::expectRow},
            {"expect text", "TEXT", &ScriptLine::expectText},
            {"expect host", "NAME [ARGUMENT]", &ScriptLine::expectHost},
            {"tree", "", &ScriptLine::tree},
            {"shot", "FILE.png", &ScriptLine::shot},
            {"monkey", "SECONDS", &ScriptLine::monkey},
            {"escape", "", &ScriptLine::escape},
            {"fish", "SECONDS LINE", &ScriptLine::fish},
            {"kill", "", &ScriptLine::kill},
        };
        // Blank lines and comments count as held, so they never stop a script.
        if (rest_.empty() || rest_[0] == '#') return kHeld;
        std::string name = word();
        // The expect commands have names of two words: "expect row 5 abc" looks up "expect row"
        // and leaves "5 abc". A lone "expect" becomes "expect " and matches no entry.
        if (name == "expect") name += " " + word();
        const Command* command = std::ranges::find(kCommands, name, &Command::name);
        if (command == std::end(kCommands)) return "there is no command '" + name + "'";
        // Set before the command runs, because the methods return it for arguments they cannot
        // read. Trimming drops the blank that an empty argument list leaves at the end.
        usage_ = trimmed("the form is: " + name + " " + std::string(command->arguments));
        const bool needsArguments = !command->arguments.empty();
        // The two sides are equal in both wrong cases: "wait" needs arguments and has none (true,
        // true), while "up 3" needs none and has some (false, false).
        return needsArguments == rest_.empty() ? usage_ : (this->*command->run)();
    }

private:
    static constexpr std::nullopt_t kHeld = std::nullopt;

    // The reason is built by the caller even when the check held, so building it must not depend
    // on the failure.
    static Failure unless(bool held, std::string why) { return held ? kHeld : Failure(std::move(why)); }

    // Takes the first word and trims what follows, so rest_ keeps starting at an argument. With
    // nothing left it gives an empty string.
    std::string word() {
        const std::string_view first = rest_.substr(0, rest_.find_first_of(" \t"));
        rest_ = trimmed(rest_.substr(first.size()));
        return std::string(first);
    }

    // These two take all that is left.
    std::optional<double> seconds() const {
        const auto number = parseNumber<double>(rest_);
        // An empty optional compares as less than any number, so an unreadable number fails the
        // first test just as a negative one does.
        return number >= 0 && number <= kLongestWait ? number : std::nullopt;
    }
    std::optional<Point> point() {
        // The x must be read in a statement of its own, since word() shortens rest_ to what the y
        // is read from.
        const auto x = parseNumber<float>(word());
        const auto y = parseNumber<float>(rest_);
        return x && y ? std::optional(Point(*x, *y)) : std::nullopt;
    }

    Failure wait() {
        if (!seconds()) return usage_;
        driver_.wait(*seconds());
        return kHeld;
    }

    Failure monkey() { return seconds() ? driver_.monkey(*seconds()) : usage_; }
    Failure escape() { return driver_.escape(); }

    Failure until() {
        const std::string name = word();
        // Without a number the driver's own patience applies; a number that is present but
        // unusable gives the usage text instead.
        const auto patience = rest_.empty() ? Driver::kPatience : seconds();
        if (!patience) return usage_;
        return unless(driver_.until(name, *patience), format("no visible %s after %g s", name.c_str(), *patience));
    }

    Failure fish() {
        const auto patience = parseNumber<double>(word());
        // Written as a negated range, so that a missing number is refused along with one out of
        // range.
        if (!(patience >= 0 && patience <= kLongestWait) || rest_.empty()) return usage_;
        Failure why = "a dialog stayed open";
        // The rest of the line is a command in its own right, run anew each time the condition is
        // asked; in "fish 60 expect text Sold" that is "expect text Sold". The fishing ends once
        // it holds. The reason kept is that of the latest try, or the one about the dialog if
        // there was no try.
        fishUntil(driver_, *patience, [&] { return !(why = driver_.runLine(rest_)); });
        return why;
    }

    // A press and a release at a node's centre or at a point, in a step each or in one.
    Failure press(void (Driver::*pressAt)(Point)) {
        // A blank tells the two forms apart: "tap 10 20" is a point and "tap Shop" a name. A name
        // with a blank in it would therefore be read as a point.
        if (rest_.find_first_of(" \t") == rest_.npos) {
            const Node* node = findNode(rest_);
            if (node) (driver_.*pressAt)(centerOf(node));
            return unless(node, "no visible " + std::string(rest_));
        }
        const auto location = point();
        if (location) (driver_.*pressAt)(*location);
        return unless(location.has_value(), usage_);
    }
    Failure tap() { return press(&Driver::tap); }
    Failure click() { return press(&Driver::click); }

    Failure touch(TouchPhase phase, std::optional<Point> location) {
        const bool isDown = driver_.finger_.has_value();
        // Equal means out of order: a beginning while a touch is down, or a move or end while none
        // is. This comes before the check of the location, so "up" without a touch reports the
        // missing touch and not its usage.
        if (isDown == (phase == TouchPhase::Began)) return isDown ? "a touch is already down" : "no touch is down";
        if (location) driver_.touch(phase, *location);
        return unless(location.has_value(), usage_);
    }
    Failure down() { return touch(TouchPhase::Began, point()); }
    Failure move() { return touch(TouchPhase::Moved, point()); }
    // The release happens where the finger last was, so a script gives no point for it.
    Failure up() { return touch(TouchPhase::Ended, driver_.finger_); }

    Failure back() {
        driver_.back();
        return kHeld;
    }

    Failure type() {
        if (!Keyboard::instance()->field()) return "no text field has the keyboard";
        driver_.type(std::string(rest_));
        return kHeld;
    }

    Failure pause() {
        driver_.setInBackground(true);
        return kHeld;
    }

    Failure resume() {
        driver_.setInBackground(false);
        return kHeld;
    }

    Failure call() {
        const std::string name = word();
        driver_.print("answer " + driver_.call(name, std::string(rest_)));
        return kHeld;
    }

    Failure row() {
        const auto id = parseNumber<int>(rest_);
        if (!id) return usage_;
        const auto text = driver_.row(*id);
        // An absent row is no failure here, unlike in "expect row": only the number is printed.
        driver_.print("row " + std::to_string(*id) + (text ? " " + *text : ""));
        return kHeld;
    }

    Failure expectRow() {
        const auto id = parseNumber<int>(word());
        if (!id) return usage_;
        const auto text = driver_.row(*id);
        if (!text) return "the row is absent";
        // A stored JSON text may end in a line feed, which a script cannot hold.
        return unless(*text == rest_ || *text == std::string(rest_) + "\n", "the row holds '" + *text + "'");
    }

    Failure expectText() { return unless(showsText(rest_), "no visible label shows that"); }

    Failure expectHost() {
        const std::string name = word();
        const bool called = rest_.empty() ? driver_.hostWasCalled(name) : driver_.hostWasCalled(name, rest_);
        return unless(called, "the host has had no such call");
    }

    Failure tree() {
        for (std::string& line : describeTree()) driver_.print(std::move(line));
        return kHeld;
    }

    Failure shot() { return unless(driver_.shot(std::string(rest_)), "the picture cannot be saved"); }
    Failure kill() { driver_.kill(); }

    Driver& driver_;
    // What the command has not yet taken, with no blanks at either end: the constructor and word()
    // both trim it.
    std::string_view rest_;
    std::string usage_;
};

Driver::Failure Driver::runLine(std::string_view line) {
    return ScriptLine(*this, line).run();
}

Driver::Failure Driver::run(std::string_view script) {
    for (int number = 1; !script.empty(); ++number) {
        const std::string_view line = script.substr(0, script.find('\n'));
        // The extra 1 takes the line feed along. The last line may have none, and min() then keeps
        // the removal within the script.
        script.remove_prefix(std::min(line.size() + 1, script.size()));
        if (const Failure why = runLine(line)) {
            return std::to_string(number) + ": " + std::string(trimmed(line)) + ": " + *why;
        }
    }
    return std::nullopt;
}

}  // namespace tide7
