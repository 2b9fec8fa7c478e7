/*
 * Draws nodes into a texture by pushing it as the SDL renderer's target and popping it afterwards.
 * begin stores the renderer in drawing_ only when the push succeeded, and the other calls test
 * that pointer: visit draws through it, end pops the target and resets it, and readPixels uses the
 * current renderer when it is null. A successful begin needs its end, since the target stays on
 * the renderer's stack until then.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/AffineTransform.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

RefPtr<RenderTexture> RenderTexture::create(float width, float height) {
    RefPtr<Texture2D> texture =
        Texture2D::createRenderTarget(static_cast<int>(width), static_cast<int>(height));
    if (!texture) {
        return nullptr;
    }
    return RefPtr<RenderTexture>(new RenderTexture(std::move(texture)));
}

RefPtr<RenderTexture> RenderTexture::captureNode(Node* node, const Rect& region) {
    if (!node) {
        log("RenderTexture: there is no node to capture");
        return nullptr;
    }
    RefPtr<RenderTexture> texture = create(region.size.width, region.size.height);
    if (!texture) {
        return nullptr;
    }
    texture->begin();
    // Moves the region's corner onto the picture's: an origin of (100, 50) gives a translation of
    // (-100, -50), so a point at (120, 60) lands on (20, 10).
    texture->visit(node, -region.origin);
    texture->end();
    return texture;
}

RefPtr<RenderTexture> RenderTexture::captureRunningScene(const Rect& region) {
    return captureNode(Director::getInstance()->getRunningScene(), region);
}

void RenderTexture::begin() {
    if (drawing_) {
        log("RenderTexture: begin while already begun; ignored");
        return;
    }
    SdlRenderer* renderer = SdlRenderer::current();
    if (renderer && renderer->pushTarget(texture_.get())) {
        drawing_ = renderer;
    }
}

void RenderTexture::beginWithClear(const Color4B& color) {
    begin();
    clear(color);
}

void RenderTexture::clear(const Color4B& color) {
    if (drawing_) {
        drawing_->clearTarget(color);
        return;
    }
    // Outside begin and end the clear opens the target for itself and closes it again.
    begin();
    if (drawing_) {
        drawing_->clearTarget(color);
        end();
    }
}

void RenderTexture::visit(Node* node, const Vec2& offset) {
    if (!drawing_) {
        log("RenderTexture: visit outside begin and end draws nothing");
        return;
    }
    if (node) {
        // Keeps the node alive through its own visit, which may drop the last other reference.
        RefPtr<Node> hold(node);
        node->visit(*drawing_, AffineTransform::translation(offset.x, offset.y));
    }
}

void RenderTexture::end() {
    if (drawing_) {
        drawing_->popTarget();
        drawing_ = nullptr;
    }
}

PixelBuffer RenderTexture::readPixels() const {
    SdlRenderer* renderer = drawing_ ? drawing_ : SdlRenderer::current();
    return renderer ? renderer->readTarget(texture_.get()) : PixelBuffer();
}

bool RenderTexture::saveToFile(const std::string& fileName, const SavedCallback& done) {
    // `done` may release the caller's reference; this one keeps the object alive until the return.
    RefPtr<RenderTexture> hold(this);
    const std::string path = !fileName.empty() && fileName.front() == '/'
                                 ? fileName
                                 : FileUtils::getInstance()->getWritablePath() + fileName;
    // With an empty name the path would be the bare directory, so nothing is written.
    const bool saved = !fileName.empty() && readPixels().savePng(path);
    if (!saved) {
        log("RenderTexture: the picture was not saved as %s", path.c_str());
    }
    if (done) {
        done(this, saved ? path : std::string());
    }
    return saved;
}

}  // namespace engine
