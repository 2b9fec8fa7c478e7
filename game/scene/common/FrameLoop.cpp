/*
 * Turns a list of picture names into one animation and leaves it repeating on the sprite; the
 * result tells the caller whether anything was started.
 */
#include "game/scene/common/FrameLoop.h"

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/RepeatForever.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "game/util/FilePath.h"

bool FrameLoop::run(engine::Sprite* sprite, const std::string& folder,
                    const std::vector<std::string>& names, float delay) {
    if (!sprite || names.size() < 2) {
        return false;
    }
    engine::RefPtr<engine::Animation> animation = engine::Animation::create();
    for (const std::string& name : names) {
        animation->addSpriteFrame(
            engine::TextureCache::getInstance()->spriteFrameForImage(getFilePath(folder + name)));
    }
    // Tested after loading as well, because two or more names do not guarantee a frame.
    if (animation->getFrames().empty()) {
        return false;
    }
    // The delay is per frame: four pictures at 0.25 make a pass of one second.
    animation->setDelayPerUnit(delay);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    return true;
}
