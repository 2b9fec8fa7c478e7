/*
 * Plays the reveal of one hamster: a capsule animation, a flash of white, then the picture and
 * profile with buttons to the cage and the shop. popupView stacks the hidden result, the capsule
 * and a transparent white layer, and then starts the chain runCapsule, reveal, onRevealed, in
 * which each step starts the next from an action callback. Once the tutorial is finished, the ad
 * banners follow this chain and the popup's entering and leaving; during the tutorial they are
 * left alone and the chain ends in the tutorial's next step instead.
 */
#include "game/popup/GetHamResultPopup.h"

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeLookup.h"
#include "game/data/DataTable.h"
#include "game/data/HamsterData.h"
#include "game/platform/AdManager.h"
#include "game/popup/HamsterProfile.h"
#include "game/popup/ItemViewHelper.h"
#include "game/popup/LotteryConstants.h"
#include "game/rules/HamGacha.h"
#include "game/ui/SceneChange.h"
#include "game/ui/ScreenNavigator.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"
#include "game/util/StringUtil.h"
#include "game/util/TutorialState.h"

using engine::ui::NodeLookup;
using namespace LotteryConstants;

engine::RefPtr<GetHamResultPopup> GetHamResultPopup::createWithHamId(int hamsterId) {
    if (!DataTable::getInstance()->getHamsterData(hamsterId)) {
        engine::log("GetHamResultPopup: hamster %d is not in the master data; no result",
                    hamsterId);
        return nullptr;
    }
    engine::RefPtr<GetHamResultPopup> popup(new GetHamResultPopup());
    // Set before init, so the id is already in place for whatever init builds; fillResult reads
    // it.
    popup->hamsterId_ = hamsterId;
    return popup->init() ? popup : nullptr;
}

bool GetHamResultPopup::isCageFullMessageDue() {
    UserData* user = UserData::getInstance();
    // True only at the exact moment the unextended cage becomes full. If getCapacity(0) were 10,
    // the tenth hamster would give true, while nine, or ten with one extension page, would give
    // false.
    return user->getExtentionPages() == 0 &&
           user->getPossessingHamsterNum() == HamGacha::getCapacity(0);
}

engine::RefPtr<engine::ui::Layout> GetHamResultPopup::popupView() {
    engine::RefPtr<engine::ui::Layout> container = engine::ui::Layout::create();
    engine::RefPtr<engine::Node> layout =
        engine::ui::LayoutLoader::createNode(kPopupGetHamResultLayout);
    // The window size stands in when the layout fails to load, so the capsule and the white layer
    // still have an area to be centred in and to cover.
    const engine::Size size = layout ? layout->getContentSize() : getWinSize();
    container->setContentSize(size);
    AudioManager::getInstance()->playSE(SE_GACHA);
    if (layout) {
        fillResult(layout.get());
        layout->setName(kResultPartName);
        // Stays hidden until reveal shows it behind the white. The order of the addChild calls
        // matters too: result, capsule and white share the default z-order, so later ones are
        // drawn on top.
        layout->setVisible(false);
        result_ = layout.get();
        container->addChild(layout);
    }
    engine::RefPtr<engine::Sprite> capsule =
        engine::Sprite::create(getFilePath(formatString(kCapsuleFrameFormat, kCapsuleFirstFrame)));
    if (capsule) {
        capsule->setName(kCapsulePartName);
        capsule->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        capsule->setPosition(size.width / 2.0f, size.height / 2.0f);
        capsule_ = capsule.get();
        container->addChild(capsule);
    }
    engine::RefPtr<engine::LayerColor> white =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), size.width, size.height);
    white->setName(kWhitePartName);
    // Starts fully transparent, so that the capsule can be seen until reveal fades the layer in.
    white->setOpacity(0);
    white_ = white.get();
    container->addChild(white);
    // Has to come last: without a capsule picture it calls reveal at once, which already needs
    // white_ and result_.
    runCapsule();
    return container;
}

void GetHamResultPopup::fillResult(engine::Node* layout) {
    const HamsterData* hamster = DataTable::getInstance()->getHamsterData(hamsterId_);
    if (!hamster) {
        return;
    }
    HamsterProfile::showPicture(NodeLookup::seekByName<engine::Sprite>(layout, kNodeHamster),
                                *hamster);
    ItemViewHelper::setImage(layout, kNodeWindow, kResultWindow);
    ItemViewHelper::setImage(layout, kNodeProfile, kProfileBase);
    HamsterProfile::fill(layout, *hamster);
    ItemViewHelper::setImage(layout, kNodeRankBackground,
                             formatString(kRankBackgroundFormat, hamster->gachaRank));
    if (engine::Node* light = NodeLookup::seekNodeByName(layout, kNodeLight)) {
        // Each turn is relative and a full 360 degrees, so the endless repeat passes from one turn
        // to the next without a jump.
        light->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360.0f)));
    }
    bindButton(layout, kNodeCageButton, kCageButton, &GetHamResultPopup::onToCage);
    bindButton(layout, kNodeShopButton, kShopButton, &GetHamResultPopup::onToShop);
}

void GetHamResultPopup::bindButton(engine::Node* layout, const char* name, const char* picture,
                                   void (GetHamResultPopup::*handler)()) {
    auto* button = NodeLookup::seekByName<engine::ui::Button>(layout, name);
    if (!button) {
        return;
    }
    const std::string file = getFilePath(picture);
    // One picture fills all three button states, so the feedback on a press comes from the pressed
    // action enabled below.
    button->loadTextures(file, file, file);
    button->setPressedActionEnabled(true);
    button->addClickEventListener([this, handler](engine::Ref*) {
        AudioManager::getInstance()->playSE(SE_ON_BTN);
        (this->*handler)();
    });
    // The tutorial leads on by itself.
    button->setVisible(TutorialState::isFinished());
}

void GetHamResultPopup::runCapsule() {
    if (!capsule_) {
        reveal();
        return;
    }
    engine::RefPtr<engine::Animation> animation = engine::Animation::create();
    // The sprite already shows the first frame, so the animation starts with the one after it.
    // With frames 1 to 5 the loop would add 2, 3, 4 and 5, and the animation would last four times
    // kCapsuleFrameSeconds.
    for (int frame = kCapsuleFirstFrame + 1; frame <= kCapsuleLastFrame; ++frame) {
        animation->addSpriteFrame(engine::TextureCache::getInstance()->spriteFrameForImage(
            getFilePath(formatString(kCapsuleFrameFormat, frame))));
    }
    animation->setDelayPerUnit(kCapsuleFrameSeconds);
    // Keeps the last frame on screen while the white fades in; restoring would make the capsule
    // jump back to its first picture in full view.
    animation->setRestoreOriginalFrame(false);
    capsule_->runAction(engine::Sequence::create(engine::Animate::create(animation),
                                                 engine::CallFunc::create([this]() { reveal(); })));
}

void GetHamResultPopup::reveal() {
    // The swap sits between two fades of equal length. With a fade of 0.5 seconds, the pictures
    // would change at 0.5 and onRevealed would run at 1.0, when the white is fully gone.
    white_->runAction(engine::Sequence::create(
        engine::FadeIn::create(kWhiteFadeSeconds), engine::CallFunc::create([this]() {
            // Behind the full white, the capsule gives way to the hamster.
            AudioManager::getInstance()->playSE(SE_GACHA_END);
            if (result_) {
                result_->setVisible(true);
            }
            if (capsule_) {
                capsule_->setVisible(false);
            }
        }),
        engine::FadeOut::create(kWhiteFadeSeconds),
        engine::CallFunc::create([this]() { onRevealed(); })));
}

void GetHamResultPopup::onRevealed() {
    // Brings back the footer banner that onEnter hid, and the header banner with it, only now that
    // the animation is over.
    if (TutorialState::isFinished()) {
        AdManager::getInstance()->showHeaderBanner(true);
        AdManager::getInstance()->showFooterBanner(true);
        return;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kTutorialAfterRevealSeconds),
                                       engine::CallFunc::create([this]() {
                                           // Checked when the delay ends, not when it starts, so a
                                           // step handed in during the reveal still counts. With
                                           // none set, nothing happens.
                                           if (tutorialStep_) {
                                               tutorialStep_();
                                           }
                                       })));
}

void GetHamResultPopup::onToCage() {
    // The full-cage condition is worked out at the tap and travels with the screen's arguments, so
    // the message is left to the next screen.
    ScreenNavigator::getInstance()->goTo(
        SCREEN_NAME_MAIN, ScreenArgs::cage(engine::Vec2::ZERO, isCageFullMessageDue()));
}

void GetHamResultPopup::onToShop() {
    // The shop replaces itself at once, without a fade.
    changeScene(ScreenNavigator::getInstance()->createScene(
                    SCREEN_NAME_SHOP, ScreenArgs::shop(SHOP_TAB_HAMSTER, isCageFullMessageDue())),
                0.0f);
}

void GetHamResultPopup::onEnter() {
    BasePopup::onEnter();
    if (TutorialState::isFinished()) {
        // Keeps the footer clear during the capsule animation; onRevealed shows the banner again.
        AdManager::getInstance()->showFooterBanner(false);
    }
}

void GetHamResultPopup::onExit() {
    if (TutorialState::isFinished()) {
        // Hides both banners however far the reveal has got, so leaving early ends in the same
        // state as leaving after onRevealed.
        AdManager::getInstance()->showHeaderBanner(false);
        AdManager::getInstance()->showFooterBanner(false);
    }
    BasePopup::onExit();
}
