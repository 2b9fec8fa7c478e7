#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

class Texture2D;

// One corner of a drawn triangle: where it lies in design points (y up), its colour (which
// multiplies the texture) and where it samples the texture, from (0, 0) at the texture's
// top-left to (1, 1) at its bottom-right.
struct RenderVertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

// What a frame is drawn with. The director visits the running scene with it once per frame
// (nodes paint themselves in Node::draw); without one, frames run without drawing.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() {}
    virtual void endFrame() {}

    // Blends triangles over what is drawn so far; `texture` null fills them with the vertex
    // colours. `indices` name three vertices per triangle.
    virtual void drawTriangles(Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                               const int* indices, int indexCount) {}

    // Until the matching popClipRect, nothing is drawn outside `rect` (design points, in the
    // space the vertices are given in) nor outside the clip rectangles pushed before it.
    virtual void pushClipRect(const Rect& rect) {}
    virtual void popClipRect() {}

    // The last frame as a PNG file; false (with a log line) when there is no picture to save.
    virtual bool saveScreenshot(const std::string& path) { return false; }
};

}  // namespace engine
