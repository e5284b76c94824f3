#include <GLES2/gl2.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "bench/Bench.h"
#include "engine/scene/Director.h"
#include "tests/driver/Driver.h"

namespace tide7::bench {
namespace {

// By the kernel's count, which takes in the loading of libraries. It is exact to a clock tick.
double millisecondsSinceProcessStart() {
    constexpr int kFieldsBetweenNameAndStart = 19;
    std::string status;
    std::getline(std::ifstream("/proc/self/stat"), status);
    std::istringstream fields(status.substr(status.rfind(')') + 1));
    std::string skipped;
    for (int i = 0; i < kFieldsBetweenNameAndStart; ++i) fields >> skipped;
    double startTicks = 0;
    fields >> startTicks;

    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return 1000 * (now.tv_sec + now.tv_nsec / 1e9 - startTicks / sysconf(_SC_CLK_TCK));
}

}  // namespace

// A first launch, with every frame drawn, up to and including the main menu's first.
bool start(Arguments /*arguments*/) {
    constexpr int kMostFrames = 600;
    DriverOptions options;
    options.print = false;
    options.size = screenSize();
    const auto driver = Driver::launch(options);

    for (int frame = 0; driver && frame < kMostFrames; ++frame) {
        Director::instance()->drawFrame();
        glFinish();
        if (findNode("MainMenuLayer")) {
            report("start_ms", millisecondsSinceProcessStart());
            return true;
        }
        driver->step();
    }
    std::fputs("tide7-bench: the main menu did not appear\n", stderr);
    return false;
}

}  // namespace tide7::bench
