// tide7-bench CASE [NUMBER]...: measures one thing and prints name=value lines.
#include <algorithm>
#include <charconv>
#include <cstdio>

#include "bench/Bench.h"

namespace {

using namespace tide7::bench;

struct Case {
    const char* name;
    std::vector<const char*> arguments;
    bool (*run)(Arguments);
};

const Case kCases[] = {
    {"sprites", {"N", "SIZE"}, sprites},
    {"battle", {}, battle},
    {"start", {}, start},
    {"soak", {}, soak},
    {"economy", {}, economy},
    {"saving", {}, saving},
};

int usage(const char* problem, const char* subject) {
    std::fprintf(stderr, "tide7-bench: %s%s\nusage:\n", problem, subject);
    for (const Case& entry : kCases) {
        std::fprintf(stderr, "  tide7-bench %s", entry.name);
        for (const char* argument : entry.arguments) std::fprintf(stderr, " %s", argument);
        std::fputc('\n', stderr);
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage("which case?", "");
    const Case* chosen = std::ranges::find(kCases, std::string_view(argv[1]), &Case::name);
    if (chosen == std::end(kCases)) return usage("unknown case ", argv[1]);

    std::vector<int> numbers;
    for (const std::string_view word : std::span(argv + 2, argv + argc)) {
        int& number = numbers.emplace_back();
        const char* end = word.data() + word.size();
        if (std::from_chars(word.data(), end, number).ptr != end || number <= 0) {
            return usage("not a whole number above 0: ", word.data());
        }
    }
    if (numbers.size() != chosen->arguments.size()) return usage("wrong number of arguments for ", chosen->name);
    return chosen->run(numbers) ? 0 : 1;
}
