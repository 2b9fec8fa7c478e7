/*
 * Covers the running scene for a fixed time while the saved cage data is prepared for the
 * hamster's arrival. The visit is written and saved first, then the screen is assembled and given
 * a delayed action that builds the next cage scene, so that scene is created after the change to
 * the data. Pictures that fail to load are left out, and the timed scene change does not depend on
 * them.
 */
#include "game/tutorial/TutorialWaitScreen.h"

#include <string>

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "game/data/DataTable.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialPointing.h"
#include "game/ui/CustomMenu.h"
#include "game/ui/SceneChange.h"
#include "game/ui/ScreenNavigator.h"
#include "game/user/UserData.h"
#include "game/util/FilePath.h"
#include "game/util/StringUtil.h"

namespace {

using namespace TutorialConstants;

constexpr int kArrivalFirstFrame = 1;
constexpr int kArrivalLastFrame = 4;
// Starts with 5 because the arrival has just ended on 4; the loop then alternates without showing
// a frame twice in a row.
constexpr int kLoopFrames[] = {5, 4};

// Frames are added in the order given and repeats are allowed; delay is the time for one frame,
// not for the whole run.
engine::RefPtr<engine::Animation> framesOf(const std::vector<int>& numbers, float delay) {
    engine::RefPtr<engine::Animation> animation = engine::Animation::create();
    for (int number : numbers) {
        animation->addSpriteFrame(engine::TextureCache::getInstance()->spriteFrameForImage(
            getFilePath(formatString(kWaitHamsterFormat, number))));
    }
    animation->setDelayPerUnit(delay);
    return animation;
}

// Frames 1 to 4 once, then 5 and 4 for ever.
void animateHamster(engine::Sprite* hamster) {
    std::vector<int> arrival;
    for (int frame = kArrivalFirstFrame; frame <= kArrivalLastFrame; ++frame) {
        arrival.push_back(frame);
    }
    // Built before the arrival starts and captured by the callback below, whose reference keeps
    // the animation alive until it is needed.
    engine::RefPtr<engine::Animation> loop = framesOf(
        std::vector<int>(std::begin(kLoopFrames), std::end(kLoopFrames)), kWaitLoopSeconds);
    // An endless action has no end for a sequence to wait for, so the loop is started by a
    // callback as an action of its own once the arrival is over.
    hamster->runAction(engine::Sequence::create(
        engine::Animate::create(framesOf(arrival, kWaitArrivalSeconds)),
        engine::CallFunc::create([hamster, loop]() {
            hamster->runAction(engine::RepeatForever::create(engine::Animate::create(loop)));
        })));
}

// The text above the hamster, 10 points apart, the pair centred on the layer.
void addTextAndHamster(engine::Node* layer) {
    engine::RefPtr<engine::Sprite> text = engine::Sprite::create(getFilePath(kWaitText));
    engine::RefPtr<engine::Sprite> hamster =
        engine::Sprite::create(getFilePath(formatString(kWaitHamsterFormat, kArrivalFirstFrame)));
    // A missing picture counts as height 0, but the gap is still included, so a lone hamster sits
    // half a gap below the centre.
    const float textHeight = text ? text->getContentSize().height : 0.0f;
    const float hamsterHeight = hamster ? hamster->getContentSize().height : 0.0f;
    // Half the total height, the upper edge of the pair around y = 0. With a text of 40, a gap of
    // 10 and a hamster of 100, top is 75: the text is centred at 55 and the hamster at -25,
    // filling 75 down to -75.
    const float top = (textHeight + kWaitGap + hamsterHeight) / 2.0f;
    if (text) {
        text->setPosition(0.0f, top - textHeight / 2.0f);
        layer->addChild(text, 1);
    }
    if (hamster) {
        hamster->setPosition(0.0f, top - textHeight - kWaitGap - hamsterHeight / 2.0f);
        layer->addChild(hamster, 1);
        animateHamster(hamster.get());
    }
}

}  // namespace

bool TutorialWaitScreen::forceTutorialVisit() {
    UserData* user = UserData::getInstance();
    const DataTable* data = DataTable::getInstance();
    for (const auto& [positionId, mapping] : user->getObjectMappingData()) {
        // Empty mappings and items without master data are passed over like items that are not
        // food.
        const MasterItemData* item = mapping ? data->getMasterItemData(mapping->itemNo) : nullptr;
        if (!item || item->kind != ITEM_KIND_FOOD) {
            continue;
        }
        // The action is added to those already there, while the time left is overwritten whatever
        // it was. Saving follows both changes, and the return keeps the visit to a single
        // placement.
        mapping->actions.push_back(kTutorialActionId);
        mapping->timeLeft = kForcedVisitSeconds;
        user->saveObjectMappingData();
        return true;
    }
    return false;
}

void TutorialWaitScreen::createWaitScreen() {
    // The result is not used: without food in the cage the screen is still shown and the scene
    // still changes.
    forceTutorialVisit();
    engine::Scene* scene = TutorialPointing::runningScene();
    if (!scene) {
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::RefPtr<engine::LayerColor> screen =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), visible.width, visible.height);

    // The whole screen is a button that does nothing: it only swallows taps.
    engine::RefPtr<CustomMenu> blocker = CustomMenu::create(
        getFilePath(kWaitBackground), [](engine::Ref*) {}, false);
    if (blocker) {
        blocker->setPosition(visible.width / 2.0f, visible.height / 2.0f);
        screen->addChild(blocker->getMenu(), 0);
    }
    engine::RefPtr<engine::Sprite> background =
        engine::Sprite::create(getFilePath(kWaitBackground));
    if (background) {
        background->setPosition(visible.width / 2.0f, visible.height / 2.0f);
        screen->addChild(background, 1);
        // An empty node serves as the origin for the pair, whose positions are offsets around
        // zero; moving this node moves text and hamster together.
        engine::RefPtr<engine::Node> layer = engine::Node::create();
        layer->setPosition(visible.width / 2.0f, visible.height / 2.0f + kWaitTextLift);
        addTextAndHamster(layer.get());
        background->addChild(layer, 1);
        if (engine::RefPtr<engine::Sprite> attention =
                engine::Sprite::create(getFilePath(kWaitAttention))) {
            attention->setPosition(visible.width / 2.0f,
                                   visible.height / 2.0f - kWaitAttentionDrop);
            background->addChild(attention, 1);
        }
    }
    // The delay is an action of the screen itself, so it shares the screen's lifetime. The cage
    // scene is built inside the callback, when the time is up, not when the wait begins.
    screen->runAction(engine::Sequence::create(
        engine::DelayTime::create(kWaitSeconds), engine::CallFunc::create([]() {
            changeScene(ScreenNavigator::getInstance()->createScene(
                            SCREEN_NAME_MAIN, ScreenArgs::cage(engine::Vec2::ZERO)),
                        kSceneChangeSeconds);
        })));
    scene->addChild(screen, kWaitScreenZ, kWaitScreenTag);
}
