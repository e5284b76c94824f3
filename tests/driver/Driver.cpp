/*
 * Runs the game in this process and stands in for its window, its player and its host. `setUp`
 * readies the save, the optional renderer, the seed and the clock before the game is made, and
 * `start` launches it. From then on input is posted to the `Director` and takes effect in the
 * steps that follow, so time passes only when a step is asked for. Host calls, requests, sounds
 * and missing things come back through listeners that end in `print`. The destructor takes this
 * down in an order that matters.
 */
#include "tests/driver/Driver.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Interface.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/Http.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/ui/Keyboard.h"
#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/HostedGame.h"
#include "hosts/desktop/SaveFolder.h"
#include "util/DBTools.h"
#include "util/Global.h"

namespace tide7 {
namespace {

namespace fs = std::filesystem;

// The set clock counts nanoseconds in 64 bits, which reach a little further.
constexpr std::int64_t kLatestTime = 9'000'000'000;

// Rounded rather than cut, because a quotient that comes out a hair below a whole number would
// otherwise lose a step.
int stepsIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Director::kStep));
}

// Drawn at the detail that a screen of this size shows.
std::unique_ptr<OffscreenContext> contextOf(Size size) {
    const PixelSize pixels{static_cast<int>(size.width), static_cast<int>(size.height)};
    TextureCache::instance()->fitDrawable(pixels);
    return OffscreenContext::create(pixels);
}

std::string joined(const std::string& head, const std::string& tail) {
    return tail.empty() ? head : head + " " + tail;
}

}  // namespace

// The handlers keep `this`, so the options must stay where they are until the command line has
// been parsed. Each handler answers whether its text was acceptable.
void DriverOptions::declare(CommandLine& commandLine) {
    LaunchOptions::declare(commandLine);
    commandLine.option("--seed", "N", "The seed of the game and of the monkey (1)", [this](const std::string& text) {
        const auto number = parseNumber<std::uint64_t>(text);
        seed = number.value_or(seed);
        return number.has_value();
    });
    commandLine.option("--time", "EPOCH_SECONDS", "The clock at the launch (now)", [this](const std::string& text) {
        time = parseNumber<std::int64_t>(text);
        // Unreadable text leaves `time` empty, and an empty optional compares as less than any
        // number, so the first test refuses it as well.
        return time >= 0 && time <= kLatestTime;
    });
    commandLine.pairOption("--row", "ID=TEXT", "A row to save before the launch",
                           [this](const std::string& key, const std::string& text) {
                               const auto id = parseNumber<int>(key);
                               if (id) rows.emplace_back(*id, text);
                               return id.has_value();
                           });
    commandLine.flag("--no-draw", "Run the game without a renderer", [this] { draw = false; });
    commandLine.flag("--pet-skills", "Play the edition whose pets fire skills", [this] { petSkills = true; });
}

Driver::Driver(DriverOptions options) : options_(std::move(options)) {}

// The constructor is private, which rules out `make_unique`. When `setUp` fails, the half-made
// driver is destroyed here, and its destructor removes a temporary save that was already made.
std::unique_ptr<Driver> Driver::prepare(DriverOptions options) {
    std::unique_ptr<Driver> driver(new Driver(std::move(options)));
    return driver->setUp() ? std::move(driver) : nullptr;
}

std::unique_ptr<Driver> Driver::launch(DriverOptions options) {
    auto driver = prepare(std::move(options));
    return driver && driver->start() ? std::move(driver) : nullptr;
}

// The game goes first, while its listeners and its save still exist, so what it does on closing is
// still heard and stored. The listeners cleared next hold `this` and must not outlive it.
Driver::~Driver() {
    game_.reset();
    setMissingListener(nullptr);
    audio::setListener(nullptr);
    http::setListener(nullptr);
    removeTemporarySave();
}

bool Driver::setUp() {
    if (options_.saveDir.empty()) {
        std::error_code error;
        // `mkdtemp` replaces the six X's in place, so `pattern` holds the real path afterwards.
        std::string pattern = fs::temp_directory_path(error) / "tide7-save-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            logError("The temporary save folder %s cannot be made.", pattern.c_str());
            return false;
        }
        // Only a folder made here is remembered in `temporarySave_`. One that the caller named is
        // thus never deleted.
        options_.saveDir = temporarySave_ = pattern;
    }
    saveFolder_ = SaveFolder::claim(options_.saveDir);
    if (!saveFolder_ || (options_.draw && !(context_ = contextOf(options_.size)))) return false;

    // Seed and clock are set before the game is built, so that whatever it draws or reads
    // meanwhile is the same in every run with the same options.
    rng::seed(options_.seed);
    wallclock::set(options_.time.value_or(wallclock::seconds()));
    options_.edition.language = options_.edition.language.value_or(Language::English);
    game_ = std::make_unique<HostedGame>(options_);
    listen();
    for (const auto& [id, text] : options_.rows) DBTools::saveToDB(static_cast<DB_ID>(id), text);
    return true;
}

void Driver::listen() {
    game_->answers().setListener([this](const std::string& name, const std::string& argument) {
        hostCalls_.emplace(name, argument);
        print(joined("host " + name, argument));
    });
    // Not through `game_`, which is already null when the closing game makes its last calls.
    Interface::setHost([this, &answers = game_->answers()](const std::string& name, const std::string& argument) {
        // A monkey that could quit would end most runs early.
        return monkeyPlays_ && name == "exitGame" ? "" : answers.answer(name, argument);
    });
    http::awaitRepliesFrom(game_->answers().servicesUrl());
    http::setListener([this](const http::Request& request) { print(joined("http " + request.url, request.body)); });
    audio::setListener([this](const std::string& path) { print("sound " + path); });
    // `emplace_back` returns the stored string, so the thing is recorded and printed in one go.
    setMissingListener([this](const std::string& what) { print("missing " + missing_.emplace_back(what)); });
}

bool Driver::start() {
    if (!game_->launch()) return false;
    // Set between the launch and the first step, so that the step already runs with it.
    if (options_.petSkills) global().useNewPetLayer = true;
    step();
    return true;
}

void Driver::step(int count) {
    for (int i = 0; i < count; ++i) Director::instance()->step(Director::Draw::No);
}

void Driver::wait(double seconds) {
    step(stepsIn(seconds));
}

Node* Driver::until(std::string_view name, double seconds) {
    // Looks before each step, so a node that is already there costs no time, and zero seconds only
    // look. The search after the loop catches a node that the last step brought.
    for (int left = stepsIn(seconds); left > 0 && !findNode(name); --left) step();
    return findNode(name);
}

void Driver::touch(TouchPhase phase, Point location) {
    const bool isDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    // Remembers where the finger is while it is down; any other phase forgets it. In the
    // background the touch is not passed on, but the step is still taken.
    finger_ = isDown ? std::optional(location) : std::nullopt;
    if (!game_->isInBackground()) Director::instance()->postTouch(phase, 0, location);
    step();
}

void Driver::tap(Point location) {
    touch(TouchPhase::Began, location);
    touch(TouchPhase::Ended, location);
}

void Driver::click(Point location) {
    if (!game_->isInBackground()) {
        Director::instance()->postTouch(TouchPhase::Began, 0, location);
        Director::instance()->postTouch(TouchPhase::Ended, 0, location);
    }
    step();
}

void Driver::back() {
    if (!game_->isInBackground()) Director::instance()->postBackKey();
    step();
}

// Splits the text where UTF-8 characters begin: bytes of the form 10xxxxxx continue the one
// before. For "鱼a", `end` moves from 1 to 3 and the first key is all three bytes, then `start` is
// 3 and the second key is "a". The keys wait in the queue and are handled in the one step below.
void Driver::type(std::string text) {
    // A character at a time, as keys give it: a field's rules are checked for each insertion.
    for (std::size_t start = 0, end = 1; start < text.size(); start = end++) {
        while (end < text.size() && (text[end] & 0xC0) == 0x80) ++end;
        Director::instance()->postInput(
            [key = text.substr(start, end - start)] { Keyboard::instance()->insertText(key); });
    }
    step();
}

void Driver::setInBackground(bool inBackground) {
    game_->setInBackground(inBackground);
}

std::string Driver::call(const std::string& name, const std::string& argument) {
    return Interface::instance()->callbackPlatformFunction(name, argument);
}

std::optional<std::string> Driver::row(int id) const {
    // Tells a row that was never saved from one saved as an empty text. The length is given
    // because the text starts with a zero byte, at which a plain C string would end.
    const std::string absent("\0absent", 7);
    const std::string text = DBTools::readFromDB(static_cast<DB_ID>(id), absent);
    return text == absent ? std::nullopt : std::optional(text);
}

bool Driver::shot(const std::string& path) {
    // Without a renderer of its own the driver borrows one for this picture, and it has to live
    // until the frame is saved. The frame is drawn now, since steps draw nothing.
    const auto borrowed = context_ ? nullptr : contextOf(options_.size);
    Renderer* renderer = Director::instance()->renderer();
    if (!renderer) return false;
    Director::instance()->drawFrame();
    std::error_code error;
    return renderer->saveFrame(fs::absolute(path, error).string());
}

bool Driver::hostWasCalled(std::string_view name, std::optional<std::string_view> argument) const {
    return std::ranges::any_of(
        hostCalls_, [&](const auto& call) { return call.first == name && (!argument || call.second == *argument); });
}

void Driver::print(std::string line) {
    // Keeps every event on one line. The search resumes at the inserted backslash, which is no
    // line break, so the loop moves on. The listener hears the line even when printing is off.
    for (std::size_t at = 0; (at = line.find('\n', at)) != line.npos;) line.replace(at, 1, "\\n");
    if (listener_) listener_(line);
    if (!options_.print) return;
    std::puts(line.c_str());
    std::fflush(stdout);
}

void Driver::removeTemporarySave() {
    std::error_code error;
    if (!temporarySave_.empty()) fs::remove_all(temporarySave_, error);
}

void Driver::kill() {
    // SIGKILL cannot be caught and runs no destructors, so the folder has to go first. `abort` is
    // there for `[[noreturn]]`, should `raise` ever come back.
    removeTemporarySave();
    std::raise(SIGKILL);
    std::abort();
}

}  // namespace tide7
