/*
 * Creates the page view and moves it by a very short scroll instead of a jump.
 */
#include "game/popup/CustomPageView.h"

namespace {

constexpr float kSetPageSeconds = 0.01f;

}  // namespace

engine::RefPtr<CustomPageView> CustomPageView::create() {
    engine::RefPtr<CustomPageView> view(new CustomPageView());
    return view->init() ? view : nullptr;
}

void CustomPageView::setPage(int index) {
    // With no pages the count is 0, so even index 0 is ignored.
    if (index < 0 || index >= getPageCount()) {
        return;
    }
    scrollToPage(index, kSetPageSeconds);
}
