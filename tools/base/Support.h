#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tide7::assets {

namespace fs = std::filesystem;

/// A fault in a source. Whoever knows the file and line puts them in front of the message.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// "file:line", as compilers write it.
std::string place(const fs::path& file, int line);

std::string readFile(const fs::path& file);
/// Creates the folders, and never leaves half a file for another process to see.
void writeFile(const fs::path& file, std::string_view bytes);
/// Every file below `folder`, in a fixed order.
std::vector<fs::path> filesBelow(const fs::path& folder);

std::string digest(std::string_view bytes);

std::string trim(std::string_view text);
/// The trimmed pieces between separators.
std::vector<std::string> split(std::string_view text, char separator);
/// The same at every `|` that has no backslash before it, with `\n`, `\s`, `\|`, `\"` and `\\` then replaced.
std::vector<std::string> splitColumns(std::string_view text);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
std::string escapeXml(std::string_view text);
/// A whole property list around the entries of its top dictionary.
std::string plistDocument(const std::string& entries);

bool parseNumber(std::string_view text, double& value);
double toNumber(std::string_view text);
/// From `least` to `most` numbers between commas.
std::vector<double> toNumbers(std::string_view text, std::size_t least, std::size_t most);
std::string toText(double value);

struct Colour {
    double red = 0, green = 0, blue = 0, alpha = 0;
};
Colour toColour(std::string_view text);
/// "#rrggbbaa".
std::string toText(const Colour& colour);

/// Calls `work` with 0 to `count` - 1 on all cores.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace tide7::assets
