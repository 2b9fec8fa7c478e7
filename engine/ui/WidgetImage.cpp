/*
 * Setters record the wanted look and mark the node stale instead of touching it, so several
 * changes between two draws cost one rebuild. draw asks getRenderer for the node, which calls
 * rebuild when the mark is set, and then visits it under the widget's transform. Displayed colour
 * and opacity are the exception: they go straight to a node that is up to date. A new field that
 * affects the look has to be copied in the assignment operator and must set the mark when it
 * changes.
 */
#include "engine/ui/WidgetImage.h"

#include <algorithm>

#include "engine/action/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/GreyTextures.h"

namespace engine {
namespace ui {

WidgetImage::WidgetImage(const WidgetImage& other) { *this = other; }

WidgetImage& WidgetImage::operator=(const WidgetImage& other) {
    if (this == &other) {
        return *this;
    }
    frame_ = other.frame_;
    texture_ = other.texture_;
    name_ = other.name_;
    type_ = other.type_;
    scale9_ = other.scale9_;
    capInsets_ = other.capInsets_;
    grey_ = other.grey_;
    fraction_ = other.fraction_;
    fromRight_ = other.fromRight_;
    zoom_ = other.zoom_;
    size_ = other.size_;
    opacity_ = other.opacity_;
    color_ = other.color_;
    // The node is not shared with the other image; the mark makes this one build its own when it
    // is next asked for.
    renderer_ = nullptr;
    dirty_ = true;
    return *this;
}

bool WidgetImage::load(const std::string& name, TextureResType type) {
    if (name.empty()) {
        clear();
        return false;
    }
    RefPtr<SpriteFrame> frame;
    RefPtr<Texture2D> texture;
    if (type == TextureResType::PLIST) {
        frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame) {
            log("Widget: no sprite frame named \"%s\"", name.c_str());
            return false;
        }
        texture = TextureCache::getInstance()->addImage(frame->getTextureName());
    } else {
        texture = TextureCache::getInstance()->addImage(name);
        if (texture) {
            // A plain file is wrapped in a frame covering its whole texture, so the rest of the
            // class treats both kinds of picture alike.
            frame = SpriteFrame::create(texture->getPath(),
                                        Rect(Vec2::ZERO, texture->getContentSize()));
        }
    }
    if (!frame || !texture) {
        return false;
    }
    // The members are assigned only once both frame and texture are found; the failure returns
    // above leave them as they were.
    frame_ = frame;
    texture_ = texture;
    name_ = name;
    type_ = type;
    dirty_ = true;
    return true;
}

// The look settings (nine-slice, insets, grey, fraction, zoom, size, colour) stay and apply to the
// next picture loaded.
void WidgetImage::clear() {
    frame_ = nullptr;
    texture_ = nullptr;
    name_.clear();
    renderer_ = nullptr;
    dirty_ = true;
}

Size WidgetImage::getOriginalSize() const {
    return frame_ ? frame_->getOriginalSize() : Size::ZERO;
}

void WidgetImage::setScale9Enabled(bool enabled) {
    if (enabled != scale9_) {
        scale9_ = enabled;
        dirty_ = true;
    }
}

void WidgetImage::setCapInsets(const Rect& insets) {
    capInsets_ = insets;
    dirty_ = true;
}

void WidgetImage::setGrey(bool grey) {
    if (grey != grey_) {
        grey_ = grey;
        dirty_ = true;
    }
}

void WidgetImage::setShownFraction(float fraction, bool fromRight) {
    // The clamped value is what gets compared, so asking for 1.5 when the whole picture already
    // shows causes no rebuild.
    const float clamped = std::min(1.0f, std::max(0.0f, fraction));
    if (clamped != fraction_ || fromRight != fromRight_) {
        fraction_ = clamped;
        fromRight_ = fromRight;
        dirty_ = true;
    }
}

void WidgetImage::setZoom(float zoom) {
    if (zoom != zoom_) {
        zoom_ = zoom;
        dirty_ = true;
    }
}

void WidgetImage::setDisplayedColor(std::uint8_t opacity, const Color3B& color) {
    opacity_ = opacity;
    color_ = color;
    // A stale or absent node needs nothing here, because rebuild applies the stored values.
    if (renderer_ && !dirty_) {
        renderer_->setOpacity(opacity);
        renderer_->setColor(color);
    }
}

void WidgetImage::setSize(const Size& size) {
    if (size != size_) {
        size_ = size;
        dirty_ = true;
    }
}

Node* WidgetImage::getRenderer() const {
    if (dirty_) {
        rebuild();
    }
    return renderer_.get();
}

void WidgetImage::draw(Renderer& renderer, const AffineTransform& widgetTransform) {
    if (Node* node = getRenderer()) {
        node->visit(renderer, widgetTransform);
    }
}

void WidgetImage::rebuild() const {
    // Cleared before the early return, so an image with nothing to show stays null without being
    // rebuilt at every draw.
    dirty_ = false;
    renderer_ = nullptr;
    if (!frame_ || !texture_ || fraction_ <= 0.0f) {
        return;
    }
    RefPtr<Texture2D> texture = texture_;
    if (grey_) {
        // Without a grey copy the picture is drawn in its normal colours.
        if (RefPtr<Texture2D> grey = GreyTextures::getInstance()->greyOf(texture_)) {
            texture = grey;
        }
    }
    const Size original = frame_->getOriginalSize();
    // Each side falls back on its own: a size of 200 by 0 with a 100 by 40 picture gives 200 by
    // 40.
    const Size target(size_.width > 0.0f ? size_.width : original.width,
                      size_.height > 0.0f ? size_.height : original.height);
    const bool partial = fraction_ < 1.0f;
    Rect rect = frame_->getRect();

    RefPtr<Node> node;
    if (scale9_) {
        RefPtr<Scale9Sprite> nine = Scale9Sprite::createWithTexture(texture, rect, capInsets_);
        if (nine) {
            // Here the fraction narrows the node instead of cutting the picture: a target 200 wide
            // at 0.25 gives a nine-slice 50 wide.
            nine->setContentSize(Size(target.width * fraction_, target.height));
            nine->setScale(zoom_);
        }
        node = nine;
    } else {
        RefPtr<Sprite> sprite;
        // A frame that is neither rotated nor trimmed can be drawn from its rect alone. Partial
        // and grey pictures take that path too, since createWithSpriteFrame receives neither the
        // cut rect nor the grey texture.
        const bool plainFrame = !frame_->isRotated() && frame_->getOffset() == Vec2::ZERO &&
                                frame_->getOriginalSize() == rect.size;
        if (plainFrame || partial || grey_) {
            if (partial) {
                // With x 10, width 80 and a fraction of 0.25, 20 pixels show; kept from the right,
                // they start at 10 + 60 = 70.
                const float shown = rect.size.width * fraction_;
                if (fromRight_) {
                    rect.origin.x += rect.size.width - shown;
                }
                rect.size.width = shown;
            }
            sprite = Sprite::createWithTexture(texture, rect);
        } else {
            sprite = Sprite::createWithSpriteFrame(frame_.get());
        }
        if (sprite && original.width > 0.0f && original.height > 0.0f) {
            // The scale is taken from the uncut size, so a cut picture covers just its share: 25
            // of 100 pixels on a target 200 wide come out 50 wide. The check above avoids dividing
            // by zero.
            sprite->setScale(target.width / original.width * zoom_,
                             target.height / original.height * zoom_);
        }
        node = sprite;
    }
    if (!node) {
        return;
    }
    if (partial) {
        // Anchoring at the kept edge holds that edge in place while the fraction changes.
        node->setAnchorPoint(Vec2(fromRight_ ? 1.0f : 0.0f, 0.5f));
        node->setPosition(fromRight_ ? target.width : 0.0f, target.height / 2.0f);
    } else {
        node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        node->setPosition(target.width / 2.0f, target.height / 2.0f);
    }
    node->setOpacity(opacity_);
    node->setColor(color_);
    renderer_ = node;
}

}  // namespace ui
}  // namespace engine
