/*
 * Composes and checks the addresses that the web services use. The service bases are brought to
 * one form, ending in a slash, so that a path can be appended directly; withQuery then adds the
 * parameters. The remaining functions test text before it is used as a link or as a file name, and
 * noticeImagePath builds on noticeImageName, so a path is only formed from a name that has passed
 * isPlainFileName.
 */
#include "util/WebAddress.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace tide7 {
namespace {

constexpr std::string_view kNoticeImagePrefix = "adImage_";

bool isControl(unsigned char byte) {
    return byte < ' ' || byte == 0x7f;
}

// RFC 3986, section 2.3.
bool isUnreserved(unsigned char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

// An empty base stays empty instead of becoming "/".
std::string asBase(std::string url) {
    if (!url.empty() && !url.ends_with('/')) url += '/';
    return url;
}

}  // namespace

Servers& Servers::current() {
    // Built on the first call and never deleted. Callers get a reference to this one object, so a
    // change made through it is seen by every later call.
    static auto* const servers = new Servers{asBase(TIDE7_COMMUNITY_SERVER), asBase(TIDE7_BULLETIN_SERVER),
                                             asBase(TIDE7_ACTION_LOG_SERVER), asBase(TIDE7_GIFT_CODE_SERVER)};
    return *servers;
}

Servers Servers::allAt(std::string baseUrl) {
    const std::string base = asBase(std::move(baseUrl));
    return {base, base, base, base};
}

std::string withQuery(std::string address, std::initializer_list<QueryPair> pairs) {
    for (const auto& [key, value] : pairs) {
        if (!address.ends_with('?')) address += address.find('?') == std::string::npos ? '?' : '&';
        address.append(key) += '=';
        // Bytes are taken as unsigned, so those above 0x7f also give two hex digits: "a b" becomes
        // "a%20b". Keys are appended as they are and must already be fit for an address.
        for (const unsigned char byte : value) {
            address += isUnreserved(byte) ? std::string(1, static_cast<char>(byte)) : format("%%%02X", byte);
        }
    }
    return address;
}

bool isWebLink(std::string_view link) {
    const std::size_t schemeEnd = link.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd + 3 == link.size()) return false;
    std::string scheme(link.substr(0, schemeEnd));
    // Setting this bit turns 'H' (0x48) into 'h' (0x68), so "HTTP" matches too.
    for (char& letter : scheme) letter |= 0x20;
    return (scheme == "http" || scheme == "https") &&
           std::ranges::none_of(link, [](unsigned char byte) { return byte == ' ' || isControl(byte); });
}

bool isPlainFileName(std::string_view name) {
    return name.find_first_not_of('.') != std::string_view::npos && std::ranges::none_of(name, [](unsigned char byte) {
               return byte == '/' || byte == '\\' || isControl(byte);
           });
}

bool isNoticeImageName(std::string_view name) {
    return name.starts_with(kNoticeImagePrefix) && isPlainFileName(name);
}

std::string noticeImageName(std::string_view address) {
    // Without the prefix, find gives npos, at which substr would throw. Clamped to the size, it
    // yields an empty name, which the check below rejects.
    const std::string_view name = address.substr(std::min(address.find(kNoticeImagePrefix), address.size()));
    return isNoticeImageName(name) ? std::string(name) : std::string();
}

std::string noticeImagePath(std::string_view address) {
    const std::string name = noticeImageName(address);
    return name.empty() ? name : files::writableFolder() + name;
}

}  // namespace tide7
