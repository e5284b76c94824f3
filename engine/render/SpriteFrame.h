#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Decode.h"

namespace tide7 {

class Texture;

// A part of a texture as a picture of its own. A sheet's frames have their empty margins trimmed away.
class SpriteFrame : public Ref {
public:
    // The whole texture; null for null.
    static SpriteFrame* create(Texture* texture);
    // `part` is in points from the texture's top left.
    static SpriteFrame* create(Texture* texture, Rect part);
    // A whole picture through the texture cache; null, and a report, when it cannot be read.
    static SpriteFrame* createFromFile(std::string_view path);

    // In pixels from the top left: the part of the texture, its place in the untrimmed picture, that picture's size.
    // A `detail` below 1 says that the texture was shrunk by that factor after these were measured.
    SpriteFrame(std::string name, Texture* texture, Rect part, Point offset, Size untrimmed, float detail = 1);

    const std::string& name() const { return name_; }
    Texture* texture() const { return texture_; }
    // Untrimmed, in points.
    Size size() const { return size_; }
    // Where the pixels lie within `size`, y up, and their texture coordinates.
    Rect bounds() const { return bounds_; }
    Rect texCoords() const { return texCoords_; }
    // The texture coordinates of a rectangle within `bounds`.
    Rect texCoordsOf(Rect part) const;
    // What a rectangle has in common with `bounds`; of size 0 when nothing.
    Rect clipped(Rect part) const;

private:
    std::string name_;
    RefPtr<Texture> texture_;
    Size size_;
    Rect bounds_;
    Rect texCoords_;
};

// The frames of the loaded sheets, by name.
class SpriteFrameCache : public Singleton<SpriteFrameCache> {
public:
    // A loaded sheet is not read again. False, and a report, when the plist or its picture cannot be read.
    bool addSheet(std::string_view plistPath, Decode when = Decode::Ahead);
    // Sprites and animations keep the frames that they have.
    void removeSheet(std::string_view plistPath);
    void add(std::string_view name, SpriteFrame* frame);
    void purge();

    // Null, and a report, when there is none.
    SpriteFrame* frame(std::string_view name) const;
    // Null without a report: for frames that may be absent.
    SpriteFrame* find(std::string_view name) const;

private:
    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> frames_;
    std::map<std::string, std::vector<RefPtr<SpriteFrame>>, std::less<>> sheets_;
};

}  // namespace tide7
