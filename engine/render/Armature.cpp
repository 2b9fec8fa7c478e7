/*
 * Builds a node with one sprite per bone of the registered data and draws it from the animation's
 * state. update() moves the animation on; draw() and getShownBoneCount() then ask it for the pose
 * of each bone by index. That index is the position in both bones_ and the data's bone list, so
 * the two must keep the same order and length.
 */
#include "engine/render/Armature.h"

#include "engine/base/Log.h"
#include "engine/render/ArmatureDataManager.h"

namespace engine {

RefPtr<Armature> Armature::create(const std::string& name) {
    std::shared_ptr<const ArmatureData> data =
        ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data) {
        log("Armature: no armature named \"%s\" is registered (addArmatureFileInfo first)",
            name.c_str());
        return nullptr;
    }
    RefPtr<Armature> armature(new Armature());
    if (!armature->init()) {
        return nullptr;
    }
    armature->name_ = name;
    armature->data_ = data;
    // A null sprite still takes its slot, or the later bones would be drawn with their neighbours'
    // tracks.
    for (const ArmatureData::Bone& bone : data->getBones()) {
        // A missing picture leaves its bone undrawn (the texture cache logs it).
        armature->bones_.push_back(Sprite::create(bone.imagePath));
    }
    armature->scheduleUpdate();
    return armature;
}

Armature::Armature() : animation_(std::make_unique<ArmatureAnimation>(this)) {}

void Armature::update(float delta) { animation_->advance(delta); }

int Armature::getShownBoneCount() const {
    int shown = 0;
    ArmatureData::Key key;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i] && animation_->boneAt(static_cast<int>(i), key)) {
            ++shown;
        }
    }
    return shown;
}

void Armature::draw(Renderer& renderer, const AffineTransform& transform) {
    ArmatureData::Key key;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Sprite* bone = bones_[i].get();
        if (!bone || !animation_->boneAt(static_cast<int>(i), key)) {
            continue;
        }
        bone->setPosition(key.x, key.y);
        bone->setScale(key.scale);
        bone->setRotation(key.rotation);
        // The two opacities multiply on the 0 to 255 scale and the fraction is cut: a key at 128
        // on a node at 128 gives 64.
        bone->setOpacity(static_cast<std::uint8_t>(key.opacity * getDisplayedOpacity() / 255.0f));
        bone->setColor(getDisplayedColor());
        bone->visit(renderer, transform);
    }
}

}  // namespace engine
