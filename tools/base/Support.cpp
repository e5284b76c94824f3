/*
 * Gives the other tools file access, text splitting, number and colour conversion, and a parallel
 * loop. Nothing here keeps state between calls. The parsers build on one another: `toNumbers` cuts
 * with `split` and reads with `toNumber`, which turns a refusal by `parseNumber` into a
 * `SourceError`. Numbers and colours are accepted in several spellings but written in one rounded
 * form.
 */
#include "tools/base/Support.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <fstream>
#include <thread>

namespace tide7::assets {

std::string place(const fs::path& file, int line) {
    return file.string() + ":" + std::to_string(line);
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A stream can open on a folder, so the kind of file is checked too.
    if (!in || !fs::is_regular_file(file)) throw SourceError("cannot read " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The partial file lies beside the target, so the rename stays within one file system and
    // replaces the target in one step. The thread id keeps threads that write the same file from
    // sharing a partial one.
    const fs::path partial = file.string() + ".part" + std::to_string(gettid());
    std::ofstream out(partial, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the test below and the old file is
    // kept.
    out.close();
    if (!out) throw SourceError("cannot write " + file.string());
    fs::rename(partial, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // The iterator's order is unspecified and may differ between machines.
    std::ranges::sort(files);
    return files;
}

std::string digest(std::string_view bytes) {
    // The length is passed, so zero bytes count and no terminator is needed. An empty view may
    // hold a null pointer, hence the literal. The result belongs to the caller and is released
    // with `g_free`.
    gchar* sum = g_compute_checksum_for_string(G_CHECKSUM_MD5, bytes.empty() ? "" : bytes.data(), std::ssize(bytes));
    std::string text = sum;
    g_free(sum);
    return text;
}

std::string trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Text with no separator, even empty text, still gives one piece, so callers may read the
    // first without a check.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        pieces.push_back(trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> splitColumns(std::string_view text) {
    std::vector<std::string> columns;
    // An escaped bar is first hidden as `\b`, so `split` does not cut there. Escapes are decoded
    // only after the trimming, which lets `\s` keep a blank at the end of a column: `a\|b|\s`
    // gives `a|b` and one blank.
    for (const std::string& raw : split(replaceAll(std::string(text), "\\|", "\\b"), '|')) {
        std::string& column = columns.emplace_back();
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const bool escaped = raw[i] == '\\' && i + 1 < raw.size();
            const char c = escaped ? raw[++i] : raw[i];
            column += !escaped ? c : c == 'n' ? '\n' : c == 's' ? ' ' : c == 'b' ? '|' : c;
        }
    }
    return columns;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so `to` may contain `from`. `from` must not be
    // empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// `entries` goes in as it is, so keys and texts in it must already be escaped.
std::string plistDocument(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries +
           "</dict>\n</plist>\n";
}

bool parseNumber(std::string_view text, double& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a finite number: `12px`, `inf` and empty text are refused. `value`
    // may have changed even when the result is false.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

double toNumber(std::string_view text) {
    double value = 0;
    if (!parseNumber(text, value)) throw SourceError("'" + std::string(text) + "' is not a number");
    return value;
}

std::vector<double> toNumbers(std::string_view text, std::size_t least, std::size_t most) {
    std::vector<double> numbers;
    for (const std::string& piece : split(text, ',')) numbers.push_back(toNumber(piece));
    if (numbers.size() < least || numbers.size() > most) {
        throw SourceError("'" + std::string(text) + "' has the wrong count of numbers");
    }
    return numbers;
}

std::string toText(double value) {
    char text[32];
    // Four decimals are kept, without trailing zeros. Adding 0.0 turns a negative zero into a
    // plain one, so -0.00001 is written as `0`.
    std::snprintf(text, sizeof text, "%.10g", std::round(value * 1e4) / 1e4 + 0.0);
    return text;
}

Colour toColour(std::string_view text) {
    std::string digits;
    // Up to five characters means the short form, whose digits are doubled: `#f80` becomes
    // `ff8800`, and then gets `ff` as its alpha.
    for (const char c : text.substr(text.empty() ? 0 : 1)) digits.append(text.size() <= 5 ? 2 : 1, c);
    if (digits.size() == 6) digits += "ff";
    if (!text.starts_with('#') || digits.size() != 8 || !std::ranges::all_of(digits, ::isxdigit)) {
        throw SourceError("'" + std::string(text) + "' is not a colour");
    }
    const auto channel = [&](std::size_t index) { return std::stoi(digits.substr(index * 2, 2), nullptr, 16) / 255.0; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::string toText(const Colour& colour) {
    std::string text = "#";
    for (const double channel : {colour.red, colour.green, colour.blue, colour.alpha}) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x",
                      static_cast<unsigned char>(std::lround(std::clamp(channel, 0., 1.) * 255)));
        text += digits;
    }
    return text;
}

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    // Threads draw the next index from this counter, so slow items do not hold up the rest. It is
    // declared before the threads, whose destructors join them before it goes away. An exception
    // that leaves `work` ends the process, so `work` must catch its own.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace tide7::assets
