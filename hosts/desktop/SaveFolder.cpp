#include "hosts/desktop/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace tide7 {

std::string SaveFolder::usualPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return std::string(data) + "/tide7";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/tide7";
}

// The folder itself is held, for a file in it could be deleted under a running copy. The lock file stays for
// copies of the game that still hold only that.
std::unique_ptr<SaveFolder> SaveFolder::claim(const std::string& path) {
    const bool writable = files::setWritableFolder(path);
    const int lockFile =
        writable ? open((files::writableFolder() + "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1;
    const int folderFile =
        lockFile < 0 ? -1 : open(files::writableFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFile < 0) {
        if (lockFile >= 0) close(lockFile);
        logError("The save folder %s cannot be written to. Name another with --save-dir.", path.c_str());
        return nullptr;
    }
    std::unique_ptr<SaveFolder> folder(new SaveFolder(lockFile, folderFile));
    for (const int held : {folderFile, lockFile}) {
        if (flock(held, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            logError("Bluefin Bay is already running with the save in %s.", path.c_str());
            return nullptr;
        }
    }
    return folder;
}

SaveFolder::~SaveFolder() {
    close(lockFile_);
    close(folderFile_);
}

}  // namespace tide7
