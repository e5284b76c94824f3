// tide7-bench CASE [NUMBER]... [--size WxH] [--resize WxH]: measures one thing and prints name=value lines.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <span>

#include "bench/Bench.h"
#include "hosts/desktop/LaunchOptions.h"

namespace {

using namespace tide7::bench;

struct Case {
    const char* name;
    // The names of the numbers it takes, for the usage text. Their count is also what main()
    // checks, so a case can index its arguments without a check of its own.
    std::vector<const char*> arguments;
    bool (*run)(Arguments);
    // How many of the size options it takes: `--size`, then `--resize`.
    int sizeOptions = 0;
};

const Case kCases[] = {
    {"sprites", {"N", "SIZE"}, sprites},
    {"battle", {}, battle, 2},
    {"start", {}, start, 1},
    {"soak", {}, soak},
    {"economy", {}, economy},
    {"saving", {}, saving},
};

// Returns the exit status for a wrong command line, 2, which tells it from a case that ran and
// failed, 1.
int usage(const char* problem, const char* subject) {
    std::fprintf(stderr, "tide7-bench: %s%s\nusage:\n", problem, subject);
    for (const Case& entry : kCases) {
        std::fprintf(stderr, "  tide7-bench %s", entry.name);
        for (const char* argument : entry.arguments) std::fprintf(stderr, " %s", argument);
        if (entry.sizeOptions > 0) std::fputs(" [--size WxH]", stderr);
        if (entry.sizeOptions > 1) std::fputs(" [--resize WxH]", stderr);
        std::fputc('\n', stderr);
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage("which case?", "");
    // The string_view makes this compare the text and not the pointers.
    const Case* chosen = std::ranges::find(kCases, std::string_view(argv[1]), &Case::name);
    if (chosen == std::end(kCases)) return usage("unknown case ", argv[1]);

    struct SizeOption {
        std::string_view name;
        tide7::Size* size;
    };
    // The order matters: a case that takes one size option gets the first of these, and one that
    // takes none gets an empty span.
    const SizeOption allSizes[] = {{"--size", &screenSize()}, {"--resize", &resizedScreen()}};
    const std::span sizes = std::span(allSizes).first(chosen->sizeOptions);
    std::vector<const char*> words(argv + 2, argv + argc);
    // Takes name and value pairs off the end until one is not an option of this case, so sizes
    // must follow the numbers. In "battle --size 800x600 --resize 640x480", the resize goes first,
    // then the size. What remains must be numbers.
    while (words.size() >= 2) {
        const auto option = std::ranges::find(sizes, std::string_view(words[words.size() - 2]), &SizeOption::name);
        if (option == sizes.end()) break;
        if (!tide7::readSize(words.back(), *option->size)) {
            return usage("not a size from 100x100 to 8192x8192: ", words.back());
        }
        words.resize(words.size() - 2);
    }
    std::vector<int> numbers;
    for (const std::string_view word : words) {
        int& number = numbers.emplace_back();
        const char* end = word.data() + word.size();
        // "12x" stops at the x, short of the end. A number too large for an int leaves the 0 that
        // emplace_back put there, and so does an empty word; both fail the second test.
        if (std::from_chars(word.data(), end, number).ptr != end || number <= 0) {
            return usage("not a whole number above 0: ", word.data());
        }
    }
    if (numbers.size() != chosen->arguments.size()) return usage("wrong number of arguments for ", chosen->name);
    return chosen->run(numbers) ? 0 : 1;
}
