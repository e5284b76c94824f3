/*
 * Plays a script from a file or standard input against a launched driver, stops at the first line
 * that fails, and names on the error stream whatever the driver noted as missing.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "hosts/desktop/CommandLine.h"
#include "tests/driver/Driver.h"

using namespace tide7;

int main(int argc, char** argv) {
    DriverOptions options;
    std::string path;
    CommandLine commandLine("tide7-drive", "Plays Bluefin Bay from a script, without a window. See docs/testing.md.");
    options.declare(commandLine);
    commandLine.operand("SCRIPT", "The script's file, or - for standard input", path);
    if (const auto status = commandLine.parse({argv + 1, argv + argc})) return *status;

    std::ifstream file;
    if (path != "-") file.open(path);
    // Looking at the first character forces a read, so a path that opens but cannot be read is
    // caught too. An empty file merely reaches its end and passes.
    if (path != "-" && (file.peek(), file.fail())) {
        std::cerr << "The script " << path << " cannot be read.\n";
        return EXIT_FAILURE;
    }
    const auto driver = Driver::launch(options);
    if (!driver) return EXIT_FAILURE;

    // A line at a time, so that another program can play through a pipe.
    std::istream& script = path == "-" ? std::cin : file;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        if (const auto why = driver->runLine(line)) {
            std::cerr << path << ':' << number << ": " << line << ": " << *why << '\n';
            return EXIT_FAILURE;
        }
    }
    for (const std::string& what : driver->missing()) std::cerr << path << ": missing " << what << '\n';
    // A run whose lines all held still fails if something was missing.
    return driver->missing().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
