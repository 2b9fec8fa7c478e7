#pragma once

#include <vector>

#include "engine/action/ActionInterval.h"
#include "engine/action/Animation.h"

namespace engine {

class SpriteFrame;
class SpriteFrameTarget;

// Plays an Animation on a node that shows sprite frames (a Sprite): each frame from its start
// time until the next one's, over the animation's loops. Run on any other node it logs and does
// nothing.
class Animate : public ActionInterval {
public:
    static RefPtr<Animate> create(RefPtr<Animation> animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double time) override;

    Animation* getAnimation() const { return animation_.get(); }

protected:
    explicit Animate(RefPtr<Animation> animation);

private:
    RefPtr<Animation> animation_;
    std::vector<double> startTimes_;  // fraction of one loop at which each frame appears
    SpriteFrameTarget* sprite_ = nullptr;
    RefPtr<SpriteFrame> originalFrame_;
    std::size_t nextFrame_ = 0;
    unsigned executedLoops_ = 0;
};

}  // namespace engine
