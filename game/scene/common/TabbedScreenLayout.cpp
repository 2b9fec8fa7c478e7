/*
 * Places the parts that tabbed list screens share. A screen adds the banner and background, loads
 * its layout with attach, and then hands nodes of that layout to bindTab and
 * fitContentAboveBanner. The functions keep no state, and what they add belongs to the node tree
 * of the screen passed in. A banner or background that cannot be created is left out, while a
 * layout that fails to load is logged and reported as null.
 */
#include "game/scene/common/TabbedScreenLayout.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeLookup.h"
#include "game/popup/ShopConstants.h"
#include "game/ui/MoveTiledSprite.h"
#include "game/util/FilePath.h"

using namespace ShopConstants;

void TabbedScreenLayout::addFooterBanner(engine::Node* screen) {
    engine::RefPtr<engine::Sprite> banner = engine::Sprite::create(getFilePath(kBannerPicture));
    if (banner) {
        banner->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        banner->setPosition(engine::Vec2::ZERO);
        screen->addChild(banner, kBannerZ, kBannerTag);
    }
}

void TabbedScreenLayout::addDriftingBackground(engine::Node* screen, const char* picture) {
    engine::RefPtr<MoveTiledSprite> background = MoveTiledSprite::createWithSprite(
        getFilePath(picture), kBackgroundSpeed, kBackgroundDirection);
    if (background) {
        screen->addChild(background);
    }
}

engine::RefPtr<engine::Node> TabbedScreenLayout::attach(engine::Node* screen, const char* file,
                                                        const char* screenName) {
    engine::RefPtr<engine::Node> layout = engine::ui::LayoutLoader::createNode(file);
    if (!layout) {
        engine::log("%s: the layout \"%s\" cannot be read", screenName, file);
        return nullptr;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    layout->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
    // The anchor is the top-left corner, so this y is the layout's top edge: with a visible height
    // of 1000 and an offset of 100 it sits at 900, whatever the layout's own height.
    layout->setPosition(0.0f, visible.height - kLayoutTopOffset);
    screen->addChild(layout);
    return layout;
}

void TabbedScreenLayout::bindTab(engine::Node* layout, const Tab& tab, engine::ui::Button** button,
                                 engine::Node** decoration) {
    *button = engine::ui::NodeLookup::seekByName<engine::ui::Button>(layout, tab.buttonName);
    *decoration = engine::ui::NodeLookup::seekNodeByName(layout, tab.decorationName);
    // Both out parameters have been written by now, possibly with null, so callers must check them
    // before use.
    if (*button) {
        const std::string picture = getFilePath(tab.picture);
        (*button)->loadTextures(picture, picture, picture);
        (*button)->setPressedActionEnabled(true);
    }
}

void TabbedScreenLayout::fitContentAboveBanner(engine::ui::Widget* content) {
    engine::Node* parent = content->getParent();
    const float y0 =
        parent ? parent->convertToWorldSpace(content->getPosition()).y : content->getPositionY();
    // The distance from the content's current y, in world coordinates, up to the wanted bottom.
    // With a bottom at 100 and y0 at 60, d is 40: the height drops by 40 and y rises by 40, so a
    // bottom-anchored content keeps its top edge. A negative d makes the area taller instead. The
    // parent must be unscaled, because d is applied in its units.
    const float d = kContentBottom - y0;
    const engine::Size size = content->getContentSize();
    content->setContentSize(engine::Size(size.width, size.height - d));
    content->setPosition(0.0f, content->getPositionY() + d);
}
