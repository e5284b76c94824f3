#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace tide7 {

// The base addresses of the four web services, each ending in '/'.
struct Servers {
    std::string community;
    std::string bulletin;
    std::string actionLog;
    std::string giftCode;

    // The build's settings, unless a host has named others.
    static Servers& current();
    // All four services behind one address.
    static Servers allAt(std::string baseUrl);
};

using QueryPair = std::pair<std::string_view, std::string>;

// Appends "key=value" pairs to an address, in order, with every value percent-encoded.
std::string withQuery(std::string address, std::initializer_list<QueryPair> pairs);

// True for an http or https address without blanks or control characters: the only kind that is opened.
bool isWebLink(std::string_view link);

// True for a name that stays inside its folder: no separator, no control character, not only dots.
bool isPlainFileName(std::string_view name);
// A plain file name that starts with "adImage_": the name of a server's picture.
bool isNoticeImageName(std::string_view name);
// The name under which a server's picture is stored: its address from "adImage_" on. Empty when there
// is no such part or it is not a plain file name.
std::string noticeImageName(std::string_view address);
// That file in the writable folder, whether or not it has arrived. Empty when the address has no name.
std::string noticeImagePath(std::string_view address);

}  // namespace tide7
