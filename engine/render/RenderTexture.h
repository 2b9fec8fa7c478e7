#pragma once

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Node;
class SdlRenderer;

// A picture that nodes are drawn into, one pixel per point, transparent black at first:
// begin, visit nodes, end; then save it as a PNG with alpha or show it with a sprite. It draws
// with the director's renderer (or, in runs without one, a headless renderer of its own).
class RenderTexture : public Ref {
public:
    using SavedCallback = std::function<void(RenderTexture* texture, const std::string& fullPath)>;

    // Sizes are truncated to whole pixels; null (with a log line) when that leaves nothing.
    static RefPtr<RenderTexture> create(float width, float height);
    // `node` as it shows inside its parent, in the rectangle `region` of the parent's space:
    // the region's bottom-left corner becomes the picture's. With the running scene as the
    // node, a region of the screen.
    static RefPtr<RenderTexture> captureNode(Node* node, const Rect& region);
    static RefPtr<RenderTexture> captureRunningScene(const Rect& region);

    // --- Drawing --------------------------------------------------------------------------
    // What is drawn until end() goes into this picture, over what it holds already.
    void begin();
    void beginWithClear(const Color4B& color);
    // Draws `node` and what is on it as its parent would show it, with the parent's origin at
    // the picture's bottom-left corner (so the node's own position counts). `offset` moves
    // it further. Only between begin and end.
    void visit(Node* node, const Vec2& offset = Vec2::ZERO);
    void end();
    void clear(const Color4B& color);

    // --- Result ---------------------------------------------------------------------------
    Texture2D* getTexture() const { return texture_.get(); }
    int getPixelsWide() const { return texture_->getPixelsWide(); }
    int getPixelsHigh() const { return texture_->getPixelsHigh(); }
    PixelBuffer readPixels() const;
    // PNG with alpha: a relative name goes into the writable directory, an absolute path is
    // used as it is. `done` runs before this returns, with the full path, or with the empty
    // string when the file could not be written (also logged).
    bool saveToFile(const std::string& fileName, const SavedCallback& done = nullptr);

protected:
    explicit RenderTexture(RefPtr<Texture2D> texture) : texture_(std::move(texture)) {}

private:
    RefPtr<Texture2D> texture_;
    SdlRenderer* drawing_ = nullptr;  // between begin and end
};

}  // namespace engine
