#pragma once

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/engine/Stage.h"

namespace tide7 {

inline constexpr Color kPureBlue{0, 0, 255};

inline void PrintTo(Color color, std::ostream* out) {
    *out << format("(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

MATCHER_P(LooksLike, color, "") {
    return std::abs(arg.r - color.r) <= 3 && std::abs(arg.g - color.g) <= 3 && std::abs(arg.b - color.b) <= 3;
}

// A stage with an asset folder of its own, which has the real fonts. Reports of what is missing become events.
class Studio : public Stage {
protected:
    Studio() {
        std::filesystem::create_directory_symlink(realAssets + "fonts", folder + "/fonts");
        files::setAssetFolder(folder);
        setMissingListener([this](const std::string& what) { events.push_back(what); });
    }
    ~Studio() override {
        setMissingListener(nullptr);
        TextureCache::instance()->purge();
        SpriteFrameCache::instance()->purge();
        files::setAssetFolder(realAssets);
        std::filesystem::remove_all(folder);
    }

    // A picture of rows of letters, each a square of `cell` pixels: Red, Green, Blue, White, or '.' for clear.
    static Image picture(const std::vector<std::string>& rows, int cell) {
        Image image({static_cast<int>(rows[0].size()) * cell, static_cast<int>(rows.size()) * cell});
        constexpr Color kColors[] = {kRed, kGreen, kPureBlue, kWhite, kClear};
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                image.at(x, y) = kColors[std::string_view("RGBW.").find(rows[y / cell][x / cell])];
            }
        }
        return image;
    }

    // The same as a sprite, with squares of `cell` points.
    static Sprite* sprite(const std::vector<std::string>& rows, int cell) {
        return place(Sprite::createWithTexture(Texture::create(picture(rows, 2 * cell)))).anchor(0, 0);
    }

    static std::string entry(const std::string& key, const std::string& text) {
        return "<key>" + key + "</key><string>" + text + "</string>";
    }
    static void writePlist(const std::string& path, const std::string& entries) {
        files::write(path, "<plist><dict>" + entries + "</dict></plist>");
    }

    std::string realAssets = files::assetFolder();
    std::string folder = mkdtemp((testing::TempDir() + "tide7-XXXXXX").data());
};

// A studio that draws through GL, on 120 x 80 points of one pixel each.
class Canvas : public Studio {
protected:
    static constexpr PixelSize kPixels{120, 80};

    void SetUp() override {
        director.setWindowSize({kPixels.width, kPixels.height});
        context = OffscreenContext::create(kPixels);
        ASSERT_TRUE(context);
    }
    void TearDown() override { director.setWindowSize({960, 640}); }

    Image frame() {
        director.drawFrame();
        return context->renderer().readFrame();
    }

    // The frame in the letters of `picture`, from the middle of each square; black is '.', and any other colour '?'.
    std::vector<std::string> seen(int columns, int rows, int cell) {
        const Image image = frame();
        std::vector<std::string> letters(rows, std::string(columns, '?'));
        constexpr std::pair<char, Color> kLetters[] = {
            {'R', kRed}, {'G', kGreen}, {'B', kPureBlue}, {'W', kWhite}, {'.', kBlack}};
        for (int i = 0; i < columns * rows; ++i) {
            const Color color =
                image.at(i % columns * cell + cell / 2, image.height - (rows - i / columns) * cell + cell / 2);
            for (const auto& [letter, known] : kLetters) {
                if (testing::Value(color, LooksLike(known))) letters[i / columns][i % columns] = letter;
            }
        }
        return letters;
    }

    Color pixel(int x, int y) { return frame().at(x, kPixels.height - 1 - y); }

    std::unique_ptr<OffscreenContext> context;
};

}  // namespace tide7
