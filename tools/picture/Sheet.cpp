#include "tools/picture/Sheet.h"

#include "tools/picture/Image.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tide7::assets {
namespace {

// Between frames, in pixels of the finished sheet.
constexpr int kPadding = 2;
constexpr int kWidthStep = 64;
// A sheet at full detail has its frames start on even pixels, with margins trimmed to even pixels. Shown at half
// detail, each pixel of the halved sheet is then a whole point of one frame.
constexpr int kFullDetailGrid = 2;

struct Frame {
    std::string name;
    Image image;
    PixelRect trimmed;
    int x = 0, y = 0;
};

int roundedUp(int value, int grid) {
    return (value + grid - 1) / grid * grid;
}

/// The visible part, widened to the grid within the picture.
PixelRect trimmedOnGrid(const Image& image, int grid) {
    const PixelRect visible = image.visibleRect();
    const int left = visible.x / grid * grid;
    const int top = visible.y / grid * grid;
    const int right = std::min(image.width(), roundedUp(visible.x + visible.width, grid));
    const int bottom = std::min(image.height(), roundedUp(visible.y + visible.height, grid));
    return {left, top, right - left, bottom - top};
}

/// Drops each frame to the lowest place of a skyline `width` wide, and returns the height used. Frames start on
/// multiples of `grid`.
int pack(const std::vector<Frame*>& frames, int width, int padding, int grid) {
    std::vector<int> skyline(width - padding, padding);
    const int columns = static_cast<int>(skyline.size());
    for (Frame* frame : frames) {
        const int span = frame->trimmed.width + padding;
        if (span > columns) return INT_MAX;
        frame->y = INT_MAX;
        for (int x = (grid - padding % grid) % grid; x + span <= columns; x += grid) {
            if (skyline[x] >= frame->y || (grid == 1 && x > 0 && skyline[x] == skyline[x - 1])) continue;
            const int y = roundedUp(*std::max_element(skyline.begin() + x, skyline.begin() + x + span), grid);
            if (y >= frame->y) continue;
            frame->x = x + padding;
            frame->y = y;
        }
        std::fill_n(skyline.begin() + frame->x - padding, span, frame->y + frame->trimmed.height + padding);
    }
    return std::ranges::max(skyline);
}

/// Places the frames on the smallest sheet that is not much longer than wide.
Image arrange(std::vector<Frame>& frames, int padding, int grid) {
    std::vector<Frame*> tallestFirst;
    tallestFirst.reserve(frames.size());
    for (Frame& frame : frames) tallestFirst.push_back(&frame);
    std::ranges::stable_sort(tallestFirst, std::greater(), [](const Frame* frame) { return frame->trimmed.height; });

    int bestWidth = 0;
    int bestCost = INT_MAX;
    for (int width = kWidthStep; width <= kLargestSide; width += kWidthStep) {
        const int height = pack(tallestFirst, width, padding, grid);
        if (height > kLargestSide) continue;
        const int cost = width * height + (width - height) * (width - height) / 16;
        if (cost >= bestCost) continue;
        bestCost = cost;
        bestWidth = width;
    }
    if (bestWidth == 0) throw SourceError("the frames do not fit on one sheet");
    return {bestWidth, roundedUp(pack(tallestFirst, bestWidth, padding, grid), grid)};
}

Image shrunk(const Image& sheet, double factor) {
    Image small(static_cast<int>(std::ceil(sheet.width() * factor)),
                static_cast<int>(std::ceil(sheet.height() * factor)));
    const Canvas canvas = small.canvas();
    cairo_scale(canvas.get(), factor, factor);
    cairo_set_source_surface(canvas.get(), sheet.surface(), 0, 0);
    cairo_paint(canvas.get());
    return small;
}

std::string describe(const Frame& frame) {
    const std::pair<const char*, int> fields[] = {{"x", frame.x},
                                                  {"y", frame.y},
                                                  {"width", frame.trimmed.width},
                                                  {"height", frame.trimmed.height},
                                                  {"offsetX", frame.trimmed.x},
                                                  {"offsetY", frame.trimmed.y},
                                                  {"sourceWidth", frame.image.width()},
                                                  {"sourceHeight", frame.image.height()}};
    std::string text = "<key>" + escapeXml(frame.name) + "</key><dict>";
    for (const auto& [key, value] : fields) {
        text += std::string("<key>") + key + "</key><integer>" + std::to_string(value) + "</integer>";
    }
    return text + "</dict>\n";
}

std::vector<std::string> makeSheet(const std::string& texture, const std::vector<std::string>& names,
                                   const std::vector<std::string>& pictures, int detail) {
    const int grid = detail == kFullDetail ? kFullDetailGrid : 1;
    std::vector<Frame> frames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        Frame& frame = frames.emplace_back(Frame{names[i], Image::fromPng(pictures[i])});
        frame.trimmed = trimmedOnGrid(frame.image, grid);
    }
    Image sheet = arrange(frames, (kPadding * kFullDetail + detail - 1) / detail, grid);
    const Canvas canvas = sheet.canvas();
    std::string entries = "<key>texture</key><string>" + escapeXml(texture) + "</string>\n<key>frames</key><dict>\n";
    for (const Frame& frame : frames) {
        cairo_set_source_surface(canvas.get(), frame.image.surface(), frame.x - frame.trimmed.x,
                                 frame.y - frame.trimmed.y);
        cairo_paint(canvas.get());
        entries += describe(frame);
    }
    entries += "</dict>\n";
    if (detail == kFullDetail) return {sheet.toPng(), plistDocument(entries)};
    // The frames keep their measures, so that no size in the game depends on the detail.
    entries += "<key>detail</key><integer>" + std::to_string(detail) + "</integer>\n";
    return {shrunk(sheet, 1.0 * detail / kFullDetail).toPng(), plistDocument(entries)};
}

}  // namespace

Job sheetJob(const std::string& where, const std::string& path, const std::map<std::string, Step>& frames, int detail) {
    if (detail < 1 || detail > kFullDetail) throw SourceError("a sheet's detail is from 1 to 100");
    const std::string texture = fs::path(path + ".png").filename();
    // Sheets at full detail are keyed apart from those made before they were laid on the grid.
    Job job{where, {path + ".png", path + ".plist"}, "sheet " + texture};
    job.key += detail == kFullDetail ? " on even pixels" : " at " + std::to_string(detail);
    std::vector<std::string> names;
    for (const auto& [name, step] : frames) {
        names.push_back(name);
        job.key += " " + name + " " + step.key;
        job.parts.push_back(step);
    }
    job.make = [texture, names, detail](const std::vector<std::string>& pictures) {
        return makeSheet(texture, names, pictures, detail);
    };
    return job;
}

}  // namespace tide7::assets
