/*
 * Cuts textures into named frames and keeps the frames of loaded sheets. A frame turns its pixel
 * measures, counted down from the top left, into points with y up and into texture coordinates
 * once, when it is made. The cache holds frames twice: by name for lookup, and by sheet so that a
 * sheet can publish its names again or withdraw them. Both maps own references, so a frame leaves
 * the cache only when neither has it.
 */
#include "engine/render/SpriteFrame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/render/Texture.h"

namespace tide7 {

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? create(texture, Rect({}, texture->size())) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, Rect part) {
    if (!texture) return nullptr;
    // The constructor divides by the scale again: at scale 2, a part 50 points wide is 100 pixels
    // here and has a size of 50 points.
    const Rect pixels(part.origin() * texture->scale(), part.size() * texture->scale());
    return make<SpriteFrame>(texture->name(), texture, pixels, Point(), pixels.size());
}

SpriteFrame* SpriteFrame::createFromFile(std::string_view path) {
    return create(TextureCache::instance()->load(path));
}

SpriteFrame::SpriteFrame(std::string name, Texture* texture, Rect part, Point offset, Size untrimmed, float detail)
    : name_(std::move(name)), texture_(texture) {
    const float toPoints = 1 / texture->scale();
    size_ = untrimmed * toPoints;
    // The offset counts down from the top, the bounds up from the bottom. With 100 pixels
    // untrimmed, an offset of 10 and a part 60 high, 30 pixels lie below it, or 15 points at scale
    // 2.
    bounds_ = {Point(offset.x, untrimmed.height - offset.y - part.height) * toPoints, part.size() * toPoints};
    // Only the texture coordinates use `detail`: at 0.5, pixel 200 of the sheet's measures is
    // pixel 100 of the texture. The span's height is negative where the texture has its top row
    // first.
    const Point lowerLeft = texture->coordinate(part.x * detail, (part.y + part.height) * detail);
    const Point span = texture->coordinate((part.x + part.width) * detail, part.y * detail) - lowerLeft;
    texCoords_ = {lowerLeft, Size(span.x, span.y)};
}

Rect SpriteFrame::texCoordsOf(Rect part) const {
    // Avoids a division by zero for an empty frame.
    if (bounds_.width <= 0 || bounds_.height <= 0) return texCoords_;
    const Point perPoint(texCoords_.width / bounds_.width, texCoords_.height / bounds_.height);
    return {texCoords_.x + (part.x - bounds_.x) * perPoint.x, texCoords_.y + (part.y - bounds_.y) * perPoint.y,
            part.width * perPoint.x, part.height * perPoint.y};
}

// With bounds from 10 to 50, a part from 40 to 80 gives 40 and width 10; one from 60 to 80 gives
// width 0.
Rect SpriteFrame::clipped(Rect part) const {
    const float left = std::max(part.x, bounds_.x);
    const float bottom = std::max(part.y, bounds_.y);
    return {left, bottom, std::max(0.0f, std::min(part.right(), bounds_.right()) - left),
            std::max(0.0f, std::min(part.top(), bounds_.top()) - bottom)};
}

bool SpriteFrameCache::addSheet(std::string_view plistPath, Decode when) {
    auto sheet = sheets_.find(plistPath);
    if (sheet == sheets_.end()) {
        const auto plist = Plist::load(plistPath);
        if (!plist) return false;
        if (!plist->has("texture") || !plist->has("frames")) {
            reportMissing("readable sheet", plistPath);
            return false;
        }
        // Without a slash, rfind gives npos, and adding 1 wraps it to 0: the folder is then empty.
        const std::string folder(plistPath.substr(0, plistPath.rfind('/') + 1));
        const float detail = (*plist)["detail"].number(100) / 100;
        Texture* texture = TextureCache::instance()->load(folder + (*plist)["texture"].text, when, detail);
        if (!texture) return false;

        // The entry is made only once plist and texture are there, so a failed sheet is tried
        // again at the next call.
        sheet = sheets_.try_emplace(std::string(plistPath)).first;
        for (const Plist& entry : (*plist)["frames"].items) {
            const Rect part(entry["x"].number(), entry["y"].number(), entry["width"].number(),
                            entry["height"].number());
            const Point offset(entry["offsetX"].number(), entry["offsetY"].number());
            const Size untrimmed(entry["sourceWidth"].number(part.width), entry["sourceHeight"].number(part.height));
            sheet->second.emplace_back(make<SpriteFrame>(entry.key, texture, part, offset, untrimmed, detail));
        }
    }
    // Also for a sheet that was loaded before: its twin in another language may have taken the names since.
    for (SpriteFrame* frame : sheet->second) add(frame->name(), frame);
    return true;
}

void SpriteFrameCache::removeSheet(std::string_view plistPath) {
    const auto sheet = sheets_.find(plistPath);
    if (sheet == sheets_.end()) return;
    for (SpriteFrame* frame : sheet->second) {
        // Another sheet may have taken the name since; its frame stays. The sheet's own references
        // keep the frames alive through this loop.
        if (find(frame->name()) == frame) frames_.erase(frame->name());
    }
    sheets_.erase(sheet);
}

void SpriteFrameCache::add(std::string_view name, SpriteFrame* frame) {
    if (frame) frames_.insert_or_assign(std::string(name), frame);
}

// Forgetting the sheets too makes the next addSheet read them again.
void SpriteFrameCache::purge() {
    frames_.clear();
    sheets_.clear();
}

SpriteFrame* SpriteFrameCache::frame(std::string_view name) const {
    SpriteFrame* found = find(name);
    if (!found) reportMissing("frame", name);
    return found;
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

}  // namespace tide7
