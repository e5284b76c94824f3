#pragma once

#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/render/Image.h"

namespace tide7 {

// The file of a PNG picture of that size, which a viewer reads whole, padded after its end to `bytes` when that is
// longer.
inline std::string pictureBytes(PixelSize size, std::size_t bytes = 0) {
    const std::string path = testing::TempDir() + "picture-" + std::to_string(getpid()) + ".png";
    std::string picture = Image(size, {0, 128, 255, 255}).save(path) ? files::read(path).value_or("") : "";
    unlink(path.c_str());
    if (picture.size() < bytes) picture.resize(bytes, '\0');
    return picture;
}

}  // namespace tide7
