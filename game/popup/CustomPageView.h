#pragma once

#include "engine/ui/PageView.h"

// The page view of the pager popups, which can move to a page almost at once.
class CustomPageView : public engine::ui::PageView {
public:
    static engine::RefPtr<CustomPageView> create();

    // Scrolls to the page in a hundredth of a second and reports the turn when there; an index
    // outside the pages is ignored.
    void setPage(int index);

protected:
    CustomPageView() = default;
};
