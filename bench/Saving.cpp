/*
 * Plays a battle at a fixed level and times the steps that cost more than drawing: those that
 * commit to the store and those that send a request. After a warm-up, each step is timed alone and
 * sorted by what it turned out to do, judged by the log's size and the driver's printed lines.
 * Payments, gift codes and server time requests are then set off by hand, since fishing alone need
 * not cause them. The run fails if the battle saved too seldom for its figures to mean anything.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "Interface.h"
#include "bench/Angler.h"
#include "bench/Bench.h"
#include "engine/core/Files.h"
#include "util/ConnectUtil.h"
#include "util/GameTools.h"

namespace tide7::bench {
namespace {

constexpr int kPlayerLevel = 15;
constexpr int kWarmUpSeconds = 10;
// Twelve of the HUD's commits.
constexpr int kFishingSeconds = 60;
constexpr int kEachKind = 10;
constexpr double kFrameMs = 1000.0 / kStepsInASecond;

// The log that a commit appends to, and that grows with each one until it is folded in.
std::uintmax_t logSize() {
    // The overload with an error code does not throw. A log that is not there yet counts as 0, so
    // its first appearance still reads as a change of size.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(files::writableFolder() + "Tide7DB.sqlite3-wal", error);
    return error ? 0 : size;
}

double maximum(const std::vector<double>& samples) {
    return samples.empty() ? 0 : *std::ranges::max_element(samples);
}

}  // namespace

// The steps of a battle that write to the store or send a request, on a save in the temporary folder and with
// the services on loopback, where the driver waits for each reply.
bool saving(Arguments /*arguments*/) {
    const auto driver = launchAtLevel(kPlayerLevel, false);
    if (!driver) return false;
    bool requested = false;
    // Stays set once a step has printed a request, however many lines follow. The timing loop
    // clears it before each step.
    driver->setListener([&](const std::string& line) { requested = requested || line.starts_with("http "); });
    startPlainBattle();
    Angler angler(Angler::Pace::Tapping);
    for (int frame = 0; frame < kWarmUpSeconds * kStepsInASecond; ++frame) {
        angler.play();
        driver->step();
    }

    std::vector<double> commits;
    std::vector<double> requests;
    std::vector<double> others;
    for (int frame = 0; frame < kFishingSeconds * kStepsInASecond; ++frame) {
        angler.play();
        // Read outside the timed call, so that looking up the file adds nothing to the step. The
        // comparison afterwards is for any difference, so a log that shrinks counts too. A step
        // that both commits and requests goes to the commits.
        const std::uintmax_t logBefore = logSize();
        requested = false;
        const double ms = millisecondsOf([&] { driver->step(); });
        (logSize() != logBefore ? commits : requested ? requests : others).push_back(ms);
    }

    std::vector<double> payments;
    std::vector<double> codes;
    std::vector<double> serverTimes;
    for (int i = 0; i < kEachKind; ++i) {
        payments.push_back(millisecondsOf([&] {
            Interface::instance()->callbackPlatformFunction("payCallBack", R"({"payID": "1", "payType": "card"})");
            driver->step();
        }));
        codes.push_back(millisecondsOf([&] {
            // A different code each time, from bench0 to bench9.
            GameTools::sendCodeToServer("bench" + std::to_string(i));
            driver->step();
        }));
        serverTimes.push_back(millisecondsOf([&] {
            ConnectUtil::instance()->requestServerTime();
            driver->step();
        }));
        // Untimed, so that what one group leaves behind falls between the samples and not into the
        // next.
        driver->wait(1);
    }

    // 60 / 10 asks for at least 6 commits, half of the twelve expected. The layer must still be
    // there, or the battle ended early.
    if (commits.size() < kFishingSeconds / 10 || !GameTools::getTopLayer()) {
        std::fputs("tide7-bench: the battle did not save as it fished\n", stderr);
        return false;
    }
    report("commit_steps", static_cast<double>(commits.size()));
    report("commit_step_ms_max", maximum(commits));
    report("request_steps", static_cast<double>(requests.size()));
    report("request_step_ms_max", maximum(requests));
    report("other_step_ms_p99", percentile(others, 0.99));
    report("payment_step_ms_max", maximum(payments));
    report("gift_code_step_ms_max", maximum(codes));
    report("server_time_step_ms_max", maximum(serverTimes));
    double late = 0;
    // The other steps are left out here: their 99th percentile is reported instead.
    for (const auto* samples : {&commits, &requests, &payments, &codes, &serverTimes}) {
        late += static_cast<double>(std::ranges::count_if(*samples, [](double ms) { return ms > kFrameMs; }));
    }
    report("late_steps", late);
    return true;
}

}  // namespace tide7::bench
