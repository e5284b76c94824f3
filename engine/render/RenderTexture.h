#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace tide7 {

class Node;

// A picture of nodes, taken with the director's renderer.
class RenderTexture : public Ref {
public:
    // `scale` is pixels to a point.
    static RenderTexture* create(Size size, float scale = 1);

    RenderTexture(Size size, float scale);

    // Replaces the picture by the nodes, each where it is on the screen. False without a renderer.
    bool capture(const std::vector<Node*>& nodes, Color background = kBlack);
    // As JPEG or PNG, by the path's ending; the texture cache forgets an older picture of that path.
    // With nothing captured the picture is black, so that a run without a renderer finds the same files.
    bool save(std::string_view path) const;
    Texture* texture() const { return texture_; }

private:
    RefPtr<Texture> texture_;
};

}  // namespace tide7
