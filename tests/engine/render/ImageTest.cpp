#include "engine/render/Image.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Files.h"

namespace tide7 {
namespace {

std::string jpegOf(PixelSize size) {
    const std::string path = testing::TempDir() + "image-" + std::to_string(getpid()) + ".jpg";
    const std::string bytes = Image(size, {0, 128, 255, 255}).save(path) ? files::read(path).value_or("") : "";
    unlink(path.c_str());
    return bytes;
}

std::string bigEndian16(std::size_t value) {
    return {static_cast<char>(value >> 8 & 0xff), static_cast<char>(value & 0xff)};
}

// A file of a small picture, its frame header moved to `frameAt` and given `side`, with a standalone marker after
// the start whose next two bytes a careless reader takes for a length.
std::string withFrameBehindAStandaloneMarker(std::size_t side) {
    const std::string jpeg = jpegOf({16, 16});
    const std::size_t frame = jpeg.find("\xff\xc0");
    const std::size_t frameLength = 2 + (static_cast<unsigned char>(jpeg[frame + 2]) << 8 | jpeg[frame + 3]);
    std::string header = jpeg.substr(frame, frameLength);
    std::string real = header;
    real.replace(5, 4, bigEndian16(side) + bigEndian16(side));
    std::string head = std::string("\xff\xd8\xff\xd0", 4) + real;
    // Where the careless reader looks next, the frame of the small picture waits inside a comment.
    const std::size_t misread = 4 + 0xffc0;
    const std::size_t commentLength = misread + header.size() - head.size() - 2;
    std::string comment = "\xff\xfe" + bigEndian16(commentLength) + std::string(commentLength - 2, '\0');
    comment.replace(misread - head.size(), header.size(), header);
    std::string rest = jpeg.substr(2);
    rest.erase(frame - 2, frameLength);
    return head + comment + rest;
}

TEST(ImageBytes, AJpegIsMeasuredByTheFrameThatIsDecoded) {
    const std::string plain = jpegOf({64, 32});
    const std::string afterStandaloneMarker = plain.substr(0, 2) + "\xff\xd0" + plain.substr(2);
    const std::string hiddenFrame = withFrameBehindAStandaloneMarker(3000);
    for (const std::string* bytes : {&plain, &afterStandaloneMarker, &hiddenFrame}) {
        const std::optional<Image> decoded = Image::decode(*bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(Image::measure(*bytes), PixelSize(decoded->width, decoded->height));
    }
    EXPECT_EQ(Image::measure(hiddenFrame), PixelSize(3000, 3000));
}

}  // namespace
}  // namespace tide7
