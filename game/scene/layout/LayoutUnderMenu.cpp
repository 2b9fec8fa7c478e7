/*
 * Builds the sliding menu as one node under the button layer and animates that node, its tab
 * buttons and their hamsters. build() must come first: it sets node_ and takes the slide distance
 * from the background's height. A slide goes from slide() to the caller's callback, which must
 * lead to finishSlide(); that flips open_ and leaves slid_ for takeSlid(). Parts are found again
 * by tag, and a missing one is skipped. node_ is a plain pointer; buttonLayer keeps the node
 * alive.
 */
#include "game/scene/layout/LayoutUnderMenu.h"

#include <utility>

#include "engine/action/CallFunc.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/ui/CustomMenu.h"
#include "game/util/FilePath.h"

namespace {

using namespace LayoutConstants;

// Both arrays are indexed by LayoutUnderMenu::Tab, so their order must match the enum.
constexpr int kTabTags[LayoutUnderMenu::TAB_COUNT] = {kFoodTabTag, kToyTabTag};
constexpr int kHamsterTags[LayoutUnderMenu::TAB_COUNT] = {kFoodHamsterTag, kToyHamsterTag};

float heightOf(engine::Node* node) { return node ? node->getContentSize().height : 0.0f; }

// The picture inside a CustomMenu's menu node: its size is the button's size.
engine::Node* buttonPicture(engine::Node* menu) {
    return menu && !menu->getChildren().empty() ? menu->getChildren().front().get() : nullptr;
}

engine::RefPtr<CustomMenu> addButton(engine::Node* parent, const char* image,
                                     LayoutUnderMenu::Handler handler, int z, int tag) {
    engine::RefPtr<CustomMenu> button = CustomMenu::create(getFilePath(image), std::move(handler));
    if (button) {
        button->setIndexTag(tag);
        parent->addChild(button->getMenu(), z, tag);
    }
    return button;
}

// getBoundingBox() is in the parent's coordinates, so the parent converts its origin to world
// space. The size is taken over as it is, which presumes ancestors that are neither scaled nor
// turned. A node that is null or has no parent contains nothing.
bool contains(engine::Node* node, const engine::Vec2& worldPoint) {
    if (!node || !node->getParent()) {
        return false;
    }
    const engine::Rect box = node->getBoundingBox();
    const engine::Rect area(node->getParent()->convertToWorldSpace(box.origin), box.size);
    return area.containsPoint(worldPoint);
}

}  // namespace

bool LayoutUnderMenu::build(engine::Node* buttonLayer, const engine::Size& size, Handler foodTab,
                            Handler toyTab, Handler closeTab) {
    if (!buttonLayer) {
        return false;
    }
    engine::RefPtr<engine::LayerColor> menu =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), size.width, size.height);
    node_ = menu.get();
    buttonLayer->addChild(menu, kUnderMenuZ, kUnderMenuTag);

    engine::RefPtr<engine::Sprite> strip = engine::Sprite::create(getFilePath(kTopStrip));
    const float stripHeight = heightOf(strip.get());
    if (strip) {
        strip->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        strip->setPosition(engine::Vec2::ZERO);
        menu->addChild(strip, kTopStripZ, kTopStripTag);
    }
    // The background hangs below the strip, out of view until the menu slides up.
    engine::RefPtr<engine::Sprite> background =
        engine::Sprite::create(getFilePath(kMenuBackground));
    if (background) {
        slideDistance_ = background->getContentSize().height;
        backgroundWidth_ = background->getContentSize().width;
        background->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
        background->setPosition(engine::Vec2::ZERO);
        menu->addChild(background, kMenuBackgroundZ, kMenuBackgroundTag);
    }

    const Handler handlers[TAB_COUNT] = {std::move(foodTab), std::move(toyTab)};
    const char* const tabs[TAB_COUNT] = {kFoodTab, kToyTab};
    const int tabZ[TAB_COUNT] = {kFoodTabZ, kToyTabZ};
    const float tabX[TAB_COUNT] = {kFoodTabX, kToyTabX};
    const char* const hamsters[TAB_COUNT] = {kFoodHamster, kToyHamster};
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        if (engine::RefPtr<CustomMenu> button =
                addButton(menu.get(), tabs[tab], handlers[tab], tabZ[tab], kTabTags[tab])) {
            button->getItem()->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
            // The item's bottom edge sits a quarter of its height below the strip's top: with a
            // strip 80 high and a button 100 high, at y 55.
            button->setPosition(tabX[tab], stripHeight - heightOf(button->getItem()) / 4.0f);
        }
        if (engine::RefPtr<engine::Sprite> hamster =
                engine::Sprite::create(getFilePath(hamsters[tab]))) {
            hamster->setPosition(tabX[tab], stripHeight - heightOf(hamster.get()) / 4.0f);
            menu->addChild(hamster, kTabHamsterZ, kHamsterTags[tab]);
        }
    }

    if (engine::RefPtr<CustomMenu> close =
            addButton(menu.get(), kCloseTab, std::move(closeTab), kCloseTabZ, kCloseTabTag)) {
        const engine::Size closeSize = close->getItem()->getContentSize();
        // Half the height less a quarter puts the centre a quarter above the strip's top, so the
        // lower quarter overlaps the strip as with the tabs; half the width keeps the right edge
        // on the menu's.
        close->setPosition(size.width - closeSize.width / 2.0f,
                           stripHeight + closeSize.height / 2.0f - closeSize.height / 4.0f);
        close->getMenu()->setVisible(false);
    }
    return true;
}

// --- Slides ----------------------------------------------------------------------------------

void LayoutUnderMenu::slide(bool up, engine::Node* cageLayer, std::function<void()> finished) {
    // MoveBy is relative, so a second slide in the same direction would carry the menu a whole
    // slideDistance_ too far; these checks prevent it.
    if (!node_ || moving_ || up == open_) {
        return;
    }
    // Only finishSlide() clears this, so until `finished` has led there every further slide is
    // refused.
    moving_ = true;
    const float distance = up ? slideDistance_ : -slideDistance_;
    node_->runAction(engine::Sequence::create(
        engine::MoveBy::create(kSlideSeconds, engine::Vec2(0.0f, distance)),
        engine::CallFunc::create(std::move(finished))));
    if (!up && cageLayer) {
        // The cage comes back down onto the banner with the menu.
        cageLayer->runAction(engine::MoveTo::create(
            kSlideSeconds, engine::Vec2(cageLayer->getPositionX(), kBannerHeight)));
    }
}

void LayoutUnderMenu::finishSlide() {
    open_ = !open_;
    moving_ = false;
    slid_ = true;
}

// Reads and clears the flag, so one slide is reported to one caller only.
bool LayoutUnderMenu::takeSlid() {
    const bool slid = slid_;
    slid_ = false;
    return slid;
}

void LayoutUnderMenu::showCloseTab(bool shown) {
    if (engine::Node* close = node_ ? node_->getChildByTag(kCloseTabTag) : nullptr) {
        close->setVisible(shown);
    }
}

// --- Tabs ------------------------------------------------------------------------------------

void LayoutUnderMenu::setTabPictures(int openTab, bool up) {
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        const bool raise = up && tab == openTab;
        // raised_ holds the target, not the present height, so repeating a call while a tab is
        // still moving adds no second move. Going from food to toy with `up` true lowers food and
        // raises toy.
        if (raised_[tab] != raise) {
            moveTab(tab, raise);
        }
    }
}

bool LayoutUnderMenu::isTabRaised(int tab) const {
    return tab >= 0 && tab < TAB_COUNT && raised_[tab];
}

void LayoutUnderMenu::moveTab(int tab, bool raise) {
    raised_[tab] = raise;
    if (!node_) {
        return;
    }
    if (engine::Node* button = node_->getChildByTag(kTabTags[tab])) {
        // Raising by a quarter height less kTabRaise leaves the button's bottom edge kTabRaise
        // below the strip's top; lowering takes the same step back.
        const float step = heightOf(buttonPicture(button)) / 4.0f - kTabRaise;
        button->runAction(
            engine::MoveBy::create(kTabSeconds, engine::Vec2(0.0f, raise ? step : -step)));
    }
    engine::Node* hamster = node_->getChildByTag(kHamsterTags[tab]);
    if (!hamster) {
        return;
    }
    // The hamster hops out from behind the strip and lands in front of it, half its height up;
    // going back it hops up a little and drops behind the strip again.
    const float h = heightOf(hamster);
    // With h 80 the hamster starts 20 below the strip's top, hops 60 to 40 above it and drops 20,
    // ending 20 above. Going back it hops 20 and drops 60. Both ways the z order changes at 40
    // above, the highest point.
    const float firstHop = raise ? h * 3.0f / 4.0f : h / 4.0f;
    const float drop = raise ? -h / 4.0f : -h * 3.0f / 4.0f;
    const int z = raise ? kTabHamsterFrontZ : kTabHamsterZ;
    // A local copy lets the lambda capture the node instead of `this`, so the running action does
    // not depend on this object.
    engine::Node* menu = node_;
    hamster->runAction(engine::Sequence::create(
        engine::MoveBy::create(kTabSeconds, engine::Vec2(0.0f, firstHop)),
        engine::CallFunc::create([menu, hamster, z] { menu->reorderChild(hamster, z); }),
        engine::MoveBy::create(kTabSeconds, engine::Vec2(0.0f, drop))));
}

bool LayoutUnderMenu::isOnMenu(const engine::Vec2& worldPoint) const {
    return node_ && (contains(node_->getChildByTag(kMenuBackgroundTag), worldPoint) ||
                     contains(node_->getChildByTag(kTopStripTag), worldPoint));
}
