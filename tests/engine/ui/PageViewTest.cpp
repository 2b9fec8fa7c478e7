/*
 * Swipes, taps and scrolls a three-page PageView and checks where it comes to rest and what it
 * reports on the way. The fixture's listener stores the current index at each TURNING report in
 * turns_, while pageShown finds a page by its position on screen, so reports and layout are
 * checked apart from each other. Tests act first and then let frames run, because a turn is
 * reported on arrival and not when the movement starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"

namespace enginetest {
namespace {

using engine::RefPtr;
using engine::Size;
using engine::Vec2;
using engine::ui::Layout;
using engine::ui::PageView;

const Size kPageSize(400, 300);
// The view covers x 120 to 520 and y 400 to 700, so kViewCentre is this origin plus half of
// kPageSize: 120 + 200 and 400 + 150.
const Vec2 kViewOrigin(120, 400);
const Vec2 kViewCentre(320, 550);

class PageViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // No test here reads pixels, so the frames run without a renderer.
        engine::Director::getInstance()->setRenderer(nullptr);
        view_ = PageView::create();
        view_->setContentSize(kPageSize);
        view_->setPosition(kViewOrigin);
        for (int i = 0; i < 3; ++i) {
            view_->addPage(page(i));
        }
        view_->addEventListener([this](engine::Ref*, PageView::EventType type) {
            if (type == PageView::EventType::TURNING) {
                turns_.push_back(view_->getCurrentPageIndex());
            }
        });
        scene()->addChild(view_);
    }

    static RefPtr<Layout> page(int tag) {
        RefPtr<Layout> page = Layout::create();
        page->setContentSize(kPageSize);
        page->setTag(tag);
        return page;
    }

    // Lets go and waits until the view has settled.
    void settle() { driver().runSeconds(1.0); }

    // The page whose left edge is at the view's left edge, by where it is drawn.
    int pageShown() const {
        for (engine::ui::Widget* page : view_->getPages()) {
            // The comparison is exact, so a page still on its way does not count as shown and the
            // result is -1 until the view has come to rest.
            if (page->convertToWorldSpace(Vec2::ZERO).x == kViewOrigin.x) {
                return page->getTag();
            }
        }
        return -1;
    }

    RefPtr<PageView> view_;
    std::vector<int> turns_;
};

struct SwipeCase {
    const char* name;
    int startPage;
    float customThreshold;  // 0: the default, half a page
    float dragX;            // negative: towards later pages
    int settlesOn;
};

class PageViewSwipeTest : public PageViewTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(PageViewSwipeTest, TurnsWhenDraggedPastTheThresholdAndReportsWhenSettled) {
    const SwipeCase& c = GetParam();
    if (c.customThreshold > 0.0f) {
        view_->setCustomScrollThreshold(c.customThreshold);
    }
    // Setting the index sends no report; otherwise turns_ would already hold an entry at the first
    // check below.
    view_->setCurrentPageIndex(c.startPage);
    driver().drag(kViewCentre, kViewCentre + Vec2(c.dragX, 0), 6);
    EXPECT_TRUE(turns_.empty()) << "reported before letting go";
    settle();

    // A swipe that falls short still gives one report, carrying the page it started from.
    EXPECT_EQ(turns_, std::vector<int>{c.settlesOn});
    EXPECT_EQ(view_->getCurrentPageIndex(), c.settlesOn);
    EXPECT_EQ(pageShown(), c.settlesOn);
}

// Half of a 400-wide page is 200, so by default a drag of 120 springs back and one of 220 turns.
// With the custom threshold of 100, 120 turns and 80 does not. The first and last pages have no
// neighbour on one side, so 150 past them returns to the same page.
const SwipeCase kSwipes[] = {
    {"PastTheCustomThreshold", 0, 100, -120, 1},    {"ShortOfTheCustomThreshold", 0, 100, -80, 0},
    {"BackPastTheCustomThreshold", 1, 100, 120, 0}, {"ShortOfTheDefaultHalfPage", 0, 0, -120, 0},
    {"PastTheDefaultHalfPage", 0, 0, -220, 1},      {"BeyondTheFirstPage", 0, 100, 150, 0},
    {"BeyondTheLastPage", 2, 100, -150, 2},
};
INSTANTIATE_TEST_SUITE_P(Cases, PageViewSwipeTest, ::testing::ValuesIn(kSwipes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageViewTest, AScrollFromCodeReportsOnceWhenItArrives) {
    view_->scrollToPage(2, 0.01f);
    EXPECT_EQ(view_->getCurrentPageIndex(), 2);
    driver().runFrames(2);
    EXPECT_EQ(turns_, std::vector<int>{2});
    EXPECT_EQ(pageShown(), 2);
    settle();
    EXPECT_EQ(turns_.size(), 1u);
}

TEST_F(PageViewTest, PagesOutsideTheRangeAreIgnored) {
    view_->setCurrentPageIndex(1);
    // Valid indexes are 0 to 2, so 3 is the first one past the end.
    view_->scrollToPage(3);
    view_->scrollToPage(-1);
    view_->setCurrentPageIndex(7);
    settle();
    EXPECT_TRUE(turns_.empty());
    EXPECT_EQ(view_->getCurrentPageIndex(), 1);
    EXPECT_EQ(pageShown(), 1);
}

TEST_F(PageViewTest, APageInsertedInFrontKeepsTheShownPageInView) {
    view_->setCurrentPageIndex(0);
    view_->insertPage(page(9), 0);
    // The insertion moves the page tagged 0 from index 0 to index 1, and the current index moves
    // with it. pageShown returns tags, not indexes, hence 0 in the next check.
    EXPECT_EQ(view_->getCurrentPageIndex(), 1);
    EXPECT_EQ(pageShown(), 0);
    EXPECT_EQ(view_->getPage(0)->getTag(), 9);
}

TEST_F(PageViewTest, ATapTurnsNothingAndWithTouchOffSwipesDoNothing) {
    driver().tap(kViewCentre);
    settle();
    EXPECT_TRUE(turns_.empty());
    view_->setTouchEnabled(false);
    // A drag of 300 is past the default threshold of 200, so only the disabled touch can keep the
    // page from turning.
    driver().drag(kViewCentre, kViewCentre + Vec2(-300, 0), 6);
    settle();
    EXPECT_TRUE(turns_.empty());
    EXPECT_EQ(pageShown(), 0);
}

TEST_F(PageViewTest, ATurnHandlerMayAddPagesAndScrollAgain) {
    // What a pager that grows at its ends does from the turn report.
    view_->addEventListener([this](engine::Ref*, PageView::EventType) {
        // This listener has to take the place of the one from SetUp: both push to turns_, and two
        // of them would record every turn twice.
        turns_.push_back(view_->getCurrentPageIndex());
        if (view_->getCurrentPageIndex() == view_->getPageCount() - 1) {
            view_->addPage(page(view_->getPageCount()));
        }
        // Only the first report scrolls on, or the handler would keep paging. Trace: arriving at
        // 2, the last of three, adds a page tagged 3 and scrolls to 1; the report for 1 is neither
        // last nor first, so it changes nothing.
        if (turns_.size() == 1) {
            view_->scrollToPage(view_->getCurrentPageIndex() - 1, 0.01f);
        }
    });
    view_->scrollToPage(2, 0.01f);
    settle();
    EXPECT_EQ(turns_, (std::vector<int>{2, 1}));
    EXPECT_EQ(view_->getPageCount(), 4);
    EXPECT_EQ(pageShown(), 1);
}

}  // namespace
}  // namespace enginetest
