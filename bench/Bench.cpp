/*
 * Holds what the cases share: the two screen sizes, returned by reference so that a caller can set
 * them, and the means to time, summarise and print.
 */
#include "bench/Bench.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace tide7::bench {

Size& screenSize() {
    static Size size{960, 640};
    return size;
}

Size& resizedScreen() {
    static Size size;
    return size;
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double residentMegabytes() {
    double mappedPages = 0;
    double residentPages = 0;
    // The file counts in pages. If it cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    const auto nth = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, nth);
    return *nth;
}

void report(std::string_view name, double value) {
    std::printf("%.*s=%.*f\n", static_cast<int>(name.size()), name.data(), value == std::floor(value) ? 0 : 3, value);
}

}  // namespace tide7::bench
