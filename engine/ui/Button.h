#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {
namespace ui {

// A button: a picture for each of normal, pressed and disabled, an optional title on top, and
// optionally the pressed action, which draws it larger while pressed. Touch is enabled from
// the start. A disabled (or not bright) button without a disabled picture shows its normal
// picture in grey. The button takes the normal picture's size unless it keeps its own, which
// the pictures are then stretched (or, with scale9, cut in nine) to.
class Button : public Widget {
public:
    static RefPtr<Button> create();
    // Missing pictures leave their state showing the normal one (the texture cache logs them).
    static RefPtr<Button> create(const std::string& normal, const std::string& pressed = "",
                                 const std::string& disabled = "",
                                 TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // --- Pictures -------------------------------------------------------------------------
    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled, TextureResType type = TextureResType::LOCAL);
    bool loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalFile() const { return normal_.getName(); }
    const std::string& getPressedFile() const { return pressed_.getName(); }
    const std::string& getDisabledFile() const { return disabled_.getName(); }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return normal_.isScale9Enabled(); }
    void setCapInsets(const Rect& insets);

    // --- Pressed action -------------------------------------------------------------------
    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return pressedActionEnabled_; }
    // How much larger it is drawn while pressed: 0.1 is a tenth.
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    // --- Title ----------------------------------------------------------------------------
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return titleText_; }
    void setTitleFontName(const std::string& name);
    const std::string& getTitleFontName() const { return titleFontName_; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return titleColor_; }
    // Null until a title is set.
    Label* getTitleRenderer() const { return title_.get(); }

    // --- What is drawn --------------------------------------------------------------------
    enum class Face { NORMAL, PRESSED, DISABLED };
    // The picture shown now.
    Face getShownFace() const { return face_; }
    // The node drawing the picture shown now; null without pictures.
    Node* getShownRenderer() const;
    Size getVirtualRendererSize() const override;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    Button();

    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;
    void onDisplayedColorChanged() override;
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    const WidgetImage& shownImage() const;
    WidgetImage& shownImage();
    void showFace(Face face);
    void makeTitle();
    void placeTitle();

    WidgetImage normal_;
    WidgetImage pressed_;
    WidgetImage disabled_;
    Face face_ = Face::NORMAL;
    bool pressedActionEnabled_ = false;
    float zoomScale_;
    std::string titleText_;
    std::string titleFontName_;
    float titleFontSize_ = 14.0f;
    Color3B titleColor_;
    RefPtr<Label> title_;
};

}  // namespace ui
}  // namespace engine
