#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {
namespace ui {

// Pages side by side, one view wide each, swiped horizontally. Letting go of a drag that moved
// the content farther than the turn threshold (half a page, or the custom threshold) settles
// on the next page in that direction; a shorter drag settles back on the page it started from.
// Every time the view settles on a page (after a swipe, or a scroll asked for from code) it
// reports TURNING, with the current page index already updated.
class PageView : public ScrollView {
public:
    enum class EventType { TURNING };
    using ccPageViewCallback = std::function<void(Ref* sender, EventType type)>;

    static RefPtr<PageView> create();
    bool init() override;

    // --- Pages ----------------------------------------------------------------------------
    void addPage(RefPtr<Widget> page);
    // An index past the end appends; the page shown stays the same page.
    void insertPage(RefPtr<Widget> page, int index);
    void removePage(Widget* page);
    void removePageAtIndex(int index);
    void removeAllPages();
    // Null outside the pages.
    Widget* getPage(int index) const;
    const std::vector<Widget*>& getPages() const { return pages_; }
    int getPageCount() const { return static_cast<int>(pages_.size()); }

    // --- Turning --------------------------------------------------------------------------
    int getCurrentPageIndex() const { return currentPage_; }
    // Shows the page at once; no event. Indices outside the pages are ignored.
    void setCurrentPageIndex(int index);
    // Scrolls to the page (the current index changes now) and reports TURNING when it is
    // there. Indices outside the pages are ignored.
    void scrollToPage(int index);
    void scrollToPage(int index, float seconds);

    void setCustomScrollThreshold(float distance);
    float getCustomScrollThreshold() const { return customThreshold_; }
    void setUsingCustomScrollThreshold(bool use) { usingCustomThreshold_ = use; }
    bool isUsingCustomScrollThreshold() const { return usingCustomThreshold_; }
    // The distance a drag must cover to turn the page.
    float getTurnThreshold() const;

    using ScrollView::addEventListener;
    void addEventListener(ccPageViewCallback callback) { pageCallback_ = std::move(callback); }

    using ScrollView::addChild;
    void addChild(RefPtr<Node> child, int localZOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    PageView();

    void onRelease(Touch* touch, bool dragged) override;
    void onAutoScrollEnded() override;
    void onSizeChanged() override;
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

private:
    void layoutPages();
    float pageX(int index) const;

    std::vector<Widget*> pages_;  // the inner container holds them
    int currentPage_ = 0;
    float customThreshold_ = 0.0f;
    bool usingCustomThreshold_ = false;
    bool settling_ = false;
    ccPageViewCallback pageCallback_;
};

}  // namespace ui
}  // namespace engine
