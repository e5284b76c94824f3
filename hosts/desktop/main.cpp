/*
 * Starts the desktop game step by step, each step needing the one before: options, save folder,
 * window, sound, game. A status from the parser ends the program before the folder is claimed.
 * Without the folder no window is opened.
 */
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/HostedGame.h"
#include "hosts/desktop/SaveFolder.h"
#include "hosts/desktop/Window.h"

using namespace tide7;

int main(int argc, char** argv) {
    LaunchOptions options{.saveDir = SaveFolder::usualPath()};
    CommandLine commandLine("tide7",
                            "Bluefin Bay, a fish-shooting arcade game.\n"
                            "Click or touch to aim and fire. Esc goes back, and F11 fills the screen.\n"
                            "The game is saved in " +
                                options.saveDir + ".\n");
    options.declare(commandLine);
    if (const auto status = commandLine.parse({argv + 1, argv + argc})) return *status;

    const auto saveFolder = SaveFolder::claim(options.saveDir);
    const auto window = saveFolder ? Window::open(options.size) : nullptr;
    if (!window) return EXIT_FAILURE;
    audio::open();

    // Declared last, so destroyed first: the game's shutdown still has the window, its GL context
    // and the save folder.
    HostedGame game(options, Window::desktop());
    if (!game.launch()) return EXIT_FAILURE;
    window->run(game);
    return EXIT_SUCCESS;
}
