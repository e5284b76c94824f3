/*
 * Ties the launch options to the fields of one LaunchOptions object. declare gives the CommandLine
 * a callback for each option, and the callback writes straight into the object and answers whether
 * the text will do. The callbacks hold on to the object's address, so it must neither move nor go
 * before parsing is over.
 */
#include "hosts/desktop/LaunchOptions.h"

#include "hosts/desktop/CommandLine.h"
#include "util/WebAddress.h"

namespace tide7 {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

CommandLine::Take into(std::string& target) {
    return [&target](const std::string& value) { return !(target = value).empty(); };
}

CommandLine::TakePair into(std::map<std::string, std::string>& table) {
    return [&table](const std::string& key, const std::string& text) {
        // A key given twice keeps its last text.
        table[key] = text;
        return true;
    };
}

}  // namespace

bool readSize(std::string_view text, Size& size) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return false;
    const int width = parseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = parseNumber<int>(text.substr(cross + 1)).value_or(0);
    // Stored before the check, so a refused size stays behind: "50x640" leaves 50 by 640 and
    // answers false. Text without an x leaves `size` as it was, and a side that cannot be parsed
    // becomes 0, which is below the shortest.
    size = {width, height};
    return std::min(width, height) >= kShortestSide && std::max(width, height) <= kLongestSide;
}

void LaunchOptions::declare(CommandLine& commandLine) {
    commandLine.option("--save-dir", "DIR", "The folder of the saved game", into(saveDir));
    commandLine.option("--channel", "ID", "The edition to play (" + edition.channel + ")", into(edition.channel));
    commandLine.option("--lang", "en|zh", "The device's language", [this](const std::string& code) {
        edition.language = code == "zh" ? Language::Chinese : Language::English;
        return code == "zh" || code == "en";
    });
    commandLine.option("--size", "WxH", "The screen's size in points (960x640)",
                       [this](const std::string& text) { return readSize(text, size); });
    commandLine.pairOption("--switch", "KEY=TEXT", "The host's answer for a switch", into(edition.switches));
    commandLine.pairOption("--state", "KEY=TEXT", "The host's answer for an online state", into(edition.states));
    commandLine.pairOption("--answer", "FUNCTION=TEXT", "The host's answer to a function, or with * to all",
                           into(edition.answers));
    commandLine.option("--server", "URL", "The web services' address, in place of the built-in ones",
                       [this](const std::string& url) { return isWebLink(edition.server = url); });
}

}  // namespace tide7
