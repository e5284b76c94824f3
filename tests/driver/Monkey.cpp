/*
 * Plays the game at random and watches that no balance turns negative. `Driver::monkey` and
 * `Driver::escape` each make a `Monkey` for one call. It alternates between one move and a look at
 * the visible screens, and each look refreshes the view that the next decision rests on. The first
 * failure is kept and ends the run. Time is counted in the director's steps, and the dice are
 * seeded from the driver's seed, so a run can be repeated.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "Scene/TipScene/TipLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TextField.h"
#include "tests/driver/Driver.h"
#include "util/GameData.h"
#include "util/Global.h"

namespace tide7 {
namespace {

std::int64_t now() {
    return Director::instance()->stepCount();
}

std::int64_t after(double seconds) {
    return now() + std::llround(seconds / Director::kStep);
}

// What the player has in front of them.
struct View {
    // A dialog that is a `TipLayer` comes with its kind.
    std::set<std::string> screens;
    // The foremost dialog, if any.
    const Layer* dialog = nullptr;

    // Menus are layers too and would pass for screens, so they are skipped. The foremost dialog is
    // the one with the smallest touch priority, the number served first. A `TipLayer` of type 3 is
    // listed as "TipLayer:3", which makes each type a screen of its own.
    static View current() {
        View view;
        for (const Node* node : visibleNodes()) {
            const auto* layer = dynamic_cast<const Layer*>(node);
            if (!layer || dynamic_cast<const Menu*>(node)) continue;
            const auto* tip = dynamic_cast<const TipLayer*>(node);
            const std::string name = tip ? format("TipLayer:%d", tip->getType()) : node->className();
            view.screens.insert(name);
            const bool isDialog = dynamic_cast<const DialogLayer*>(node) || name == "HostDialog";
            if (isDialog && (!view.dialog || layer->touchPriority() < view.dialog->touchPriority()))
                view.dialog = layer;
        }
        return view;
    }

    // Other screens may be visible as well; what it rules out is a dialog.
    bool showsOnly(const std::string& screen) const { return !dialog && screens.contains(screen); }

    std::string describe() const {
        std::string text;
        for (const std::string& name : screens) text += (text.empty() ? "" : ", ") + name;
        return text;
    }
};

Driver::Failure negativeBalance() {
    const GameData& user = player();
    const std::pair<const char*, std::int64_t> balances[] = {
        {"coins", user.goldCount},         {"diamonds", user.diamondCount}, {"starfish", user.starCount},
        {"seahorses", user.seaHorseCount}, {"conches", user.conch},         {"bait", user.baitCount},
        {"clocks", user.clockCount},       {"experience", user.experience}};
    for (const auto& [name, amount] : balances) {
        if (amount < 0) return "the player has " + std::to_string(amount) + " " + name;
    }
    return std::nullopt;
}

}  // namespace

// A player without a plan. It has dice of its own, so that its choices do not disturb the game's.
class Monkey {
public:
    // The step count is mixed in so that a second monkey later in the same run does not repeat the
    // first one's moves.
    explicit Monkey(Driver& driver) : driver_(driver), dice_(driver.options_.seed + now()) {
        driver_.setInBackground(false);
        // While this is set, the host leaves the game's request to quit unanswered. The destructor
        // clears it again.
        driver_.monkeyPlays_ = true;
        look();
    }
    ~Monkey() { driver_.monkeyPlays_ = false; }

    Driver::Failure play(double seconds) {
        for (const std::int64_t end = after(seconds); canGoOn(end);) {
            if (view_.showsOnly("TopLayer") && wantsToFish()) {
                fish();
            } else {
                fidget();
            }
            look();
        }
        return failure_;
    }

    Driver::Failure findWayOut() {
        // Reaches the main menu and then leaves it, since a menu that leads nowhere counts as
        // stuck too. If the first half fails, its message stays and the second half makes no move.
        hurryUntil([this] { return view_.showsOnly("MainMenuLayer"); });
        hurryUntil([this] { return !view_.screens.contains("MainMenuLayer"); });
        return failure_;
    }

private:
    static constexpr int kLongestRest = 40;
    static constexpr int kLongestDrag = 30;
    static constexpr int kLongestBurst = 90;
    // Enough for the tutorial, which cannot be left but by playing it.
    static constexpr double kSecondsToGetOut = 900;

    // From 0 to `limit` - 1. The limit must not be zero, as it divides.
    int below(std::size_t limit) { return static_cast<int>(dice_() % limit); }

    Point anywhere() {
        const Size screen = Director::instance()->windowSize();
        return {below(static_cast<int>(screen.width)), below(static_cast<int>(screen.height))};
    }

    bool canGoOn(std::int64_t end) const { return !failure_ && now() < end && !Director::instance()->hasEnded(); }

    void look() {
        view_ = View::current();
        for (const std::string& name : view_.screens) {
            // The set belongs to the driver, so a screen is announced once in the driver's life,
            // not once for each monkey.
            if (driver_.screensSeen_.insert(name).second) driver_.print("seen " + name);
        }
        if (!failure_) failure_ = negativeBalance();
    }

    void hurryUntil(const std::function<bool()>& arrived) {
        for (const std::int64_t end = after(kSecondsToGetOut); !arrived() && canGoOn(end); look()) {
            if (below(3) == 0) {
                goBack();
                driver_.step(below(kLongestRest));
            } else {
                fidget();
            }
        }
        // Also reached when the game has ended on the way, which counts as not getting out.
        if (!failure_ && !arrived()) failure_ = "there is no way out of " + view_.describe();
    }

    // Buttons alone would end every battle within seconds, before a wave, a task or a match has run its course.
    bool wantsToFish() {
        // A new spell is drawn only when the last one is over, and then one time in four. One
        // spell in twelve is long, up to 199 seconds instead of 11; in a world fight it is every
        // second one.
        if (now() >= fishingUntil_ && below(4) == 0) {
            const bool atLength = below(global().worldFight ? 2 : 12) == 0;
            fishingUntil_ = after(below(atLength ? 200 : 12));
        }
        return now() < fishingUntil_;
    }

    void fish() {
        // Clear of the buttons along the edges.
        const Size screen = Director::instance()->windowSize();
        // Half of any point plus a quarter of the screen lies in the middle half: on a width of
        // 960, from 240 to just under 720.
        const Point aim = anywhere() * 0.5f + Point(screen.width, screen.height) * 0.25f;
        driver_.touch(TouchPhase::Began, aim);
        driver_.step(below(kLongestBurst));
        driver_.touch(TouchPhase::Ended, aim);
    }

    void fidget() {
        constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {{62, &Monkey::pressButton},
                                                                       {22, &Monkey::tapWater},
                                                                       {10, &Monkey::drag},
                                                                       {4, &Monkey::goBack},
                                                                       {2, &Monkey::leaveAndReturn}};
        // Typing comes in addition to the move below. A field that already has text is retyped one
        // time in eight, so that its contents usually last long enough to be submitted.
        if (const TextField* field = Keyboard::instance()->field(); field && (field->text().empty() || below(8) == 0))
            type();
        // The roll walks down the shares: 70 less 62 leaves 8, and 8 less 22 is negative, so water
        // is tapped. The shares add up to 100; with less, some rolls would make no move.
        int roll = below(100);
        for (const auto& [percentage, move] : kPercentages) {
            if ((roll -= percentage) >= 0) continue;
            (this->*move)();
            break;
        }
        // Every so often no rest at all: double taps find the most.
        if (below(4) > 0) driver_.step(below(kLongestRest));
    }

    // Mostly a button that no dialog covers, and of two the one that has been pressed less.
    void pressButton() {
        std::vector<Node*> buttons = pressableButtons();
        if (const Layer* dialog = View::current().dialog; dialog && below(6) > 0) {
            // A menu with a larger number than the dialog is served after it, so its buttons lie
            // beneath. One time in six they stay in the choice, to try that such presses are
            // harmless. The cast relies on each button being the child of a menu.
            std::erase_if(buttons, [dialog](const Node* button) {
                return static_cast<const Menu*>(button->parent())->touchPriority() > dialog->touchPriority();
            });
        }
        if (buttons.empty()) return tapWater();
        const Node* one = buttons[below(buttons.size())];
        const Node* other = buttons[below(buttons.size())];
        const Node* button = presses(one) <= presses(other) ? one : other;
        // Counted before the tap, which may close the screen and destroy the button.
        ++presses(button);
        driver_.tap(button);
    }

    // Keyed by names and tag instead of by address, so the count survives when a screen is built
    // anew. A button not met before starts at zero.
    int& presses(const Node* button) { return presses_[button->names() + std::to_string(button->tag())]; }

    void tapWater() { driver_.tap(anywhere()); }

    void drag() {
        const Point from = anywhere();
        const Point to = anywhere();
        const int moves = 1 + below(kLongestDrag);
        driver_.touch(TouchPhase::Began, from);
        // There is at least one move, so the division holds, and the last one lands exactly on
        // `to`, where the finger is lifted.
        for (int i = 1; i <= moves; ++i) driver_.touch(TouchPhase::Moved, from + (to - from) * i / moves);
        driver_.touch(TouchPhase::Ended, to);
    }

    // Needs a field with the keyboard, which `fidget` has checked. The number is padded to eight
    // digits after 139, so 42 becomes 13900000042. The last of the fixed texts mixes a format
    // sign, quotes and an ampersand with a line break.
    void type() {
        constexpr const char* kTexts[] = {"BLUEFIN", "HIGHTIDE", "小鱼", "%s'\"&\n"};
        Keyboard::instance()->field()->setText("");
        // A telephone number does for a nickname too, which gets the monkey into the world fight.
        driver_.type(below(3) == 0 ? kTexts[below(std::size(kTexts))] : format("139%08d", below(100'000'000)));
    }

    void goBack() { driver_.back(); }

    // Always ends in the foreground, for the driver drops touches while the game is in the
    // background.
    void leaveAndReturn() {
        driver_.setInBackground(true);
        driver_.step(below(kLongestRest));
        driver_.setInBackground(false);
    }

    Driver& driver_;
    std::mt19937_64 dice_;
    View view_;
    std::map<std::string, int> presses_;
    std::int64_t fishingUntil_ = 0;
    Driver::Failure failure_;
};

Driver::Failure Driver::monkey(double seconds) {
    return Monkey(*this).play(seconds);
}

Driver::Failure Driver::escape() {
    return Monkey(*this).findWayOut();
}

}  // namespace tide7
