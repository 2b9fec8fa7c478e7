/*
 * Builds the cage's moving scenery from sprites and action sequences: a big cat of five parts on
 * its own layer, and two small window scenes with a bird and perhaps a cat. The methods are static
 * and keep no state beyond the tagged nodes and their running actions. Each big-cat loop works in
 * pairs: a create method builds one finite pass, and its last step calls the matching onFinish
 * method, which starts the next. The window scenes play once, the cat's sequence finding the bird
 * by tag to send it off.
 */
#include "game/scene/cage/CageOutsideAnimals.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Spawn.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "game/util/FilePath.h"
#include "game/util/StringUtil.h"

namespace {

using Animals = CageOutsideAnimals;
using engine::RefPtr;

// The parts turn about this point, centred and a tenth of the height above the lower edge, so
// their upper ends swing the most.
const engine::Vec2 kPartAnchor(0.5f, 0.1f);

constexpr const char* kHeadFormat = "Background/Animal/%d_cat_head_%d.png";
constexpr const char* kBodyFormat = "Background/Animal/%d_cat_body.png";
constexpr const char* kHandFormat = "Background/Animal/%d_cat_hand.png";
constexpr const char* kTailFormat = "Background/Animal/%d_cat_tail.png";
constexpr const char* kBirdFormat = "Background/Animal/bird_%d.png";
constexpr const char* kOutsideCatFormat = "Background/Animal/cat_%d.png";

constexpr float kFrameSeconds = 0.1f;
constexpr float kFlightSeconds = 0.7f;

// The two scenes outside the window, in cage-layer coordinates.
struct OutsideScene {
    engine::Vec2 birdStart;
    engine::Vec2 birdTarget;
    engine::Vec2 catPosition;
    bool mirrored;
    // The cat waits waitBase plus 0 to waitSpread - 1 seconds: 3 to 5 on the left, 10 to 14 on the
    // right. waitSpread must be above 0, as it is used as a divisor.
    int waitBase;
    int waitSpread;
    int birdTag;
    int catTag;
};
// Both birds fly up and outwards, the left one towards smaller x and the right one towards larger
// x.
const OutsideScene kLeftScene{{398, 894}, {216, 1100},           {432, 808},          false, 3,
                              3,          Animals::kLeftBirdTag, Animals::kLeftCatTag};
const OutsideScene kRightScene{{1604, 894}, {1756, 1108},           {1518, 808},          true, 10,
                               5,           Animals::kRightBirdTag, Animals::kRightCatTag};

// Gives null when the picture can't be loaded; callers check before they use the part.
RefPtr<engine::Sprite> part(const std::string& picture, const engine::Vec2& position) {
    RefPtr<engine::Sprite> sprite = engine::Sprite::create(getFilePath(picture));
    if (sprite) {
        sprite->setAnchorPoint(kPartAnchor);
        sprite->setPosition(position);
    }
    return sprite;
}

// The pictures `format` with each of `frames`, `seconds` each, played once.
RefPtr<engine::Animate> frames(const char* format, const std::vector<int>& numbers, float seconds,
                               int catType = -1) {
    // A negative catType means that the format takes only the picture number; otherwise the type
    // comes first, so type 2 with number 1 gives "2_cat_head_1.png". A number may be repeated to
    // hold its picture longer.
    RefPtr<engine::Animation> animation = engine::Animation::create();
    for (int number : numbers) {
        const std::string name =
            catType < 0 ? formatString(format, number) : formatString(format, catType, number);
        animation->addSpriteFrame(
            engine::TextureCache::getInstance()->spriteFrameForImage(getFilePath(name)));
    }
    animation->setDelayPerUnit(seconds);
    return engine::Animate::create(animation);
}

// Turns and rises are relative to the node's present pose. The steps of a loop must therefore add
// up to zero, or the part would drift further with every pass.
RefPtr<engine::FiniteTimeAction> wait(float seconds) { return engine::DelayTime::create(seconds); }
RefPtr<engine::FiniteTimeAction> turn(float seconds, float degrees) {
    return engine::RotateBy::create(seconds, degrees);
}
RefPtr<engine::FiniteTimeAction> rise(float seconds, float dy) {
    return engine::MoveBy::create(seconds, engine::Vec2(0.0f, dy));
}

// Appends the restart as the last step, so it runs only when the whole pass is over. The sequence
// must be run on the same node that `again` captures, as that is a plain pointer.
RefPtr<engine::Sequence> loop(std::vector<RefPtr<engine::FiniteTimeAction>> steps,
                              std::function<void()> again) {
    steps.push_back(engine::CallFunc::create(std::move(again)));
    return engine::Sequence::createWithVector(std::move(steps));
}

// Does nothing when the bird is not on the layer.
void flyAway(engine::Node* cageLayer, int birdTag, const engine::Vec2& target) {
    engine::Node* bird = cageLayer->getChildByTag(birdTag);
    if (!bird) {
        return;
    }
    // The wing beat has no end of its own; removing the bird after the 0.7 second flight stops it,
    // a little before its second round of 0.4 seconds is complete.
    bird->runAction(
        engine::RepeatForever::create(frames(kBirdFormat, {1, 2, 3, 2}, kFrameSeconds)));
    bird->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kFlightSeconds, target),
                              engine::ScaleTo::create(kFlightSeconds, 0.0f)),
        engine::RemoveSelf::create()));
}

}  // namespace

// --- The big cat -----------------------------------------------------------------------------

float CageOutsideAnimals::catLayerX(float cageLayerX) {
    // The cat's layer is a child of the cage layer and moves with it, so this shift takes part of
    // that movement back. With a parallax of 0.5, a cage scrolled by -200 moves the cat by +100
    // within it, which is -100 on screen.
    return CageConstants::kCatLayerBaseX - CageConstants::kCatLayerParallax * cageLayerX;
}

void CageOutsideAnimals::onMoveScreen(engine::Node* cageLayer) {
    if (engine::Node* cat = cageLayer ? cageLayer->getChildByTag(kCatLayerTag) : nullptr) {
        cat->setPositionX(catLayerX(cageLayer->getPositionX()));
    }
}

void CageOutsideAnimals::buildNuko(engine::Node* cageLayer, int catType) {
    if (!cageLayer) {
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    RefPtr<engine::LayerColor> catLayer =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), visible.width, visible.height);
    catLayer->setPositionX(catLayerX(cageLayer->getPositionX()));
    cageLayer->addChild(catLayer, kCatLayerZ, kCatLayerTag);
    // Two layers keep two movements apart: onMoveScreen sets x on the outer one, while the body
    // loop raises and lowers the inner one with all the parts.
    RefPtr<engine::Layer> bodyLayer = engine::Layer::create();
    bodyLayer->setPosition(engine::Vec2::ZERO);
    catLayer->addChild(bodyLayer, 0, kCatBodyLayerTag);

    const float w = visible.width;
    const float h = visible.height;
    // Picture 0 is the resting head; each picture change in the head loop ends with it.
    RefPtr<engine::Sprite> head = part(formatString(kHeadFormat, catType, 0), {w, 600.0f});
    RefPtr<engine::Sprite> body = part(formatString(kBodyFormat, catType), {w / 2 + 100, h / 2});
    RefPtr<engine::Sprite> right = part(formatString(kHandFormat, catType), {w / 2 + 400, h / 2});
    RefPtr<engine::Sprite> left = part(formatString(kHandFormat, catType), {w / 2 + 650, h / 2});
    RefPtr<engine::Sprite> tail = part(formatString(kTailFormat, catType), {w / 2, h / 2 + 200});
    // From back to front: tail, body, head, then both hands. A part without a picture is left out
    // and the others still work.
    if (head) bodyLayer->addChild(head, 3, kHeadTag);
    if (body) bodyLayer->addChild(body, 2, kBodyTag);
    if (right) bodyLayer->addChild(right, 4, kRightHandTag);
    if (left) bodyLayer->addChild(left, 4, kLeftHandTag);
    if (tail) bodyLayer->addChild(tail, 1, kTailTag);

    if (lrand48() % 2 == 0) {
        // Not this time: out of sight and still for the life of the screen.
        bodyLayer->setPosition(0.0f, kAbsentCatY);
        return;
    }
    // The passes differ in length, for example 10.3 seconds for the tail and 153.1 for the body,
    // so the parts do not move in step.
    if (head) head->runAction(createHeadAction(head, catType));
    bodyLayer->runAction(createBodyAction(bodyLayer));
    if (right) right->runAction(createRightHandAction(right));
    if (left) left->runAction(createLeftHandAction(left));
    if (tail) tail->runAction(createTailAction(tail));
}

// One pass lasts 30.5 seconds, and its turns of 15, -30, -15, 15 and 15 degrees cancel out.
RefPtr<engine::Sequence> CageOutsideAnimals::createHeadAction(engine::Node* head, int catType) {
    // The turned heads show only seconds later: their pictures are read when first drawn.
    engine::TextureCache::ReadWhenDrawnScope readWhenShown;
    // Each call builds a new action, so no action object stands twice in the sequence. a() lasts 1
    // second and b() 2 seconds, two pictures each.
    auto a = [catType] { return frames(kHeadFormat, {1, 0}, 0.5f, catType); };
    auto b = [catType] { return frames(kHeadFormat, {2, 0}, 1.0f, catType); };
    return loop(
        {turn(2, 15), wait(1),      turn(1, -30), wait(1),        a(),    wait(0.5f), b(), wait(3),
         b(),         turn(3, -15), wait(0.5f),   turn(0.5f, 15), a(),    wait(2),    a(), b(),
         wait(3),     b(),          wait(0.5f),   turn(0.5f, 15), wait(1)},
        [head, catType] { onFinishHeadAction(head, catType); });
}

// The first step drops the layer to -500, the height of an absent cat, so the cat begins out of
// sight. From there the height goes to 200, 0, 150, 200, 150 and back to 0, ready for the next
// pass.
RefPtr<engine::Sequence> CageOutsideAnimals::createBodyAction(engine::Node* bodyLayer) {
    return loop({rise(0.1f, -500), wait(30), rise(5, 700), wait(20), rise(5, -200), rise(6, 150),
                 wait(20), rise(10, 50), wait(20), rise(2, -50), wait(20), rise(5, -150), wait(10)},
                [bodyLayer] { onFinishBodyAction(bodyLayer); });
}

// Three raises of 200, 150 and 300 are each lowered again, and the turns of -15, 30 and -15
// degrees cancel out.
RefPtr<engine::Sequence> CageOutsideAnimals::createRightHandAction(engine::Node* hand) {
    return loop({wait(15), rise(0.5f, 200), rise(5, -200), wait(10), turn(0.1f, -15), rise(2, 150),
                 rise(0.5f, -150), wait(15), turn(0.5f, 30), rise(0.3f, 300), rise(0.3f, -300),
                 turn(0.2f, -15), wait(10)},
                [hand] { onFinishRightHandAction(hand); });
}

RefPtr<engine::Sequence> CageOutsideAnimals::createLeftHandAction(engine::Node* hand) {
    return loop(
        {wait(10), rise(0.5f, 220), rise(10, -220), wait(10), turn(0.3f, 15), rise(3, 200),
         rise(1, -200), wait(20), rise(0.2f, 300), rise(0.2f, -300), turn(0.2f, -15), wait(10)},
        [hand] { onFinishLeftHandAction(hand); });
}

// The angle goes through 15, -15, 15, 5, 15 and 10 degrees and ends at 0.
RefPtr<engine::Sequence> CageOutsideAnimals::createTailAction(engine::Node* tail) {
    return loop({turn(1, 15), wait(1), turn(0.5f, -30), wait(1), turn(0.2f, 30), wait(0.5f),
                 turn(0.2f, -10), wait(0.5f), turn(0.2f, 10), wait(2), turn(1, -5), wait(0.2f),
                 turn(1, -10), wait(1)},
                [tail] { onFinishTailAction(tail); });
}

// Not a recursion without end: this runs from the last step of a pass, one pass after the create
// call. catType is handed on so the head keeps its picture set.
void CageOutsideAnimals::onFinishHeadAction(engine::Node* head, int catType) {
    head->runAction(createHeadAction(head, catType));
}

void CageOutsideAnimals::onFinishBodyAction(engine::Node* bodyLayer) {
    bodyLayer->runAction(createBodyAction(bodyLayer));
}

void CageOutsideAnimals::onFinishRightHandAction(engine::Node* hand) {
    hand->runAction(createRightHandAction(hand));
}

void CageOutsideAnimals::onFinishLeftHandAction(engine::Node* hand) {
    hand->runAction(createLeftHandAction(hand));
}

void CageOutsideAnimals::onFinishTailAction(engine::Node* tail) {
    tail->runAction(createTailAction(tail));
}

// --- Outside the window ----------------------------------------------------------------------

void CageOutsideAnimals::createBgAnimations(engine::Node* cageLayer) {
    // The scenes draw separately, so there may be two cats, one or none.
    for (const OutsideScene& scene : {kLeftScene, kRightScene}) {
        const bool withCat = lrand48() % 2 == 1;
        const float waitSeconds = static_cast<float>(scene.waitBase + lrand48() % scene.waitSpread);
        createBgAnimationsCatAndBird(cageLayer, scene.birdStart, scene.birdTarget,
                                     scene.catPosition, scene.mirrored, withCat, waitSeconds,
                                     scene.birdTag, scene.catTag);
    }
}

// The bird goes on the layer before the cat starts, so flyAway can find it by tag. Without a cat,
// or when the cat's picture can't be loaded, nothing sends the bird away and it stays where it is.
void CageOutsideAnimals::createBgAnimationsCatAndBird(
    engine::Node* cageLayer, const engine::Vec2& birdStart, const engine::Vec2& birdTarget,
    const engine::Vec2& catPosition, bool mirrored, bool withCat, float catWaitSeconds, int birdTag,
    int catTag) {
    if (!cageLayer) {
        return;
    }
    if (RefPtr<engine::Sprite> bird =
            engine::Sprite::create(getFilePath(formatString(kBirdFormat, 0)))) {
        bird->setFlippedX(mirrored);
        bird->setPosition(birdStart);
        cageLayer->addChild(bird, kOutsideZ, birdTag);
    }
    if (!withCat) {
        return;
    }
    RefPtr<engine::Sprite> cat =
        engine::Sprite::create(getFilePath(formatString(kOutsideCatFormat, 0)));
    if (!cat) {
        return;
    }
    cat->setFlippedX(mirrored);
    cat->setPosition(catPosition);
    cageLayer->addChild(cat, kOutsideZ, catTag);
    // After the wait the cat shows picture 0 for 0.1 second, then the bird takes off. The seven
    // pictures that follow last 0.7 seconds, as long as the flight, so cat and bird vanish
    // together; picture 3 is held for three frames.
    cat->runAction(engine::Sequence::create(
        engine::DelayTime::create(catWaitSeconds), frames(kOutsideCatFormat, {0}, kFrameSeconds),
        engine::CallFunc::create(
            [cageLayer, birdTag, birdTarget] { flyAway(cageLayer, birdTag, birdTarget); }),
        frames(kOutsideCatFormat, {1, 2, 3, 3, 3, 4, 5}, kFrameSeconds),
        engine::RemoveSelf::create()));
}
