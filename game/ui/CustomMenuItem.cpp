/*
 * Gives a one-picture button its feedback: a press either shrinks the item or lays a coloured
 * layer over it, and the release undoes it. The factory called at creation fixes which of the two
 * is used. The shrinking and growing actions share one tag, so each can stop the other and a new
 * press can tell whether the scale it finds is still changing. A disabled item ignores presses,
 * releases and clicks before the base class hears of them.
 */
#include "game/ui/CustomMenuItem.h"

#include "engine/action/ScaleTo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "game/ui/UiConstants.h"
#include "game/util/AudioManager.h"

engine::RefPtr<CustomMenuItem> CustomMenuItem::create(const std::string& image, Callback callback,
                                                      bool clickSound) {
    engine::RefPtr<CustomMenuItem> item(new CustomMenuItem());
    return item->initFromParameters(image, std::move(callback), false, engine::Color4B(),
                                    clickSound)
               ? item
               : nullptr;
}

engine::RefPtr<CustomMenuItem> CustomMenuItem::create(const std::string& image, Callback callback,
                                                      const engine::Color4B& overlayColor,
                                                      bool clickSound) {
    engine::RefPtr<CustomMenuItem> item(new CustomMenuItem());
    return item->initFromParameters(image, std::move(callback), true, overlayColor, clickSound)
               ? item
               : nullptr;
}

bool CustomMenuItem::initFromParameters(const std::string& image, Callback callback,
                                        bool overlayMode, const engine::Color4B& overlayColor,
                                        bool clickSound) {
    // Each state gets a sprite of its own although the picture is the same, because a node can
    // have only one parent.
    engine::RefPtr<engine::Sprite> normal = engine::Sprite::create(image);
    engine::RefPtr<engine::Sprite> selected = engine::Sprite::create(image);
    engine::RefPtr<engine::Sprite> disabled = engine::Sprite::create(image);
    if (!normal || !selected || !disabled) {
        return false;
    }
    baseScale_ = 1.0f;
    overlayMode_ = overlayMode;
    overlayColor_ = overlayColor;
    clickSound_ = clickSound;
    return initWithNormalSprite(normal, selected, disabled, std::move(callback));
}

void CustomMenuItem::selected() {
    if (!isEnabled()) {
        return;
    }
    MenuItemSprite::selected();
    if (overlayMode_) {
        addOverlay();
    } else {
        startPressAnimation();
    }
}

void CustomMenuItem::unselected() {
    if (!isEnabled()) {
        return;
    }
    MenuItemSprite::unselected();
    if (overlayMode_) {
        removeOverlay();
    } else {
        startReleaseAnimation();
    }
}

void CustomMenuItem::activate() {
    if (!isEnabled()) {
        return;
    }
    if (clickSound_) {
        AudioManager::getInstance()->playSE(SE_ON_BTN);
    }
    MenuItemSprite::activate();
}

void CustomMenuItem::startPressAnimation() {
    // A press during the release animation must not take the half-grown scale as the base.
    if (getActionByTag(UiConstants::kPressActionTag)) {
        // baseScale_ keeps the value of the earlier press here. A button resting at 1.0 and caught
        // at 0.95 still shrinks to 0.9, where measuring again would give 0.855 and make it smaller
        // with each quick tap.
        stopAllActionsByTag(UiConstants::kPressActionTag);
    } else {
        // With no scaling under way the present scale is taken as the resting one, so a button its
        // owner set to 0.8 returns to 0.8 after the press.
        baseScale_ = getScale();
    }
    engine::RefPtr<engine::ScaleTo> shrink =
        engine::ScaleTo::create(UiConstants::kPressSeconds, UiConstants::kPressScale * baseScale_);
    shrink->setTag(UiConstants::kPressActionTag);
    runAction(shrink);
}

void CustomMenuItem::startReleaseAnimation() {
    // A quick tap can end before the shrink does; without this stop both actions would set the
    // scale in the same frames.
    stopAllActionsByTag(UiConstants::kPressActionTag);
    engine::RefPtr<engine::ScaleTo> grow =
        engine::ScaleTo::create(UiConstants::kPressSeconds, baseScale_);
    // The tag is shared with the shrink so that the next press can find this action while it runs.
    grow->setTag(UiConstants::kPressActionTag);
    runAction(grow);
}

void CustomMenuItem::addOverlay() {
    // Two presses without a release between them would otherwise stack two layers.
    removeOverlay();
    const engine::Rect box = getBoundingBox();
    engine::RefPtr<engine::LayerColor> overlay =
        engine::LayerColor::create(overlayColor_, box.size.width, box.size.height);
    if (overlay) {
        addChild(overlay, 0, UiConstants::kPressOverlayTag);
    }
}

void CustomMenuItem::removeOverlay() { removeChildByTag(UiConstants::kPressOverlayTag, true); }
