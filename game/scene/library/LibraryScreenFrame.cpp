/*
 * Puts a banner picture, a header, a moving background and back-key handling on a screen, then
 * hangs the screen's loaded layout in it. The fitting helpers work as a set: footerShortfall gives
 * a signed distance, and raiseFooter and shortenKeepingTop take such a distance. It measures in
 * world coordinates, so the layout has to be in the tree first, as hangLayout leaves it. Nothing
 * is stored here; all state sits in the nodes passed in.
 */
#include "game/scene/library/LibraryScreenFrame.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutLoader.h"
#include "game/scene/common/BackEventController.h"
#include "game/scene/library/LibraryConstants.h"
#include "game/ui/MenuController.h"
#include "game/ui/MoveTiledSprite.h"
#include "game/util/FilePath.h"

using namespace LibraryConstants;

void LibraryScreenFrame::addCommonFrame(engine::Node* screen, int screenName, int backTransition) {
    // A picture that yields no sprite is skipped, so the header and the back key are still set up.
    if (engine::RefPtr<engine::Sprite> banner =
            engine::Sprite::create(getFilePath(kBannerPicture))) {
        banner->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        banner->setPosition(engine::Vec2::ZERO);
        screen->addChild(banner, kBannerZ, kBannerTag);
    }
    MenuController::getInstance()->createHeaderMenuWithoutHamCount(screen, screenName);
    if (engine::RefPtr<MoveTiledSprite> background = MoveTiledSprite::createWithSprite(
            getFilePath(kBackgroundPicture), kBackgroundSpeed, kBackgroundDirection)) {
        screen->addChild(background);
    }
    BackEventController::setBackEventLisner(screen, backTransition);
}

engine::RefPtr<engine::Node> LibraryScreenFrame::hangLayout(engine::Node* screen,
                                                            const std::string& file,
                                                            const char* screenName) {
    engine::RefPtr<engine::Node> layout = engine::ui::LayoutLoader::createNode(file);
    if (!layout) {
        engine::log("%s: the layout \"%s\" cannot be read", screenName, file.c_str());
        return nullptr;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    layout->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
    // With the anchor at the top left, this y is the layout's top edge: 1136 - 145 = 991 on a
    // screen 1136 high.
    layout->setPosition(0.0f, visible.height - kLayoutTopOffset);
    screen->addChild(layout);
    return layout;
}

float LibraryScreenFrame::footerShortfall(const engine::Node* footer) {
    if (!footer || !footer->getParent()) {
        return 0.0f;
    }
    // The position is relative to the parent, so the parent converts it. A world y of 100 gives
    // 45, one of 160 gives -15.
    return kFooterTop - footer->getParent()->convertToWorldSpace(footer->getPosition()).y;
}

void LibraryScreenFrame::raiseFooter(engine::Node* footer, float d) {
    if (footer) {
        footer->setPositionY(footer->getPositionY() + d);
    }
}

void LibraryScreenFrame::shortenKeepingTop(engine::Node* body, float d) {
    if (!body) {
        return;
    }
    const engine::Size size = body->getContentSize();
    const float height = size.height - d > 0.0f ? size.height - d : 0.0f;
    const float lost = size.height - height;
    body->setContentSize(engine::Size(size.width, height));
    // The part below the anchor shrinks; moving up by it keeps the top edge in place.
    body->setPositionY(body->getPositionY() + lost * (1.0f - body->getAnchorPoint().y));
}
