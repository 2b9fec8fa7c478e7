#pragma once

#include <cstddef>
#include <string>

#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace ui {

// A text as a widget, drawn by a Label. It takes the text's size, unless it keeps a size of its
// own, which then is the box the text is aligned and broken in. A font that cannot be found or
// opened falls back to the system font, so a text always shows.
class Text : public Widget {
public:
    static RefPtr<Text> create();
    static RefPtr<Text> create(const std::string& text, const std::string& fontName,
                               float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // In characters, not bytes.
    std::size_t getStringLength() const;

    // "" is the system font.
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    void enableOutline(const Color4B& color, int width);
    void disableOutline() { enableOutline(outlineColor_, 0); }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return hAlignment_; }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return vAlignment_; }
    // A box the text is broken and aligned in, whatever the widget's size; zero: none.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return areaSize_; }
    // What the label does with a text larger than its box (Label's Overflow).
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return overflow_; }

    void ignoreContentAdaptWithSize(bool ignore) override;
    Size getVirtualRendererSize() const override;
    Label* getVirtualRenderer() const { return label_.get(); }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    Text();

    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;
    void onDisplayedColorChanged() override;

private:
    void makeLabel();
    void applyLook();
    void textSizeChanged();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 20.0f;
    Color4B textColor_ = Color4B::WHITE;
    Color4B outlineColor_ = Color4B::BLACK;
    int outlineWidth_ = 0;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Size areaSize_;
    Overflow overflow_ = Overflow::NONE;
    RefPtr<Label> label_;
};

}  // namespace ui
}  // namespace engine
