/*
 * Shows items on a sideways row of pages that seems endless. popupView() builds the row with just
 * the first item, and the neighbours are added once the enter transition has finished. From then
 * on each finished turn goes to onPageTurned(), which adds a page at the end reached or jumps to
 * another copy of the same item, and then reports the item through onDisplay().
 */
#include "game/popup/PagerPopup.h"

#include "engine/ui/Button.h"
#include "game/popup/PopupConstants.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"

namespace {

using namespace PopupConstants;

constexpr float kArrowInset = 5.0f;
constexpr float kTurnThresholdFraction = 0.25f;

}  // namespace

engine::RefPtr<engine::ui::Layout> PagerPopup::popupView() {
    engine::RefPtr<engine::ui::Layout> first = initView();
    if (!first) {
        return nullptr;
    }
    const engine::Size itemSize = first->getContentSize();
    // Must be set before the first wideView() call, which uses it as the page width.
    windowWidth_ = getWinSize().width;
    jumping_ = false;

    engine::RefPtr<CustomPageView> pages = CustomPageView::create();
    // A quarter of the item's width is the turning threshold: 100 for an item 400 wide.
    pages->setCustomScrollThreshold(itemSize.width * kTurnThresholdFraction);
    pages->setContentSize(engine::Size(windowWidth_, itemSize.height));
    pages->addEventListener([this](engine::Ref*, engine::ui::PageView::EventType type) {
        if (type == engine::ui::PageView::EventType::TURNING) {
            onPageTurned();
        }
    });
    pages->addPage(wideView(first));
    // A plain pointer: the page view is owned by the container returned below and lives only as
    // long as that does.
    pageView_ = pages.get();

    engine::RefPtr<engine::Node> left = createArrow(kPagerLeft, -1);
    engine::RefPtr<engine::Node> right = createArrow(kPagerRight, 1);
    engine::RefPtr<engine::ui::Layout> container = engine::ui::Layout::create();
    container->setContentSize(engine::Size(windowWidth_, itemSize.height));
    pages->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    pages->setPosition(windowWidth_ / 2.0f, itemSize.height / 2.0f);
    container->addChild(pages);
    const float middleY = itemSize.height / 2.0f;
    if (left) {
        left->setPosition(windowWidth_ / 2.0f - itemSize.width / 2.0f + kArrowInset, middleY);
        container->addChild(left);
    }
    if (right) {
        right->setPosition(windowWidth_ / 2.0f + itemSize.width / 2.0f - kArrowInset, middleY);
        container->addChild(right);
    }
    // With a single item there is nothing to turn to, so the arrows are hidden and swiping is
    // switched off.
    if (pageNum() <= 1) {
        if (left) {
            left->setVisible(false);
        }
        if (right) {
            right->setVisible(false);
        }
        pages->setTouchEnabled(false);
    }
    return container;
}

engine::RefPtr<engine::Node> PagerPopup::createArrow(const char* image, int direction) {
    engine::RefPtr<engine::ui::Button> arrow = engine::ui::Button::create(getFilePath(image));
    if (!arrow) {
        return nullptr;
    }
    arrow->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    arrow->addClickEventListener([this, direction](engine::Ref*) {
        AudioManager::getInstance()->playSE(SE_ON_BTN);
        pageView_->scrollToPage(pageView_->getCurrentPageIndex() + direction);
    });
    return arrow;
}

engine::RefPtr<engine::ui::Layout> PagerPopup::wideView(engine::RefPtr<engine::ui::Layout> layout) {
    engine::RefPtr<engine::ui::Layout> wide = engine::ui::Layout::create();
    // A null layout still gives a page, empty and of height 0, for which itemLayout() returns
    // null.
    const float height = layout ? layout->getContentSize().height : 0.0f;
    wide->setContentSize(engine::Size(windowWidth_, height));
    if (layout) {
        layout->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        layout->setPosition(windowWidth_ / 2.0f, 0.0f);
        layout->setName(kPagerItemName);
        wide->addChild(layout);
    }
    return wide;
}

engine::ui::Layout* PagerPopup::itemLayout(int page) const {
    engine::ui::Widget* wide = pageView_ ? pageView_->getPage(page) : nullptr;
    return wide ? wide->getChildByName<engine::ui::Layout*>(kPagerItemName) : nullptr;
}

void PagerPopup::onEnterTransitionDidFinish() {
    BasePopup::onEnterTransitionDidFinish();
    engine::ui::Layout* current = itemLayout(0);
    if (!current) {
        return;
    }
    // Inserting at 0 pushes the current item to index 1, so the view is set to page 1 to keep the
    // same item on screen. The row is then [previous, current, next].
    pageView_->insertPage(wideView(prevView(current)), 0);
    pageView_->setPage(1);
    pageView_->addPage(wideView(nextView(current)));
    onDisplay(current);
}

void PagerPopup::onPageTurned() {
    const int index = pageView_->getCurrentPageIndex();
    const int last = pageView_->getPageCount() - 1;
    engine::ui::Layout* current = itemLayout(index);
    if (!current) {
        return;
    }
    // With items A and B opened at A, the row is [B, A, B]. Turning to the last B finds the same
    // user data on page 0 and jumps there. The turn that follows has jumping_ set and skips this
    // search; without the flag the two copies would send the view back and forth. Page 0 then gets
    // A in front of it.
    if (!jumping_ && (index == 0 || index == last)) {
        for (int page = 0; page <= last; ++page) {
            engine::ui::Layout* other = itemLayout(page);
            if (page != index && other && other->getUserData() == current->getUserData()) {
                // The copy with neighbours takes over; its own turn finishes the handling.
                jumping_ = true;
                pageView_->setPage(page);
                return;
            }
        }
    }
    // index and last were read before the row grows, so both tests refer to the row as the player
    // saw it.
    if (index == 0) {
        pageView_->insertPage(wideView(prevView(current)), 0);
        pageView_->setPage(1);
    }
    if (index == last) {
        pageView_->addPage(wideView(nextView(current)));
    }
    onDisplay(current);
    jumping_ = false;
}
