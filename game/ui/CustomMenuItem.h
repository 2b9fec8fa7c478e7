#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/ui/MenuItemSprite.h"

// The image button of the game: an item of one picture that gives feedback while pressed,
// either by shrinking to 0.9 of its size or by laying a colour over itself, and plays the
// click sound before its callback when the click-sound flag is set.
class CustomMenuItem : public engine::MenuItemSprite {
public:
    // Scale feedback.
    static engine::RefPtr<CustomMenuItem> create(const std::string& image, Callback callback,
                                                 bool clickSound = true);
    // Colour-overlay feedback.
    static engine::RefPtr<CustomMenuItem> create(const std::string& image, Callback callback,
                                                 const engine::Color4B& overlayColor,
                                                 bool clickSound = true);

    bool initFromParameters(const std::string& image, Callback callback, bool overlayMode,
                            const engine::Color4B& overlayColor, bool clickSound);

    void selected() override;
    void unselected() override;
    void activate() override;

    float getBaseScale() const { return baseScale_; }
    bool isOverlayMode() const { return overlayMode_; }

protected:
    CustomMenuItem() = default;

private:
    void startPressAnimation();
    void startReleaseAnimation();
    void addOverlay();
    void removeOverlay();

    float baseScale_ = 1.0f;
    bool overlayMode_ = false;
    engine::Color4B overlayColor_;
    bool clickSound_ = true;
};
