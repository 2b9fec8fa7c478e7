/*
 * Builds a textured four-cornered shape from rectangles, cuts parts out of it, mirrors its picture
 * and turns it into coloured vertices. Positions and texture coordinates share one corner order,
 * which kIndices relies on to form the triangles. Positions stay in node space until toVertices or
 * appendTo applies the transform.
 */
#include "engine/render/Quad.h"

#include <utility>

namespace engine {

const int Quad::kIndices[6] = {0, 1, 2, 0, 2, 3};

Quad Quad::ofRect(const Rect& local, const Rect& pixels, const Size& textureSize) {
    // A size of 0 is replaced by 1 so that the divisions stay finite.
    const float w = textureSize.width > 0.0f ? textureSize.width : 1.0f;
    const float h = textureSize.height > 0.0f ? textureSize.height : 1.0f;
    const float left = pixels.getMinX() / w;
    const float right = pixels.getMaxX() / w;
    const float top = pixels.getMinY() / h;
    const float bottom = pixels.getMaxY() / h;
    Quad quad;
    quad.position[0] = Vec2(local.getMinX(), local.getMinY());
    quad.position[1] = Vec2(local.getMaxX(), local.getMinY());
    quad.position[2] = Vec2(local.getMaxX(), local.getMaxY());
    quad.position[3] = Vec2(local.getMinX(), local.getMaxY());
    // Texture rows count downwards while node y grows upwards, so the bottom corners take the
    // larger v.
    quad.texCoord[0] = Vec2(left, bottom);
    quad.texCoord[1] = Vec2(right, bottom);
    quad.texCoord[2] = Vec2(right, top);
    quad.texCoord[3] = Vec2(left, top);
    return quad;
}

Quad Quad::part(const Rect& fraction) const {
    // The quad is a parallelogram in both spaces, so corners interpolate linearly.
    auto at = [](const Vec2 corners[4], float s, float t) {
        // Corner 2 is not read, as the other three imply it. With x from 0 to 100, s = 0.75 gives
        // 75; with u from 0.2 to 0.6 it gives 0.5.
        return corners[0] + (corners[1] - corners[0]) * s + (corners[3] - corners[0]) * t;
    };
    const float s0 = fraction.getMinX();
    const float s1 = fraction.getMaxX();
    const float t0 = fraction.getMinY();
    const float t1 = fraction.getMaxY();
    Quad result;
    const float s[4] = {s0, s1, s1, s0};
    const float t[4] = {t0, t0, t1, t1};
    for (int i = 0; i < 4; ++i) {
        result.position[i] = at(position, s[i], t[i]);
        result.texCoord[i] = at(texCoord, s[i], t[i]);
    }
    return result;
}

void Quad::swapLeftRight() {
    // Only texture coordinates move, so the shape stays put while its picture is mirrored.
    std::swap(texCoord[0], texCoord[1]);
    std::swap(texCoord[2], texCoord[3]);
}

void Quad::swapTopBottom() {
    std::swap(texCoord[0], texCoord[3]);
    std::swap(texCoord[1], texCoord[2]);
}

void Quad::toVertices(RenderVertex out[4], const AffineTransform& transform,
                      const Color4B& color) const {
    for (int i = 0; i < 4; ++i) {
        out[i] = RenderVertex{transform.apply(position[i]), color, texCoord[i]};
    }
}

void Quad::appendTo(std::vector<RenderVertex>& vertices, std::vector<int>& indices,
                    const AffineTransform& transform, const Color4B& color) const {
    // Taken before the corners are added: with 4 vertices already there, the new indices are 4, 5,
    // 6, 4, 6, 7.
    const int first = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        vertices.push_back(RenderVertex{transform.apply(position[i]), color, texCoord[i]});
    }
    for (int index : kIndices) {
        indices.push_back(first + index);
    }
}

}  // namespace engine
