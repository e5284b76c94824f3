#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "hosts/desktop/HostAnswers.h"

namespace tide7 {

class CommandLine;

// What the desktop game and the test driver both take from their command lines.
struct LaunchOptions {
    // Empty leaves the choice to the program.
    std::string saveDir;
    Size size{960, 640};
    Edition edition;

    // Parsing the command line then fills this object.
    void declare(CommandLine& commandLine);
};

// "WxH", each side from 100 to 8192.
bool readSize(std::string_view text, Size& size);

}  // namespace tide7
