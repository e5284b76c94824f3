#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tide7 {

// The pictures of the bulletins, kept in the writable folder beside the save under their names from "adImage_" on.
// Whatever the servers send, they take no more than their own room, and never the room that the save needs.
struct NoticePictures {
    // A picture fills a page 700 points wide, drawn at twice that: a photograph of that size is some hundred
    // kilobytes.
    static constexpr std::size_t kMaxBytes = 2 << 20;
    // In pixels, a side of twice the page's width and some to spare: decoded, such a picture takes 16 MB.
    static constexpr int kMaxSide = 2048;
    // The pictures of every bulletin of a launch, at a few hundred kilobytes each.
    static constexpr std::uintmax_t kRoomBytes = 16 << 20;
    // Left free on the save's disk: an hour's battle without a pause logs some 3 MB of saves before they are folded
    // into the file, and a purchase must be kept after that.
    static constexpr std::uintmax_t kSaveRoomBytes = 4 << 20;

    // Stores the picture unless it is too large, no picture, or finds no room once older pictures are removed.
    static bool keep(const std::string& name, std::string_view bytes);
    // Removes every picture but those of these names, and of those the ones beyond the bounds, the oldest first.
    static void keepOnly(const std::set<std::string>& names);
};

// A picture in the folder, as the choice of those to remove sees it.
struct KeptPicture {
    std::string name;
    // On the disk.
    std::uintmax_t bytes = 0;
    std::int64_t writtenAt = 0;
};

// The pictures to remove, the oldest first, so that `bytes` more fit both the pictures' room and the `free` bytes of
// the disk less the save's room. Nothing when they would not fit with every other picture gone.
std::optional<std::vector<std::string>> picturesToRemove(std::vector<KeptPicture> kept, std::uintmax_t bytes,
                                                         std::uintmax_t free);

}  // namespace tide7
