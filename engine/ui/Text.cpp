/*
 * Shows a string through a Label that the widget holds and draws itself, so box, position and
 * colours are handed over explicitly. The settings live in the fields; a new font or font size
 * builds a new label in makeLabel, and applyLook puts the other settings on it. After a change
 * that can alter the measured text, textSizeChanged reports the label's size to the widget, and
 * onSizeChanged then places the label.
 */
#include "engine/ui/Text.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace engine {
namespace ui {

RefPtr<Text> Text::create() {
    RefPtr<Text> text(new Text());
    if (!text->init()) {
        return nullptr;
    }
    text->makeLabel();
    return text;
}

RefPtr<Text> Text::create(const std::string& string, const std::string& fontName, float fontSize) {
    RefPtr<Text> text(new Text());
    if (!text->init()) {
        return nullptr;
    }
    // Set straight into the fields, so that one label is built once all three are known.
    text->text_ = string;
    text->fontName_ = fontName;
    text->fontSize_ = fontSize;
    text->makeLabel();
    return text;
}

// No label exists yet, so the widget begins with size zero and takes the text's size later.
Text::Text() { ignoreContentAdaptWithSize(true); }

void Text::setString(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    if (label_) {
        label_->setString(text);
    }
    textSizeChanged();
}

std::size_t Text::getStringLength() const { return utf8::length(text_); }

void Text::setFontName(const std::string& name) {
    if (name != fontName_) {
        fontName_ = name;
        makeLabel();
    }
}

void Text::setFontSize(float size) {
    if (size != fontSize_) {
        fontSize_ = size;
        makeLabel();
    }
}

void Text::setTextColor(const Color4B& color) {
    textColor_ = color;
    if (label_) {
        label_->setTextColor(color);
    }
}

void Text::enableOutline(const Color4B& color, int width) {
    outlineColor_ = color;
    outlineWidth_ = width > 0 ? width : 0;
    if (label_) {
        label_->enableOutline(color, outlineWidth_);
    }
    textSizeChanged();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    hAlignment_ = alignment;
    if (label_) {
        label_->setAlignment(hAlignment_, vAlignment_);
    }
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    vAlignment_ = alignment;
    if (label_) {
        label_->setAlignment(hAlignment_, vAlignment_);
    }
}

void Text::setTextAreaSize(const Size& size) {
    areaSize_ = size;
    applyLook();
    textSizeChanged();
}

void Text::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    applyLook();
    textSizeChanged();
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    // The box the label breaks lines in depends on it.
    applyLook();
    // Widget measured the label in its old box; with the new one set, the size is taken again.
    textSizeChanged();
}

Size Text::getVirtualRendererSize() const { return label_ ? label_->getContentSize() : Size::ZERO; }

void Text::draw(Renderer& renderer, const AffineTransform& transform) {
    if (label_) {
        label_->visit(renderer, transform);
    }
}

void Text::makeLabel() {
    label_ = Label::createWithTTF(text_, fontName_, fontSize_);
    // The system font is tried only when a font was named. label_ can still end up null, which is
    // why its users check it.
    if (!label_ && !fontName_.empty()) {
        log("Text: \"%s\" is shown in the system font instead of %s", text_.c_str(),
            fontName_.c_str());
        label_ = Label::createWithSystemFont(text_, fontSize_);
    }
    applyLook();
    textSizeChanged();
}

void Text::applyLook() {
    if (!label_) {
        return;
    }
    label_->setTextColor(textColor_);
    label_->enableOutline(outlineColor_, outlineWidth_);
    label_->setAlignment(hAlignment_, vAlignment_);
    label_->setOverflow(overflow_);
    // The text area wins over the widget's size, and one side is enough: an area of 200 by 0 is
    // passed on as it is. A widget sized by its text gets no box, since its size follows from the
    // text.
    if (areaSize_.width > 0.0f || areaSize_.height > 0.0f) {
        label_->setDimensions(areaSize_.width, areaSize_.height);
    } else if (!isIgnoreContentAdaptWithSize()) {
        label_->setDimensions(getContentSize().width, getContentSize().height);
    } else {
        label_->setDimensions(0.0f, 0.0f);
    }
    onDisplayedColorChanged();
}

void Text::textSizeChanged() { updateContentSizeWithTextureSize(getVirtualRendererSize()); }

RefPtr<Widget> Text::createCloneInstance() const {
    RefPtr<Text> text(new Text());
    return text->init() ? text : nullptr;
}

void Text::copySpecialProperties(const Widget* model) {
    const auto* text = dynamic_cast<const Text*>(model);
    if (!text) {
        return;
    }
    // The fields are filled without the setters, some of which would build labels on the way; the
    // model's label is copied once instead. Widget::copyProperties sets the size afterwards, which
    // places the label.
    text_ = text->text_;
    fontName_ = text->fontName_;
    fontSize_ = text->fontSize_;
    textColor_ = text->textColor_;
    outlineColor_ = text->outlineColor_;
    outlineWidth_ = text->outlineWidth_;
    hAlignment_ = text->hAlignment_;
    vAlignment_ = text->vAlignment_;
    areaSize_ = text->areaSize_;
    overflow_ = text->overflow_;
    label_ = text->label_ ? text->label_->copy() : nullptr;
    onDisplayedColorChanged();
}

void Text::onSizeChanged() {
    if (!label_) {
        return;
    }
    if (!isIgnoreContentAdaptWithSize() && areaSize_.width <= 0.0f && areaSize_.height <= 0.0f) {
        label_->setDimensions(getContentSize().width, getContentSize().height);
    }
    // For a widget of 200 by 40 this is (100, 20).
    label_->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
}

void Text::onDisplayedColorChanged() {
    if (label_) {
        // The label is visited by draw and not as a child node, so the widget's displayed values
        // are passed to it here.
        label_->setOpacity(getDisplayedOpacity());
        label_->setColor(getDisplayedColor());
    }
}

}  // namespace ui
}  // namespace engine
