#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace tide7 {

// Ways in which a save that can be read cannot be written. `ReadOnlyIndex` is the index that SQLite keeps beside
// the save, left behind by a run on a read-only save and out of the game's reach.
enum class Trouble { FullDisk, ReadOnlyFile, HeldByAnotherProgram, ReadOnlyIndex };

inline std::string PrintToString(Trouble trouble) {
    const char* names[] = {"FullDisk", "ReadOnlyFile", "HeldByAnotherProgram", "ReadOnlyIndex"};
    return names[static_cast<int>(trouble)];
}

// The trouble lasts as long as this lives, or until `end`.
class StoreTrouble {
public:
    StoreTrouble(Trouble trouble, std::string file) : trouble_(trouble), file_(std::move(file)) {
        switch (trouble_) {
            case Trouble::FullDisk:
                getrlimit(RLIMIT_FSIZE, &room_);
                std::signal(SIGXFSZ, SIG_IGN);
                setFileSizeLimit(0);
                break;
            case Trouble::ReadOnlyFile: makeReadOnly(file_, true); break;
            case Trouble::HeldByAnotherProgram:
                sqlite3_open(file_.c_str(), &other_);
                EXPECT_EQ(sqlite3_exec(other_, "begin immediate", nullptr, nullptr, nullptr), SQLITE_OK);
                break;
            case Trouble::ReadOnlyIndex:
                readOnlyRun();
                makeReadOnly(file_ + "-shm", true);
                break;
        }
    }
    ~StoreTrouble() { end(); }
    StoreTrouble(const StoreTrouble&) = delete;
    StoreTrouble& operator=(const StoreTrouble&) = delete;

    // Whether the file really is out of reach: root writes to a file whatever its mode, and the game gives the
    // index beside its save the save's mode when it can.
    bool holds() const {
        switch (trouble_) {
            case Trouble::ReadOnlyFile: return access(file_.c_str(), W_OK) != 0 || immutable_;
            case Trouble::ReadOnlyIndex: return immutable_;
            default: return true;
        }
    }

    void end() {
        if (std::exchange(ended_, true)) return;
        switch (trouble_) {
            case Trouble::FullDisk: setFileSizeLimit(room_.rlim_cur); break;
            case Trouble::ReadOnlyFile: makeReadOnly(file_, false); break;
            case Trouble::HeldByAnotherProgram: sqlite3_close_v2(other_); break;
            case Trouble::ReadOnlyIndex: makeReadOnly(file_ + "-shm", false); break;
        }
    }

private:
    void setFileSizeLimit(rlim_t size) const {
        const rlimit limit{size, room_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    // A reader of the save while it is read-only, which cannot take the index with it when it goes.
    void readOnlyRun() {
        makeReadOnly(file_, true);
        sqlite3* reader = nullptr;
        sqlite3_open_v2(file_.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
        EXPECT_EQ(sqlite3_exec(reader, "select count(*) from db_sheet", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close_v2(reader);
        makeReadOnly(file_, false);
        EXPECT_EQ(access((file_ + "-shm").c_str(), F_OK), 0) << "the run should have left its index";
    }

    void makeReadOnly(const std::string& path, bool readOnly) {
        chmod(path.c_str(), readOnly ? 0444 : 0644);
        if (geteuid() != 0) return;
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        if (file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = readOnly ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            immutable_ = ioctl(file, FS_IOC_SETFLAGS, &flags) == 0 && readOnly;
        }
        if (file >= 0) close(file);
    }

    Trouble trouble_;
    std::string file_;
    rlimit room_{};
    sqlite3* other_ = nullptr;
    bool immutable_ = false;
    bool ended_ = false;
};

// A small disk of the test's own over a folder, which only this process sees. `fill` leaves no room on it.
class SmallDisk {
public:
    explicit SmallDisk(std::string folder, const std::string& size = "1m")
        : folder_(std::move(folder)), filler_(folder_ + "filler") {
        mounted_ = unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("tide7-test", folder_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }

    // Leaves that much room, or none.
    void fill(off_t room = 0) const {
        std::FILE* file = std::fopen(filler_.c_str(), "wb");
        const std::string block(4096, 'f');
        while (file && std::fwrite(block.data(), 1, block.size(), file) == block.size() && std::fflush(file) == 0) {
        }
        if (file) std::fclose(file);
        struct stat filled {};
        if (room > 0 && stat(filler_.c_str(), &filled) == 0)
            truncate(filler_.c_str(), std::max<off_t>(0, filled.st_size - room));
    }
    void makeRoom() const { std::remove(filler_.c_str()); }

private:
    std::string folder_;
    std::string filler_;
    bool mounted_ = false;
};

}  // namespace tide7
