#include "game/scene/common/ScreenLayers.h"

#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "game/util/FilePath.h"

engine::RefPtr<engine::LayerColor> ScreenLayers::transparent(float width, float height) {
    return engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), width, height);
}

engine::RefPtr<engine::Sprite> ScreenLayers::bottomLeftSprite(const std::string& file) {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(getFilePath(file));
    if (sprite) {
        sprite->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        sprite->setPosition(engine::Vec2::ZERO);
    }
    return sprite;
}
