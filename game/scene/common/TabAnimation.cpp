/*
 * Switches the view's visibility at once and moves the button and decoration by relative steps.
 * MoveBy adds to the present position, so shows and hides of a tab must alternate: a second show
 * in a row would leave it one step too high.
 */
#include "game/scene/common/TabAnimation.h"

#include "engine/action/CallFunc.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Node.h"
#include "game/popup/ShopConstants.h"

void TabAnimation::actionTab(engine::Node* view, engine::Node* button, engine::Node* decoration,
                             bool show, bool animate, std::function<void()> onLanded) {
    const double seconds = animate ? ShopConstants::kTabSeconds : 0.0;
    if (view) {
        view->setVisible(show);
    }
    if (button) {
        // The height is taken as scaled: a button 80 high at scale 0.5 moves by 10.
        const float rise = button->getContentSize().height * button->getScaleY() / 4.0f;
        button->runAction(engine::MoveBy::create(seconds, engine::Vec2(0.0f, show ? rise : -rise)));
    }
    if (!decoration) {
        return;
    }
    const float height = decoration->getContentSize().height * decoration->getScaleY();
    // For a height of 100, showing goes up 75 and down 25, hiding up 25 and down 75. The net moves
    // are +50 and -50, so a hide undoes a show.
    const float first = show ? height * 3.0f / 4.0f : height / 4.0f;
    const float second = show ? height / 4.0f : height * 3.0f / 4.0f;
    const int z = show ? ShopConstants::kDecorationInFrontZ : ShopConstants::kDecorationBehindZ;
    engine::Node* hamster = decoration;
    decoration->runAction(
        engine::Sequence::create(engine::MoveBy::create(seconds, engine::Vec2(0.0f, first)),
                                 engine::CallFunc::create([hamster, z, show, onLanded]() {
                                     // The drawing order changes between the two moves, at the top
                                     // of the hop.
                                     hamster->setLocalZOrder(z);
                                     if (show && onLanded) {
                                         onLanded();
                                     }
                                 }),
                                 engine::MoveBy::create(seconds, engine::Vec2(0.0f, -second))));
}
