#pragma once

#include "engine/base/Color.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

class LayerColor;

// Fades the old scene out to a colour over the first half and the new scene in over the second.
class TransitionFade : public TransitionScene {
public:
    static RefPtr<TransitionFade> create(double duration, RefPtr<Scene> scene);
    static RefPtr<TransitionFade> create(double duration, RefPtr<Scene> scene,
                                         const Color3B& color);

    // The colour cover over the scenes (its opacity is the fade).
    LayerColor* getCover() const { return cover_; }

protected:
    TransitionFade() = default;
    void startEffect() override;

private:
    Color3B color_;
    LayerColor* cover_ = nullptr;
};

}  // namespace engine
