/*
 * Makes a fully transparent layer and sprites placed by their corner. The overload taking a file
 * loads the texture and passes it to the other one, so the placement is set in one place.
 */
#include "game/scene/common/ScreenLayers.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "game/util/FilePath.h"

engine::RefPtr<engine::LayerColor> ScreenLayers::transparent(float width, float height) {
    return engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), width, height);
}

engine::RefPtr<engine::Sprite> ScreenLayers::bottomLeftSprite(const std::string& file) {
    return bottomLeftSprite(engine::TextureCache::getInstance()->addImage(getFilePath(file)));
}

engine::RefPtr<engine::Sprite> ScreenLayers::bottomLeftSprite(
    engine::RefPtr<engine::Texture2D> texture) {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::createWithTexture(std::move(texture));
    // A null sprite skips the placement and is returned as it is, so callers must test the result.
    if (sprite) {
        sprite->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        sprite->setPosition(engine::Vec2::ZERO);
    }
    return sprite;
}
