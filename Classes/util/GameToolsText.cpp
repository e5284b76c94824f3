/*
 * Formats times, cleans, counts and splits text, encodes and decodes bytes, and fetches a page as
 * a string. The methods share no changing state. The encoder and decoder depend on the same
 * alphabet, and both trimming methods go through one helper.
 */
#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "util/GameTools.h"
#include "util/Text.h"

namespace tide7 {
namespace {

// Players' saves depend on this order.
constexpr std::string_view kAlphabet = "tIdE7bLuFnBaYqwrzxcvmkjhgfspoyile+QWRTUOPASDGHJKZXCVNM-301295846";
// Six bits select a character, so each value from 0 to 63 needs one.
static_assert(kAlphabet.size() == 64);

// `position` decides only whether to clean, not where: "a b c" trimmed of spaces from 3 becomes
// "abc", though one space lies before 3.
std::string withoutIfAnyFrom(std::string text, std::string_view unwanted, std::size_t position) {
    if (text.find_first_of(unwanted, position) == std::string::npos) return text;
    return withoutCharacters(std::move(text), unwanted);
}

}  // namespace

std::string GameTools::getNowTime() {
    const std::tm now = wallclock::localTime(wallclock::seconds());
    const int year = now.tm_year + 1900;
    const int month = now.tm_mon + 1;
    logDebug("now Year:%d  Month:%d  Day:%d   Hour:%d   Minit:%d   Second:%d", year, month, now.tm_mday, now.tm_hour,
             now.tm_min, now.tm_sec);
    // Numbers are not padded, so these strings do not sort by time.
    return format("%d-%d-%d-%d-%d-%d", year, month, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
}

// 3725 seconds give "02:05" in format 2, which drops the hour, and "01:02:05" in format 3. Other
// formats give an empty string.
std::string GameTools::IntToHMS(int seconds, int parts) {
    if (parts == 2) return format("%02d:%02d", seconds / 60 % 60, seconds % 60);
    if (parts == 3) return format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return {};
}

std::string GameTools::trim(std::string text, std::size_t position) {
    return withoutIfAnyFrom(std::move(text), "\n\r\t", position);
}

std::string GameTools::trimSpace(std::string text, std::size_t position) {
    return withoutIfAnyFrom(std::move(text), "\n\r\t ", position);
}

int GameTools::calcCharCount(std::string_view text) {
    // Counts the bytes that do not continue a character: "50名外" has 8 bytes and gives 4.
    return static_cast<int>(std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; }));
}

// Adds to `pieces` without clearing it. "a,,b," gives "a", "" and "b".
void GameTools::split(std::string_view text, char separator, std::vector<std::string>& pieces) {
    while (!text.empty()) {
        const std::size_t length = pieces.emplace_back(text.substr(0, text.find(separator))).size();
        // The last piece has no separator after it, so the step is capped at what is left.
        text.remove_prefix(std::min(length + 1, text.size()));
    }
}

std::string GameTools::base64_encode(std::string_view bytes) {
    std::string text;
    unsigned pending = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        pending = pending << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += kAlphabet[pending >> (bits - 6) & 63];
    }
    // Left-over bits are filled up with zeros: "A" leaves two and becomes "zz==".
    if (bits > 0) text += kAlphabet[pending << (6 - bits) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::string GameTools::base64_decode(std::string_view text) {
    std::string bytes;
    unsigned pending = 0;
    int bits = 0;
    for (const char character : text) {
        const std::size_t index = kAlphabet.find(character);
        // The padding ends the text here, and so does any other foreign character; the bytes read
        // so far are returned.
        if (index == std::string_view::npos) break;
        pending = pending << 6 | static_cast<unsigned>(index);
        bits += 6;
        if (bits < 8) continue;
        bits -= 8;
        bytes += static_cast<char>(pending >> bits);
    }
    return bytes;
}

std::string GameTools::getUrlString(const std::string& url) {
    const http::Response response = http::fetch({.method = http::Request::Method::Get, .url = url});
    return response.succeeded ? response.body : std::string();
}

}  // namespace tide7
