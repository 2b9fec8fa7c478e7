/*
 * Assembles the common surroundings of the help screens and styles their titles. build layers the
 * parts by z-order, with the background lowest, the panel above it and the banner far above both.
 * A missing banner or background is skipped; only a missing panel gives null, and the parts added
 * before it then stay on the screen.
 */
#include "game/scene/help/HelpFrame.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "game/popup/ModalLayer.h"
#include "game/popup/PopupManager.h"
#include "game/scene/help/HelpConstants.h"
#include "game/ui/MenuController.h"
#include "game/ui/MoveTiledSprite.h"
#include "game/util/FilePath.h"
#include "game/util/GameLabel.h"

namespace {

using namespace HelpConstants;

const engine::Color4B kTitleColor(38, 6, 6, 255);
const engine::Color4B kTitleOutline(255, 255, 255, 255);

}  // namespace

ModalLayer* HelpFrame::build(engine::Node* screen, int headerScreen) {
    if (engine::RefPtr<engine::Sprite> banner = engine::Sprite::create(getFilePath(kBanner))) {
        banner->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        banner->setPosition(engine::Vec2::ZERO);
        screen->addChild(banner, kBannerZ, kBannerTag);
    }
    MenuController::getInstance()->createHeaderMenu(screen, headerScreen);
    if (engine::RefPtr<MoveTiledSprite> background = MoveTiledSprite::createWithSprite(
            getFilePath(kBackground), kBackgroundSpeed, kBackgroundDirection)) {
        screen->addChild(background, kBackgroundZ);
    }
    engine::RefPtr<ModalLayer> panel = ModalLayer::create(kPanelBodyHeight, nullptr, false, false);
    if (!panel) {
        return nullptr;
    }
    // Creating the panel is followed at once by taking it off the popup stack, before it joins the
    // screen as an ordinary child.
    PopupManager::getInstance()->popStack(panel.get());
    // The tag lets a screen find the panel again later, as HelpDetailScene does.
    screen->addChild(panel, kPanelZ, kPanelTag);
    // The local reference ends here. The pointer stays valid because the screen holds the panel as
    // a child, so callers must not use it after the panel is removed.
    return panel.get();
}

engine::RefPtr<engine::Label> HelpFrame::createTitle(const std::string& text) {
    engine::RefPtr<engine::Label> label = createLocalizedLabel(text, kTitleFontSize);
    if (label) {
        label->setTextColor(kTitleColor);
        label->enableOutline(kTitleOutline, kTitleOutlineWidth);
    }
    return label;
}
