#pragma once

#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/scene/Renderer.h"

namespace engine {

// A textured quadrilateral in node space: its corners bottom-left, bottom-right, top-right,
// top-left, each with the texture coordinate it shows.
struct Quad {
    Vec2 position[4];
    Vec2 texCoord[4];

    // The rectangle `local` showing the texture's `pixels` (from its top-left corner) of a
    // texture `textureSize` pixels large.
    static Quad ofRect(const Rect& local, const Rect& pixels, const Size& textureSize);

    // The part `fraction` of this quad, in fractions of its width and height from its
    // bottom-left corner; corners and texture coordinates are interpolated alike.
    Quad part(const Rect& fraction) const;
    void swapLeftRight();
    void swapTopBottom();

    void toVertices(RenderVertex out[4], const AffineTransform& transform,
                    const Color4B& color) const;
    void appendTo(std::vector<RenderVertex>& vertices, std::vector<int>& indices,
                  const AffineTransform& transform, const Color4B& color) const;

    // Two triangles over the four corners.
    static const int kIndices[6];
};

}  // namespace engine
