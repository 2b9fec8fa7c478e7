#pragma once

#include <cstdint>
#include <string>

#include "engine/action/SpriteFrame.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextureResType.h"

namespace engine {

class Renderer;

namespace ui {

// One picture a widget draws of itself (a button's face, a check box's cross): stretched over
// the widget, or cut in nine by cap insets, optionally greyed, zoomed about its centre or shown
// only in part from one side. The node that draws it is made when it is first drawn after a
// change, so copying an image for a clone costs no drawing work.
class WidgetImage {
public:
    WidgetImage() = default;
    // A copy shows the same picture with a node of its own.
    WidgetImage(const WidgetImage& other);
    WidgetImage& operator=(const WidgetImage& other);

    // False, the image left empty, when the file or frame is not there (the texture cache logs
    // a missing file); an empty name empties the image.
    bool load(const std::string& name, TextureResType type);
    void clear();
    bool isLoaded() const { return frame_ != nullptr; }
    const std::string& getName() const { return name_; }
    TextureResType getResType() const { return type_; }
    // The picture's own size; zero when empty.
    Size getOriginalSize() const;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    // The stretchable centre in pixels from the picture's top-left; empty: the middle third.
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }
    void setGrey(bool grey);
    bool isGrey() const { return grey_; }
    // Shows `fraction` (0 to 1) of the picture's width, kept from its left or right edge.
    void setShownFraction(float fraction, bool fromRight);
    float getShownFraction() const { return fraction_; }
    void setZoom(float zoom);
    float getZoom() const { return zoom_; }
    // The widget's displayed colour and opacity, which the picture is multiplied by.
    void setDisplayedColor(std::uint8_t opacity, const Color3B& color);

    // The widget's size; the picture covers it.
    void setSize(const Size& size);
    const Size& getSize() const { return size_; }

    void draw(Renderer& renderer, const AffineTransform& widgetTransform);
    // The node drawn (a Sprite or a Scale9Sprite), placed in the widget's space; null when empty.
    Node* getRenderer() const;

private:
    void rebuild() const;

    RefPtr<SpriteFrame> frame_;
    RefPtr<Texture2D> texture_;
    std::string name_;
    TextureResType type_ = TextureResType::LOCAL;
    bool scale9_ = false;
    Rect capInsets_;
    bool grey_ = false;
    float fraction_ = 1.0f;
    bool fromRight_ = false;
    float zoom_ = 1.0f;
    Size size_;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    mutable RefPtr<Node> renderer_;
    mutable bool dirty_ = true;
};

}  // namespace ui
}  // namespace engine
