/*
 * Turns the game's paths into full ones and reads and writes whole files. Both folders are kept
 * absolute and with a closing slash, so `fullPath` can simply append. A relative path is looked up
 * in the asset folder, for `write` too, so a file for the writable folder needs that folder in
 * front.
 */
#include "engine/core/Files.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Ref.h"

namespace tide7::files {
namespace {

namespace fs = std::filesystem;

std::string asFolder(const fs::path& folder) {
    std::error_code error;
    // Joining with an empty name adds the closing slash: "/data/." becomes "/data/".
    return (fs::absolute(folder, error) / "").lexically_normal().string();
}

std::string installedAssetFolder() {
    Dl_info module{};
    // The function looks up its own address to learn whether it was loaded from a shared library.
    // A binary in "/opt/bin" gives "/opt/share/tide7/".
    const bool inLibrary = dladdr(reinterpret_cast<void*>(&installedAssetFolder), &module) && module.dli_fname &&
                           std::string_view(module.dli_fname).ends_with(".so");
    std::error_code error;
    const fs::path binary = fs::canonical(inLibrary ? module.dli_fname : "/proc/self/exe", error);
    return asFolder(binary.parent_path() / "../share/tide7");
}

struct Folders : Singleton<Folders> {
    std::string assets = installedAssetFolder();
    std::string writable = asFolder(".");
};

}  // namespace

const std::string& assetFolder() {
    return Folders::instance()->assets;
}

void setAssetFolder(const std::string& folder) {
    Folders::instance()->assets = asFolder(folder);
}

const std::string& writableFolder() {
    return Folders::instance()->writable;
}

bool setWritableFolder(const std::string& folder) {
    const std::string& writable = Folders::instance()->writable = asFolder(folder);
    std::error_code error;
    fs::create_directories(writable, error);
    return fs::is_directory(writable, error) && access(writable.c_str(), W_OK) == 0;
}

std::string fullPath(std::string_view path) {
    return path.starts_with('/') ? std::string(path) : std::string(assetFolder()).append(path);
}

bool exists(std::string_view path) {
    struct stat status {};
    return stat(fullPath(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> read(std::string_view path) {
    const std::string full = fullPath(path);
    std::error_code error;
    const auto size = fs::file_size(full, error);
    std::FILE* file = error ? nullptr : std::fopen(full.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes(size, '\0');
    // An empty file gives an empty string; a short read gives nothing.
    const bool whole = std::fread(bytes.data(), 1, size, file) == size;
    std::fclose(file);
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

bool write(std::string_view path, std::string_view bytes) {
    const std::string full = fullPath(path);
    // Written beside the target and then renamed over it, so a failed write leaves the old file as
    // it was.
    const std::string draft = full + ".new";
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    if (!file) return false;
    const bool whole = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing comes first, so it happens in any case, and it can still fail when buffered bytes do
    // not fit on the disk.
    if (std::fclose(file) == 0 && whole && std::rename(draft.c_str(), full.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

}  // namespace tide7::files
