/*
 * Draws the friendliness bar with its number and throws hearts over the petting view, without
 * keeping any state of its own. The nodes are found again by their tags on the background, so
 * drawing can be repeated freely: the first call builds them and later calls change their values.
 * Hearts hang on the window body instead, are placed relative to the background and remove
 * themselves.
 */
#include "game/popup/FureaiMeter.h"

#include <cstdlib>
#include <string>

#include "engine/render/Armature.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "game/popup/FureaiConstants.h"
#include "game/util/FilePath.h"
#include "game/util/GameLabel.h"
#include "game/util/StringUtil.h"

namespace {

using namespace FureaiConstants;

const engine::Vec2 kMeterAt(243.0f, 25.0f);
constexpr float kNumberRight = 420.0f;
constexpr float kNumberY = 23.0f;
constexpr float kNumberFontSize = 24.0f;
const engine::Color4B kWhite(255, 255, 255, 255);
constexpr int kHeartMovements = 3;

// The returned pointer stays valid after the local reference is gone, because the background holds
// the meter as its child. A missing picture leaves out its part only.
engine::Node* createMeter(engine::Node* background) {
    engine::RefPtr<engine::Node> meter = engine::Node::create();
    meter->setPosition(kMeterAt);
    background->addChild(meter, kBodyContentZ, kMeterTag);
    if (engine::RefPtr<engine::Sprite> base = engine::Sprite::create(getFilePath(kMeterBase))) {
        meter->addChild(base, 0, kMeterBaseTag);
    }
    if (engine::RefPtr<engine::Sprite> value = engine::Sprite::create(getFilePath(kMeterValue))) {
        // Filled from the left.
        engine::RefPtr<engine::ProgressTimer> bar = engine::ProgressTimer::create(value);
        bar->setType(engine::ProgressTimer::Type::BAR);
        // The midpoint at the left edge and a change rate in x alone make the bar grow to the
        // right at full height.
        bar->setMidpoint(engine::Vec2(0.0f, 0.5f));
        bar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
        meter->addChild(bar, 1, kMeterBarTag);
    }
    return meter.get();
}

}  // namespace

// The steps meet without a fall: 4 gives 8, 5 gives 10, 92 gives 97, 93 to 97 all give 98, and 98
// gives 98 again. Nothing is clamped, so values below 0 or above 100 pass through.
float FureaiMeter::percentage(int v) {
    if (v < 5) {
        return 2.0f * static_cast<float>(v);
    }
    if (v < 93) {
        return static_cast<float>(v + 5);
    }
    if (v < 98) {
        return 98.0f;
    }
    return static_cast<float>(v);
}

void FureaiMeter::draw(engine::Node* background, int friendliness) {
    if (!background) {
        return;
    }
    engine::Node* meter = background->getChildByTag(kMeterTag);
    if (!meter) {
        meter = createMeter(background);
    }
    if (auto* bar = meter->getChildByTag<engine::ProgressTimer*>(kMeterBarTag)) {
        bar->setPercentage(percentage(friendliness));
    }
    const std::string number = std::to_string(friendliness);
    auto* label = background->getChildByTag<engine::Label*>(kFriendlyNumberTag);
    if (!label) {
        engine::RefPtr<engine::Label> made = createLocalizedLabel(number, kNumberFontSize);
        if (!made) {
            return;
        }
        made->setTextColor(kWhite);
        background->addChild(made, kBodyContentZ, kFriendlyNumberTag);
        label = made.get();
    }
    // The text is set before the position, as the width must be that of the new number. The right
    // edge then stays at 420: a number 40 wide has its centre at 400.
    label->setString(number);
    label->setPosition(kNumberRight - label->getContentSize().width / 2.0f, kNumberY);
}

void FureaiMeter::createHeart(engine::Node* body, engine::Node* background) {
    if (!body || !background) {
        return;
    }
    engine::RefPtr<engine::Armature> heart = engine::Armature::create(kHeartArmature);
    if (!heart) {
        return;
    }
    // Set before the movement starts. Removing the heart from its parent is what keeps finished
    // hearts from piling up on the body.
    heart->getAnimation()->setMovementEventCallFunc(
        [](engine::Armature* armature, engine::ArmatureAnimation::MovementEventType type,
           const std::string&) {
            if (type == engine::ArmatureAnimation::MovementEventType::COMPLETE) {
                armature->removeFromParent();
            }
        });
    // The remainder is 0 to 2, so the movement is one of heart1, heart2 and heart3.
    heart->getAnimation()->play(
        formatString(kHeartMovementFormat, static_cast<int>(lrand48() % kHeartMovements) + 1));
    // Within the middle half of the background, in whole points.
    const engine::Size size = background->getContentSize();
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    // The check on the size avoids a division by zero when the background has no extent.
    const int r1 = width > 0 ? static_cast<int>(lrand48() % width) : 0;
    const int r2 = height > 0 ? static_cast<int>(lrand48() % height) : 0;
    // For a background 400 wide, r1 is 0 to 399 and the x offset runs from -100 to 99 about the
    // background's position.
    heart->setPosition(background->getPosition() +
                       engine::Vec2(static_cast<float>(-width / 4 + r1 / 2),
                                    static_cast<float>(-height / 4 + r2 / 2)));
    body->addChild(heart, kHeartZ);
}
