/*
 * Hides the change of scenes behind a cover of one colour, drawn over both because the base class
 * visits its own children last. A single action sequence drives it: fade in, swap the shown scene,
 * fade out, finish.
 */
#include "engine/scene/TransitionFade.h"

#include "engine/action/CallFunc.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/scene/LayerColor.h"

namespace engine {

RefPtr<TransitionFade> TransitionFade::create(double duration, RefPtr<Scene> scene) {
    return create(duration, std::move(scene), Color3B::BLACK);
}

RefPtr<TransitionFade> TransitionFade::create(double duration, RefPtr<Scene> scene,
                                              const Color3B& color) {
    RefPtr<TransitionFade> transition(new TransitionFade());
    transition->color_ = color;
    return transition->initWithDuration(duration, std::move(scene)) ? transition : nullptr;
}

void TransitionFade::startEffect() {
    RefPtr<LayerColor> cover = LayerColor::create(Color4B(color_, 0));
    cover_ = cover.get();
    addChild(cover, 0);
    // With duration 1.0 the swap falls at 0.5 s, when the cover has faded in, and finish() at 1.0
    // s.
    const double half = getDuration() / 2.0;
    cover_->runAction(
        Sequence::create(FadeIn::create(half), CallFunc::create([this] { setShown(false, true); }),
                         FadeOut::create(half), CallFunc::create([this] { finish(); })));
}

}  // namespace engine
