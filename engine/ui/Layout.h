#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {
namespace ui {

// A plain container widget: positioned by its bottom-left corner (anchor (0, 0)), optionally
// filled with a colour or a picture behind its children, and optionally clipping them to its
// rectangle (then touches outside it do not reach them either). Takes no touches unless
// enabled.
class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID };

    static RefPtr<Layout> create();

    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }

    void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    void setBackGroundColor(const Color3B& color) { backgroundColor_ = color; }
    const Color3B& getBackGroundColor() const { return backgroundColor_; }
    void setBackGroundColorOpacity(std::uint8_t opacity) { backgroundOpacity_ = opacity; }
    std::uint8_t getBackGroundColorOpacity() const { return backgroundOpacity_; }

    // Stretched over the layout; false when the picture is not there.
    bool setBackGroundImage(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void setBackGroundImageScale9Enabled(bool enabled);
    void setBackGroundImageCapInsets(const Rect& insets);
    void removeBackGroundImage();
    const std::string& getBackGroundImageFile() const { return background_.getName(); }

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    Layout();

    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;
    void onDisplayedColorChanged() override;

private:
    bool clippingEnabled_ = false;
    BackGroundColorType colorType_ = BackGroundColorType::NONE;
    Color3B backgroundColor_;
    std::uint8_t backgroundOpacity_ = 255;
    WidgetImage background_;
};

}  // namespace ui
}  // namespace engine
