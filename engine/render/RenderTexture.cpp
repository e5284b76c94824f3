/*
 * Owns a texture, has the director's renderer draw nodes into it, and writes it to a file.
 */
#include "engine/render/RenderTexture.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace tide7 {

RenderTexture* RenderTexture::create(Size size, float scale) {
    return make<RenderTexture>(size, scale);
}

RenderTexture::RenderTexture(Size size, float scale) {
    // Rounds to whole pixels: 10.3 points at a scale of 2 make 21.
    const auto pixels = [scale](float points) { return static_cast<int>(std::lround(points * scale)); };
    texture_ = make<Texture>(PixelSize{pixels(size.width), pixels(size.height)}, scale);
}

bool RenderTexture::capture(const std::vector<Node*>& nodes, Color background) {
    Renderer* renderer = Director::instance()->renderer();
    return renderer && renderer->drawInto(*texture_, background, [&] {
        for (Node* node : nodes) {
            // The node gets its parent's transform, as its ancestors are not visited here; one
            // without a parent starts from the identity.
            if (node) node->visit(*renderer, node->parent() ? node->parent()->toWorldTransform() : Affine());
        }
    });
}

bool RenderTexture::save(std::string_view path) const {
    Renderer* renderer = Director::instance()->renderer();
    const auto image = renderer ? renderer->readTexture(*texture_) : std::nullopt;
    TextureCache::instance()->remove(path);
    // A failed read also ends in a black picture of the same pixel size.
    return image ? image->save(path) : Image(texture_->pixelSize(), kBlack).save(path);
}

}  // namespace tide7
