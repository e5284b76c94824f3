#pragma once

#include <optional>
#include <string>
#include <string_view>

// A relative path names an asset; an absolute one is used as it stands. Folders end in '/'.
namespace tide7::files {

// "../share/tide7/" beside the program or library that holds the engine, unless a host sets another.
const std::string& assetFolder();
void setAssetFolder(const std::string& folder);

// Where the game may write. Setting it makes the folder; false when it cannot be written to.
const std::string& writableFolder();
bool setWritableFolder(const std::string& folder);

std::string fullPath(std::string_view path);
// True for a regular file.
bool exists(std::string_view path);
std::optional<std::string> read(std::string_view path);
// Replaces the file as a whole or not at all.
bool write(std::string_view path, std::string_view bytes);

}  // namespace tide7::files
