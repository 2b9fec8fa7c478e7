#pragma once

#include <string>

#include "engine/base/RefPtr.h"

namespace engine {
class LayerColor;
class Sprite;
class Texture2D;
}  // namespace engine

// What the cage and the editor stack their screens from.
class ScreenLayers {
public:
    // A clear colour layer of `width` × `height`, to hold menus and buttons.
    static engine::RefPtr<engine::LayerColor> transparent(float width, float height);
    // The localized picture `file` with its bottom-left corner at its parent's origin; null
    // when it cannot be read.
    static engine::RefPtr<engine::Sprite> bottomLeftSprite(const std::string& file);
    // The same for a picture already had; null when it is null.
    static engine::RefPtr<engine::Sprite> bottomLeftSprite(
        engine::RefPtr<engine::Texture2D> texture);

    ScreenLayers() = delete;
};
