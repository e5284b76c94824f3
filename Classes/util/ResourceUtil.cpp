/*
 * Builds asset paths by joining folder and file, with "en/" put in for localised ones. Pictures
 * and sounds are also looked up and replaced by an error asset when absent. The other kinds come
 * back unchecked, so their callers must cope with a missing file.
 */
#include "util/ResourceUtil.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "util/GameData.h"
#include "util/WebAddress.h"

namespace tide7 {
namespace {

std::string pathOf(std::string_view folder, std::string_view file, bool localised = false) {
    // No separator is added, so `folder` must bring its own '/'. Localised, "ui/" and "shop/a.png"
    // give "ui/shop/en/a.png"; without any '/', `rfind` gives npos, npos + 1 is 0, and "en/" goes
    // to the front.
    std::string path = std::string(folder).append(file);
    // The English twin lies beside its original, also when `file` starts with a folder.
    if (localised && !isChinese()) path.insert(path.rfind('/') + 1, "en/");
    return path;
}

std::string existingOr(std::string path, std::string_view kind, const char* standIn) {
    if (files::exists(path)) return path;
    reportMissing(kind, path);
    return standIn;
}

}  // namespace

std::string ResourceUtil::getImagePath(std::string_view folder, std::string_view file, bool localised) {
    // The localised path alone is tried: when it is absent the error picture is used, not the
    // Chinese original.
    return existingOr(pathOf(folder, file, localised), "picture", kErrorImage);
}

std::string ResourceUtil::getMusicPath(std::string_view folder, std::string_view file) {
    return existingOr(pathOf(folder, file), "sound", kErrorSound);
}

std::string ResourceUtil::getImageWriteablePath(std::string_view file) {
    const std::string path = pathOf(files::writableFolder(), file);
    // The name is tested before the disk is asked. Absence is not reported here, since a download
    // may still be on its way.
    return isPlainFileName(file) && files::exists(path) ? path : kErrorImage;
}

std::string ResourceUtil::getLayoutPath(std::string_view folder, std::string_view file, bool localised) {
    return pathOf(folder, file, localised);
}

std::string ResourceUtil::getDocPath(std::string_view folder, std::string_view file, bool localised) {
    return pathOf(folder, file, localised);
}

std::string ResourceUtil::getPlistPath(std::string_view folder, std::string_view file, bool localised) {
    return pathOf(folder, file, localised);
}

std::string ResourceUtil::getDataPath(std::string_view folder, std::string_view file) {
    return pathOf(folder, file);
}

std::string ResourceUtil::getParticlePath(std::string_view folder, std::string_view file) {
    return pathOf(folder, file);
}

}  // namespace tide7
