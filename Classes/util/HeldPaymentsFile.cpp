#include "util/HeldPaymentsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace tide7::heldPaymentsFile {
namespace {

constexpr const char* kList = "held-payments";
constexpr const char* kRoom = "held-payments.room";
// Room for hundreds of payments with long receipts, even when the disk is full from the start.
constexpr off_t kLeastRoom = 64 << 10;
constexpr off_t kBlock = 4096;
// A list longer than this is damage, and is neither read nor written.
constexpr std::size_t kLongestList = 16 << 20;
// A FIFO must not stop the game in open(), nor a link lead it elsewhere.
constexpr int kSafely = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

std::string pathOf(const char* name) {
    return files::writableFolder() + name;
}

class File {
public:
    // Only a regular file of that name.
    File(const char* name, int flags) : descriptor_(open(pathOf(name).c_str(), flags | kSafely, 0600)) {
        struct stat status {};
        if (descriptor_ >= 0 && (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))) {
            close(descriptor_);
            descriptor_ = -1;
        }
        size_ = descriptor_ >= 0 ? status.st_size : 0;
    }
    ~File() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    off_t size() const { return size_; }
    int descriptor() const { return descriptor_; }

    // Allocated, not only long: a sparse file of that name has holes that a full disk cannot fill. Where the blocks
    // are there already this takes nothing.
    bool grow(off_t size) {
        if (posix_fallocate(descriptor_, 0, size) != 0) return false;
        size_ = std::max(size_, size);
        return true;
    }

    // A file far larger than any list is damage, which is cut down before it is written.
    bool cutTo(off_t size) {
        if (size_ <= size || ftruncate(descriptor_, size) != 0) return size_ <= size;
        size_ = size;
        return true;
    }

    // The text and the zero that ends it, where the file has room for them; what lies after is never read.
    bool fill(std::string_view text) const {
        std::string whole(text);
        whole += '\0';
        if (static_cast<off_t>(whole.size()) > size_) return false;
        for (std::size_t done = 0; done < whole.size();) {
            const ssize_t wrote = pwrite(descriptor_, whole.data() + done, whole.size() - done, done);
            if (wrote <= 0) return false;
            done += static_cast<std::size_t>(wrote);
        }
        return true;
    }

private:
    int descriptor_;
    off_t size_ = 0;
};

off_t roomFor(std::size_t listLength) {
    const auto twice = static_cast<off_t>(2 * (listLength + 1));
    return std::max(kLeastRoom, (twice + kBlock - 1) / kBlock * kBlock);
}

const off_t kLargestRoom = roomFor(kLongestList);

// Made where absent. A link, a FIFO, an empty folder or the like in its place gives way; a file that cannot be
// written stays, and so does a folder that holds anything.
bool growRoom(const char* name, off_t size) {
    File file(name, O_RDWR | O_CREAT);
    if (file.isOpen()) return file.grow(size);
    const std::string path = pathOf(name);
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return false;
    if ((S_ISDIR(status.st_mode) ? rmdir(path.c_str()) : unlink(path.c_str())) != 0) return false;
    File fresh(name, O_RDWR | O_CREAT | O_EXCL);
    return fresh.isOpen() && fresh.grow(size);
}

void syncFolder() {
    const int folder = open(files::writableFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

// The room becomes the list; the old list, emptied, the room.
bool swapInto() {
    const std::string room = pathOf(kRoom);
    const std::string list = pathOf(kList);
    if (renameat2(AT_FDCWD, room.c_str(), AT_FDCWD, list.c_str(), RENAME_EXCHANGE) == 0) {
        File old(kRoom, O_WRONLY);
        if (old.isOpen() && old.cutTo(kLargestRoom)) old.fill("");
        return true;
    }
    // No list yet, or a file system that cannot swap: the old list's room is taken again afterwards.
    return (errno == ENOENT || errno == EINVAL || errno == ENOSYS) && std::rename(room.c_str(), list.c_str()) == 0;
}

}  // namespace

std::string read() {
    File file(kList, O_RDONLY);
    std::string list;
    char block[kBlock];
    while (file.isOpen() && list.size() <= kLongestList) {
        const ssize_t got = pread(file.descriptor(), block, sizeof block, static_cast<off_t>(list.size()));
        if (got <= 0) return list;
        const std::string_view text(block, static_cast<std::size_t>(got));
        const std::size_t end = text.find('\0');
        list += text.substr(0, end);
        if (end != std::string_view::npos) return list;
    }
    if (file.isOpen()) logError("the held payments beside the store are damaged");
    return "";
}

bool write(const std::string& list) {
    if (list.size() >= kLongestList) return false;
    const off_t needed = static_cast<off_t>(list.size() + 1);
    {
        File room(kRoom, O_RDWR);
        if (!room.isOpen() || room.size() < needed || !room.grow(needed)) growRoom(kRoom, roomFor(list.size()));
    }
    File room(kRoom, O_WRONLY);
    if (!room.isOpen() || !room.cutTo(kLargestRoom) || room.size() < needed || !room.fill(list) ||
        fdatasync(room.descriptor()) != 0)
        return false;
    if (!swapInto()) return false;
    syncFolder();
    takeRoom(list.size());
    return true;
}

void takeRoom(std::size_t listLength) {
    const off_t size = roomFor(listLength);
    growRoom(kRoom, size);
    // An absent list is made empty, so that it too can become the room.
    growRoom(kList, size);
}

}  // namespace tide7::heldPaymentsFile
