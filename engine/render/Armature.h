#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/ArmatureAnimation.h"
#include "engine/render/ArmatureData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

// A node drawing one registered armature (ArmatureDataManager) as its animation plays: each
// bone a picture centred at its offset from the node's position. It moves on with the frames
// while it is on screen.
class Armature : public Node {
public:
    // Null, with a log line, when no armature of that name is registered.
    static RefPtr<Armature> create(const std::string& name);

    ArmatureAnimation* getAnimation() const { return animation_.get(); }
    const std::string& getArmatureName() const { return name_; }
    const ArmatureData* getArmatureData() const { return data_.get(); }

    void update(float delta) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;
    // How many bones are drawn now.
    int getShownBoneCount() const;

protected:
    Armature();

private:
    std::string name_;
    std::shared_ptr<const ArmatureData> data_;
    std::unique_ptr<ArmatureAnimation> animation_;
    std::vector<RefPtr<Sprite>> bones_;  // in the data's drawing order; null: no picture
};

}  // namespace engine
