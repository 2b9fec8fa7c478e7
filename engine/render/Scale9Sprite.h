#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"

namespace engine {

// A picture cut in nine by its cap insets and stretched to the content size: the corners keep
// their size, the edges stretch along their length, the centre both ways. The cap insets are
// the stretchable centre, a rectangle in pixels from the top-left of the picture's rectangle;
// an empty one is the middle third. When the content is smaller than the corners, they shrink
// to fit. Anchored in the middle.
class Scale9Sprite : public Node {
public:
    // Null when the picture cannot be read (the texture cache logs the file).
    static RefPtr<Scale9Sprite> create(const std::string& file);
    static RefPtr<Scale9Sprite> create(const std::string& file, const Rect& rect,
                                       const Rect& capInsets);
    static RefPtr<Scale9Sprite> createWithTexture(RefPtr<Texture2D> texture, const Rect& rect,
                                                  const Rect& capInsets);

    bool initWithTexture(RefPtr<Texture2D> texture, const Rect& rect, const Rect& capInsets);

    // Insets outside the rectangle are replaced by the middle third, with a log line.
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }
    // The size of the picture's rectangle: the content size at creation.
    const Size& getOriginalSize() const { return rect_.size; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Texture2D* getTexture() const { return texture_.get(); }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    Scale9Sprite();

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    Rect capInsets_;
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
