#pragma once

#include <memory>
#include <string>

namespace tide7 {

// The game's writable folder, held against other copies of the game. The hold ends with the process, however
// that ends.
class SaveFolder {
public:
    // Below the XDG data folder.
    static std::string usualPath();
    // Makes the folder and gives it to the engine. Null, with the reason in the log, when it is not to be had.
    static std::unique_ptr<SaveFolder> claim(const std::string& path);

    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

private:
    SaveFolder(int lockFile, int folderFile) : lockFile_(lockFile), folderFile_(folderFile) {}

    int lockFile_;
    int folderFile_;
};

}  // namespace tide7
