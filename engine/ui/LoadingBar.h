#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {
namespace ui {

// A bar showing a percentage: the part of its picture that stands for it, kept at the left
// edge (direction LEFT, the bar grows to the right) or at the right edge (RIGHT).
class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static RefPtr<LoadingBar> create();
    static RefPtr<LoadingBar> create(const std::string& file, float percent = 0.0f);
    static RefPtr<LoadingBar> create(const std::string& file, TextureResType type,
                                     float percent = 0.0f);

    bool loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return image_.getName(); }
    // Clamped to 0 … 100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return image_.isScale9Enabled(); }
    void setCapInsets(const Rect& insets);

    Size getVirtualRendererSize() const override { return image_.getOriginalSize(); }
    // The node drawing the bar; null when nothing shows (no picture, or 0 %).
    Node* getVirtualRenderer() const { return image_.getRenderer(); }
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    LoadingBar();

    void onSizeChanged() override;
    void onDisplayedColorChanged() override;
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    void showPercent();

    WidgetImage image_;
    float percent_ = 100.0f;
    Direction direction_ = Direction::LEFT;
};

}  // namespace ui
}  // namespace engine
