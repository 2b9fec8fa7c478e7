/*
 * Keeps an ordered list of pages beside the scroll view's inner container, which holds the
 * widgets, and places page i at i view widths from the left. The list, currentPage_ and the
 * container's x have to agree, so adding, removing and resizing end in layoutPages. Releasing a
 * drag picks a target from how far the content was pulled and hands it to scrollToPage; the base
 * class then moves the content and calls onAutoScrollEnded, which reports TURNING if settling_ was
 * set.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/ui/UiConstants.h"

namespace engine {
namespace ui {

RefPtr<PageView> PageView::create() {
    RefPtr<PageView> view(new PageView());
    return view->init() ? view : nullptr;
}

PageView::PageView() = default;

bool PageView::init() {
    if (!ScrollView::init()) {
        return false;
    }
    // Needs the inner container that ScrollView::init has just made. HORIZONTAL makes drags drop
    // their vertical part.
    setDirection(Direction::HORIZONTAL);
    setInertiaScrollEnabled(false);
    return true;
}

// --- Pages ------------------------------------------------------------------------------------

void PageView::addPage(RefPtr<Widget> page) {
    insertPage(std::move(page), static_cast<int>(pages_.size()));
}

void PageView::insertPage(RefPtr<Widget> page, int index) {
    if (!page || page->getParent()) {
        log("PageView: a page must be a widget without a parent; nothing added");
        return;
    }
    // The raw pointer is kept for the list, because page is moved from on the next line.
    Widget* added = page.get();
    getInnerContainer()->addChild(std::move(page), added->getLocalZOrder(), added->getTag());
    // A negative index inserts at the front.
    const std::size_t at = index < 0 ? 0 : std::min(pages_.size(), static_cast<std::size_t>(index));
    pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(at), added);
    // The page shown moves one place on when a page comes before it.
    if (pages_.size() > 1 && static_cast<int>(at) <= currentPage_) {
        // With pages A and B and B shown (index 1), inserting at 0 makes B page 2. The very first
        // page is left out, as index 0 is already right for it.
        ++currentPage_;
    }
    layoutPages();
}

void PageView::removePage(Widget* page) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) {
        return;
    }
    const int index = static_cast<int>(it - pages_.begin());
    // Taken off the list before the container lets go, so pages_ holds no pointer to a page that
    // may be gone.
    pages_.erase(it);
    // Of three pages with 2 shown, removing 0 gives index 1, still the same page; removing 2 also
    // gives 1, the new last page. Removing page 1 while it is shown keeps the index, so the page
    // after it takes its place.
    if (index < currentPage_ || currentPage_ >= static_cast<int>(pages_.size())) {
        currentPage_ = std::max(0, currentPage_ - 1);
    }
    ScrollView::removeChild(page, true);
    layoutPages();
}

void PageView::removePageAtIndex(int index) { removePage(getPage(index)); }

void PageView::removeAllPages() { removeAllChildrenWithCleanup(true); }

Widget* PageView::getPage(int index) const {
    if (index < 0 || index >= static_cast<int>(pages_.size())) {
        return nullptr;
    }
    return pages_[static_cast<std::size_t>(index)];
}

float PageView::pageX(int index) const {
    return static_cast<float>(index) * getContentSize().width;
}

void PageView::layoutPages() {
    const Size& view = getContentSize();
    setInnerContainerSize(Size(view.width * static_cast<float>(pages_.size()), view.height));
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Widget* page = pages_[i];
        const Vec2 anchor = page->getAnchorPointInPoints();
        // The anchor offset, scaled like the page, puts the page's left edge on pageX: in a view
        // 300 wide, page 1 with its anchor at 150 and scale 1 goes to x = 450.
        page->setPosition(pageX(static_cast<int>(i)) + anchor.x * page->getScaleX(),
                          anchor.y * page->getScaleY());
    }
    // A drag or scroll under way is moving the content; snapping to the current page here would
    // cut across it.
    if (!isAutoScrolling() && !isDragging()) {
        setInnerContainerPosition(Vec2(-pageX(currentPage_), 0.0f));
    }
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layoutPages();
}

// --- Turning ----------------------------------------------------------------------------------

void PageView::setCurrentPageIndex(int index) {
    if (index < 0 || index >= static_cast<int>(pages_.size())) {
        return;
    }
    stopAutoScroll();
    // Cleared so that a later scroll to some other place does not report TURNING for the settle
    // stopped here.
    settling_ = false;
    currentPage_ = index;
    setInnerContainerPosition(Vec2(-pageX(index), 0.0f));
}

void PageView::scrollToPage(int index) { scrollToPage(index, kPageSettleSeconds); }

void PageView::scrollToPage(int index, float seconds) {
    if (index < 0 || index >= static_cast<int>(pages_.size())) {
        return;
    }
    currentPage_ = index;
    // Set before the scroll starts: with zero seconds it finishes inside startAutoScroll, and
    // TURNING is reported before this method returns.
    settling_ = true;
    startAutoScroll(Vec2(-pageX(index), 0.0f), seconds, true);
}

void PageView::setCustomScrollThreshold(float distance) {
    customThreshold_ = distance;
    usingCustomThreshold_ = true;
}

float PageView::getTurnThreshold() const {
    if (usingCustomThreshold_) {
        return customThreshold_;
    }
    return getContentSize().width * kDefaultPageTurnFraction;
}

void PageView::onRelease(Touch* touch, bool dragged) {
    if (!dragged || pages_.empty()) {
        return;
    }
    const float width = getContentSize().width;
    if (width <= 0.0f) {
        return;
    }
    // How far the content was pulled from the page it showed: positive towards earlier pages.
    const float pulled = getInnerContainerPosition().x + pageX(currentPage_);
    // Position measured in pages. In a view 300 wide on page 1 with a threshold of 150, x = -100
    // gives pulled 200 and shown 0.33, so floor picks page 0; x = -500 gives -200 and 1.67, so
    // ceil picks page 2; x = -400 gives -100 and page 1 stays.
    const float shown = -getInnerContainerPosition().x / width;
    const float threshold = getTurnThreshold();
    int target = currentPage_;
    if (pulled > threshold) {
        target = static_cast<int>(std::floor(shown));
    } else if (pulled < -threshold) {
        target = static_cast<int>(std::ceil(shown));
    }
    target = std::min(static_cast<int>(pages_.size()) - 1, std::max(0, target));
    // Runs even when the target is the page already current, so settling back reports TURNING too.
    scrollToPage(target);
}

void PageView::onAutoScrollEnded() {
    if (!settling_) {
        return;
    }
    // Cleared before the callback, which may call scrollToPage and set it again.
    settling_ = false;
    if (pageCallback_) {
        RefPtr<PageView> hold(this);
        ccPageViewCallback callback = pageCallback_;
        callback(this, EventType::TURNING);
    }
}

// --- Children ---------------------------------------------------------------------------------

void PageView::addChild(RefPtr<Node> child, int localZOrder, int tag) {
    auto* widget = dynamic_cast<Widget*>(child.get());
    if (!widget) {
        log("PageView: only widgets can be pages; nothing added");
        return;
    }
    RefPtr<Widget> page(widget);
    child = nullptr;
    // insertPage reads z-order and tag back from the widget, so both are stored there first.
    page->setLocalZOrder(localZOrder);
    page->setTag(tag);
    addPage(std::move(page));
}

void PageView::removeChild(Node* child, bool cleanup) {
    auto it = std::find(pages_.begin(), pages_.end(), child);
    if (it != pages_.end()) {
        // Goes through removePage so that the list and currentPage_ are corrected with it.
        removePage(*it);
        return;
    }
    ScrollView::removeChild(child, cleanup);
}

void PageView::removeAllChildrenWithCleanup(bool cleanup) {
    pages_.clear();
    currentPage_ = 0;
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    layoutPages();
}

// --- Copies -----------------------------------------------------------------------------------

RefPtr<Widget> PageView::createCloneInstance() const { return create(); }

void PageView::copySpecialProperties(const Widget* model) {
    ScrollView::copySpecialProperties(model);
    if (const auto* view = dynamic_cast<const PageView*>(model)) {
        customThreshold_ = view->customThreshold_;
        usingCustomThreshold_ = view->usingCustomThreshold_;
    }
}

void PageView::copyClonedWidgetChildren(const Widget* model) {
    const auto* view = dynamic_cast<const PageView*>(model);
    if (!view) {
        return;
    }
    // Copies go in through addPage, so the new view builds its own pages_ in page order.
    for (const Widget* page : view->pages_) {
        if (RefPtr<Widget> copy = page->clone()) {
            addPage(std::move(copy));
        }
    }
    // Comes last, since an index that has no page yet would be ignored.
    setCurrentPageIndex(view->currentPage_);
}

}  // namespace ui
}  // namespace engine
