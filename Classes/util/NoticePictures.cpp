/*
 * Keeps downloaded bulletin pictures in the writable folder and prunes them to fit a byte budget
 * and the disk. `keep` and `keepOnly` both list the folder, measure the disk and let
 * `picturesToRemove` choose, which itself touches no file; the callers do the deleting. Nothing is
 * remembered between calls: the folder is the only state.
 */
#include "util/NoticePictures.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <tuple>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "util/WebAddress.h"

namespace tide7 {
namespace {

namespace fs = std::filesystem;

// The files of the folder whose names say they are pictures of bulletins; leftover drafts among them.
std::vector<KeptPicture> keptPictures() {
    std::vector<KeptPicture> kept;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(files::writableFolder(), error)) {
        std::string name = entry.path().filename().string();
        struct stat status {};
        // `lstat` looks at a symbolic link itself, which is no regular file and is skipped.
        if (!isNoticeImageName(name) || lstat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
            continue;
        }
        // Seconds and nanoseconds make one number, so pictures written within the same second
        // still sort by age.
        const std::int64_t writtenAt = std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
        // `st_blocks` counts units of 512 bytes whatever the disk's block size: a file of 1000
        // bytes in one block of 4096 has 8 units and counts as 4096.
        kept.push_back({std::move(name), static_cast<std::uintmax_t>(status.st_blocks) * 512, writtenAt});
    }
    return kept;
}

struct Disk {
    std::uintmax_t free = 0;
    std::uintmax_t block = 1;
};

std::optional<Disk> saveDisk() {
    struct statvfs disk {};
    if (statvfs(files::writableFolder().c_str(), &disk) != 0) return std::nullopt;
    // At least 1, because `keep` divides by it.
    const std::uintmax_t block = std::max<std::uintmax_t>(disk.f_frsize, 1);
    return Disk{std::uintmax_t{disk.f_bavail} * block, block};
}

void removePicture(const std::string& name) {
    std::remove((files::writableFolder() + name).c_str());
}

}  // namespace

std::optional<std::vector<std::string>> picturesToRemove(std::vector<KeptPicture> kept, std::uintmax_t bytes,
                                                         std::uintmax_t free) {
    // The name breaks ties, so equal times still give a fixed order.
    std::ranges::sort(kept, {}, [](const KeptPicture& picture) { return std::tie(picture.writtenAt, picture.name); });
    std::uintmax_t taken = 0;
    for (const KeptPicture& picture : kept) taken += picture.bytes;
    // Captures by reference, so each call sees the totals as the loop has changed them. With 6, 5
    // and 4 MB kept and 2 MB to come, 17 MB exceeds the 16; dropping the oldest leaves 9 + 2 = 11,
    // which fits if the disk has the space too.
    const auto fits = [&] {
        return taken + bytes <= NoticePictures::kRoomBytes && free >= bytes + NoticePictures::kSaveRoomBytes;
    };
    std::vector<std::string> removed;
    for (const KeptPicture& picture : kept) {
        if (fits()) return removed;
        removed.push_back(picture.name);
        taken -= picture.bytes;
        free += picture.bytes;
    }
    // The loop tests before each removal, so the state after the last one is tested here.
    return fits() ? std::optional(removed) : std::nullopt;
}

bool NoticePictures::keep(const std::string& name, std::string_view bytes) {
    if (!isNoticeImageName(name)) return false;
    // The length is tested first, so an oversized download is not even measured.
    const std::optional<PixelSize> size = bytes.size() <= kMaxBytes ? Image::measure(bytes) : std::nullopt;
    if (!size || size->width > kMaxSide || size->height > kMaxSide) {
        logWarning("%s is no picture of a bulletin (%zu bytes)", name.c_str(), bytes.size());
        return false;
    }
    // What it replaces is of no more use.
    removePicture(name);
    // Measured after the old copy is gone, so that its blocks count as free. If the new one is
    // then refused, neither remains.
    const std::optional<Disk> disk = saveDisk();
    // The draft and its last block as well.
    const std::uintmax_t needed = disk ? (bytes.size() / disk->block + 2) * disk->block : 0;
    // An unreadable disk counts as no room. With blocks of 4096, a picture of 5000 bytes asks for
    // (1 + 2) * 4096 = 12288.
    const auto removed = disk ? picturesToRemove(keptPictures(), needed, disk->free) : std::nullopt;
    if (!removed) {
        logWarning("no room for %s beside the save", name.c_str());
        return false;
    }
    for (const std::string& old : *removed) removePicture(old);
    return files::write(files::writableFolder() + name, bytes);
}

void NoticePictures::keepOnly(const std::set<std::string>& names) {
    std::vector<KeptPicture> kept;
    for (KeptPicture& picture : keptPictures()) {
        std::error_code error;
        // A picture that is still named is fetched no more, so one that came in beyond the bounds, before there were
        // any, would stay for ever.
        const std::uintmax_t size = fs::file_size(files::writableFolder() + picture.name, error);
        if (names.contains(picture.name) && !error && size <= kMaxBytes) {
            kept.push_back(std::move(picture));
        } else {
            removePicture(picture.name);
        }
    }
    const std::optional<Disk> disk = saveDisk();
    if (!disk) return;
    // Asks with 0 bytes to come, so the test is whether the kept pictures themselves respect the
    // bounds.
    const std::optional<std::vector<std::string>> removed = picturesToRemove(kept, 0, disk->free);
    if (removed) {
        for (const std::string& name : *removed) removePicture(name);
    } else {
        // With 0 bytes to come, this means that the save's room is not free even without any
        // picture, so all of them go.
        for (const KeptPicture& picture : kept) removePicture(picture.name);
    }
}

}  // namespace tide7
