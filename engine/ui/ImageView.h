#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {
namespace ui {

// A picture as a widget. It takes the picture's size, unless it keeps a size of its own
// (ignoreContentAdaptWithSize(false)); then the picture is stretched over it, or cut in nine
// with scale9 enabled. Touches only when enabled, like every widget.
class ImageView : public Widget {
public:
    static RefPtr<ImageView> create();
    // Null when the picture is not there.
    static RefPtr<ImageView> create(const std::string& file,
                                    TextureResType type = TextureResType::LOCAL);

    // False, the old picture kept, when the new one is not there.
    bool loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return image_.getName(); }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return image_.isScale9Enabled(); }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return image_.getCapInsets(); }

    Size getVirtualRendererSize() const override { return image_.getOriginalSize(); }
    // The node that draws the picture (a Sprite or a Scale9Sprite); null without a picture.
    Node* getVirtualRenderer() const { return image_.getRenderer(); }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    ImageView();

    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;
    void onDisplayedColorChanged() override;

private:
    WidgetImage image_;
};

}  // namespace ui
}  // namespace engine
