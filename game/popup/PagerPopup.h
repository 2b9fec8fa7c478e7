#pragma once

#include "game/popup/BasePopup.h"
#include "game/popup/CustomPageView.h"

// A popup whose items are paged through sideways without end: it keeps the pages [previous,
// current, next] around the item shown and grows the row at either end as the player swipes
// there. When few items exist the row repeats one; reaching an end then jumps to the copy that
// has neighbours instead of growing. Each item layout carries its item as its user data, which
// is how two pages are recognised as the same item.
class PagerPopup : public BasePopup {
public:
    // The layout of the first item shown.
    virtual engine::RefPtr<engine::ui::Layout> initView() = 0;
    // The layouts of the items before and after the one in `layout`.
    virtual engine::RefPtr<engine::ui::Layout> prevView(engine::ui::Layout* layout) = 0;
    virtual engine::RefPtr<engine::ui::Layout> nextView(engine::ui::Layout* layout) = 0;
    // The item in `layout` is now the page on screen.
    virtual void onDisplay(engine::ui::Layout* layout) {}
    // How many distinct items there are.
    virtual int pageNum() = 0;

    engine::RefPtr<engine::ui::Layout> popupView() override;
    // A page: a window-wide layout holding `layout` (named "origView") in its middle.
    engine::RefPtr<engine::ui::Layout> wideView(engine::RefPtr<engine::ui::Layout> layout);

    CustomPageView* getPageView() const { return pageView_; }
    // The item layout of a page, or null.
    engine::ui::Layout* itemLayout(int page) const;

    void onEnterTransitionDidFinish() override;

protected:
    PagerPopup() = default;

private:
    void onPageTurned();
    engine::RefPtr<engine::Node> createArrow(const char* image, int direction);

    CustomPageView* pageView_ = nullptr;
    bool jumping_ = false;
    float windowWidth_ = 0.0f;
};
