/*
 * Takes two folders and two options from the command line, plans the assets of the first folder
 * and builds them into the second. It exits with 2 for a wrong call, 1 when the plan holds errors
 * and 0 otherwise.
 */
#include "tools/Catalogue.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    using namespace tide7::assets;

    const char* cache = std::getenv("TIDE7_ASSET_CACHE");
    std::map<std::string, std::string> options = {{"--cache", cache ? cache : "build/asset-cache"}, {"--only", ""}};
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        if (const auto option = options.find(argv[i]); option != options.end() && i + 1 < argc) {
            option->second = argv[++i];
        } else {
            folders.emplace_back(argv[i]);
        }
    }
    // An option without its value lands among the folders, so `SOURCES --cache` also counts two
    // and is caught by its dash.
    if (folders.size() != 2 || folders[1].starts_with('-')) {
        std::fputs("usage: tide7-assets SOURCES OUTPUT [--cache DIR] [--only TEXT]\n", stderr);
        return 2;
    }

    Plan plan;
    plan.attempt("tide7-assets", [&] {
        planAssets(plan, folders[0]);
        const std::size_t written = plan.build({folders[1], options["--cache"]}, options["--only"]);
        if (written > 0) std::printf("-- %zu assets written\n", written);
    });
    for (const std::string& error : plan.errors()) std::fprintf(stderr, "%s\n", error.c_str());
    return plan.errors().empty() ? 0 : 1;
}
