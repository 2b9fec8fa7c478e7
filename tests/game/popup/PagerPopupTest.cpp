/*
 * Drives the two popup base classes through small subclasses: a pager over a ring of items, and a
 * plain popup whose ad and cancel answers the test chooses. The pager fetches neighbouring pages
 * from its subclass as the user reaches an end of the row, and either adds a page or jumps to an
 * equal one. RingPager logs each displayed item and can read its row back, so a test compares the
 * row, the current index and the last item shown. Pages settle over several frames, so each turn
 * is followed by settle() before anything is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "game/popup/PagerPopup.h"
#include "game/popup/PopupManager.h"
#include "game/scene/common/BackEventController.h"
#include "game/util/Config.h"
#include "support/ShellFixture.h"

namespace {

// An item is known by its address in the vector, not by its name.
struct Item {
    std::string name;
};

// Pages through a ring of items; each item layout carries its item as user data.
class RingPager : public PagerPopup {
public:
    // The pager does not own the items. The vector must outlive it and must not be resized
    // meanwhile, as the layouts keep addresses into it. The pointer is set before init() so that
    // it is there whichever base call first asks for a page.
    static engine::RefPtr<RingPager> create(std::vector<Item>* items) {
        engine::RefPtr<RingPager> pager(new RingPager());
        pager->items_ = items;
        return pager->init() ? pager : nullptr;
    }

    engine::RefPtr<engine::ui::Layout> initView() override { return layoutFor(0); }
    engine::RefPtr<engine::ui::Layout> prevView(engine::ui::Layout* layout) override {
        // The size is added before 1 is taken away, so the index never goes below zero. For the
        // first of four items, 0 + 4 - 1 = 3 gives the last one.
        return layoutFor(indexOf(layout) + static_cast<int>(items_->size()) - 1);
    }
    engine::RefPtr<engine::ui::Layout> nextView(engine::ui::Layout* layout) override {
        // The index may run one past the end; layoutFor() wraps it, so after the last of four
        // items 4 % 4 = 0 gives the first.
        return layoutFor(indexOf(layout) + 1);
    }
    void onDisplay(engine::ui::Layout* layout) override {
        displayed.push_back(static_cast<Item*>(layout->getUserData())->name);
    }
    // This is the number of items, not of pages: two items already make a row of three pages.
    int pageNum() override { return static_cast<int>(items_->size()); }

    // The item names of the pages, in order.
    std::vector<std::string> row() const {
        std::vector<std::string> names;
        for (int page = 0; page < getPageView()->getPageCount(); ++page) {
            names.push_back(static_cast<Item*>(itemLayout(page)->getUserData())->name);
        }
        return names;
    }

    std::vector<std::string> displayed;

private:
    RingPager() = default;
    int indexOf(engine::ui::Layout* layout) const {
        // Subtracting the start of the vector from the item's address gives its index.
        return static_cast<int>(static_cast<Item*>(layout->getUserData()) - items_->data());
    }
    engine::RefPtr<engine::ui::Layout> layoutFor(int index) {
        engine::RefPtr<engine::ui::Layout> layout = engine::ui::Layout::create();
        layout->setContentSize(engine::Size(400, 300));
        layout->setUserData(&(*items_)[index % items_->size()]);
        return layout;
    }

    std::vector<Item>* items_ = nullptr;
};

class PagerPopupTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        scene_ = runEmptyScene();
    }
    void TearDown() override {
        // The ad test parses settings into the shared Config, which would otherwise carry over
        // into the next test.
        Config::destroyInstance();
        ShellFixture::TearDown();
    }
    // The returned pointer stays good only while the scene holds the popup.
    RingPager* open(std::vector<Item>* items) {
        engine::RefPtr<RingPager> pager = RingPager::create(items);
        pager->show();
        settle();
        return pager.get();
    }
    // Until no page turn is on its way.
    void settle() { driver().runFrames(30); }
    void turnTo(RingPager* pager, int page) {
        pager->getPageView()->scrollToPage(page);
        settle();
    }

    engine::Scene* scene_ = nullptr;
};

using Row = std::vector<std::string>;

TEST_F(PagerPopupTest, TwoItemsStartAsBABAndJumpInsteadOfGrowing) {
    std::vector<Item> items = {{"A"}, {"B"}};
    RingPager* pager = open(&items);
    EXPECT_EQ(pager->row(), (Row{"B", "A", "B"}));
    EXPECT_EQ(pager->getPageView()->getCurrentPageIndex(), 1);
    EXPECT_EQ(pager->displayed.front(), "A");

    // To the first page (B): the view jumps to the other B, the last page, and grows there.
    turnTo(pager, 0);
    // Page 0 is a B with nothing before it. The view moves to the B at index 2, then A is added
    // behind it, so the row is longer at the end and the index is 2.
    EXPECT_EQ(pager->row(), (Row{"B", "A", "B", "A"}));
    EXPECT_EQ(pager->getPageView()->getCurrentPageIndex(), 2);
    EXPECT_EQ(pager->displayed.back(), "B");

    // From then on either end jumps to the inner copy and nothing is added.
    turnTo(pager, 3);
    // The A at index 3 is swapped for the one at index 1, and then the B at index 0 for the one at
    // index 2. Both have a neighbour on each side, so the row stays at four pages.
    EXPECT_EQ(pager->getPageView()->getCurrentPageIndex(), 1);
    EXPECT_EQ(pager->displayed.back(), "A");
    turnTo(pager, 0);
    EXPECT_EQ(pager->getPageView()->getCurrentPageIndex(), 2);
    EXPECT_EQ(pager->displayed.back(), "B");
    EXPECT_EQ(pager->row(), (Row{"B", "A", "B", "A"}));
}

TEST_F(PagerPopupTest, ManyItemsGrowAtTheEndTheFingerReaches) {
    std::vector<Item> items = {{"A"}, {"B"}, {"C"}, {"D"}};
    RingPager* pager = open(&items);
    ASSERT_EQ(pager->row(), (Row{"D", "A", "B"}));
    // A swipe from right to left, more than a quarter of the item's width.
    driver().drag(engine::Vec2(420, 568), engine::Vec2(250, 568), 6);
    settle();
    EXPECT_EQ(pager->row(), (Row{"D", "A", "B", "C"}));
    // C was added behind B, which leaves B's own index at 2.
    EXPECT_EQ(pager->getPageView()->getCurrentPageIndex(), 2);
    EXPECT_EQ(pager->displayed.back(), "B");
    turnTo(pager, 0);
    EXPECT_EQ(pager->row(), (Row{"C", "D", "A", "B", "C"}));
    // C was put in front of D, which moves every page up by one, so D is now at index 1 and not 0.
    EXPECT_EQ(pager->getPageView()->getCurrentPageIndex(), 1);
    EXPECT_EQ(pager->displayed.back(), "D");
}

TEST_F(PagerPopupTest, OneItemShowsNoArrowsAndCannotBeSwiped) {
    std::vector<Item> items = {{"A"}};
    RingPager* pager = open(&items);
    EXPECT_FALSE(pager->getPageView()->isTouchEnabled());
    int arrowsShown = 0;
    // Whatever the view holds besides the page view counts as an arrow here, and none of it may be
    // visible.
    for (const auto& child : pager->getView()->getChildren()) {
        if (child.get() != pager->getPageView() && child->isVisible()) {
            ++arrowsShown;
        }
    }
    EXPECT_EQ(arrowsShown, 0);
}

TEST_F(PagerPopupTest, SetPageOutsideThePagesDoesNothing) {
    std::vector<Item> items = {{"A"}, {"B"}, {"C"}};
    RingPager* pager = open(&items);
    const size_t displays = pager->displayed.size();
    // Three items make a row of three pages with indices 0 to 2, so -1 and 3 lie just outside it
    // at either end. An unchanged display count shows that onDisplay() was not called again
    // either.
    pager->getPageView()->setPage(-1);
    pager->getPageView()->setPage(3);
    settle();
    EXPECT_EQ(pager->getPageView()->getCurrentPageIndex(), 1);
    EXPECT_EQ(pager->displayed.size(), displays);
}

// A popup that keeps room for the rectangle ad, or not.
class AdPopup : public BasePopup {
public:
    // The flags are set before init(), so the overrides already give the chosen answers if they
    // are asked during it.
    static engine::RefPtr<AdPopup> create(bool withAd, bool cancelable) {
        engine::RefPtr<AdPopup> popup(new AdPopup());
        popup->withAd_ = withAd;
        popup->cancelable_ = cancelable;
        return popup->init() ? popup : nullptr;
    }
    engine::RefPtr<engine::ui::Layout> popupView() override {
        engine::RefPtr<engine::ui::Layout> view = engine::ui::Layout::create();
        // Centred at (320, 568), a view of this size covers x from 120 to 520 and y from 418 to
        // 718. The tap test takes its points inside and outside from that.
        view->setContentSize(engine::Size(400, 300));
        return view;
    }
    bool withRectangleAD() override { return withAd_; }
    bool isOutAreaCancelable() override { return cancelable_; }

private:
    AdPopup() = default;
    bool withAd_ = false;
    bool cancelable_ = false;
};

TEST_F(PagerPopupTest, TheViewMakesRoomForTheRectangleAdOnlyWhenInterstitialsAreOn) {
    // Only the first case lowers the view: the popup has to ask for the room and the config has to
    // allow interstitials, and each of the others lacks one of the two.
    const struct {
        bool withAd;
        const char* config;
        bool lowered;
    } cases[] = {
        {true, R"({"ad": {"is_show_interstitial": true}})", true},
        {true, R"({"ad": {"is_show_interstitial": false}})", false},
        {false, R"({"ad": {"is_show_interstitial": true}})", false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Config::getInstance()->parseConfig(c.config));
        engine::RefPtr<AdPopup> popup = AdPopup::create(c.withAd, false);
        popup->show();
        engine::ui::Layout* view = popup->getView();
        if (c.lowered) {
            // With the anchor on the lower edge, 140 is the view's bottom and not its middle, so
            // the space below it stays free.
            EXPECT_EQ(view->getAnchorPoint(), engine::Vec2(0.5f, 0.0f)) << c.config;
            EXPECT_EQ(view->getPosition(), engine::Vec2(320, 140)) << c.config;
        } else {
            EXPECT_EQ(view->getAnchorPoint(), engine::Vec2::ANCHOR_MIDDLE) << c.config;
            EXPECT_EQ(view->getPosition(), engine::Vec2(320, 568)) << c.config;
        }
        // Each round takes its popup away, so the next one starts without any open.
        popup->dismiss();
    }
}

TEST_F(PagerPopupTest, BackKeyWaitsWhileABasePopupIsOpen) {
    setTutorialState(13);
    BackEventController::setBackEventLisner(scene_, TRANSITION_MAIN);
    engine::RefPtr<AdPopup> popup = AdPopup::create(false, false);
    popup->show();
    driver().step();
    ASSERT_TRUE(PopupManager::getInstance()->isShowingPopup());
    driver().pressBack();
    driver().runFrames(60);
    // The scenes are compared by address only, so scene_ is not read after it has been replaced.
    EXPECT_EQ(runningScene(), scene_);

    popup->dismiss();
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());
    // The same key press now leaves the scene. Without this half, the check above would also pass
    // if the back key did nothing at all.
    driver().pressBack();
    driver().runFrames(60);
    EXPECT_NE(runningScene(), scene_);
}

TEST_F(PagerPopupTest, ATapOutsideTheViewClosesOnlyACancelablePopup) {
    for (bool cancelable : {false, true}) {
        engine::RefPtr<AdPopup> popup = AdPopup::create(false, cancelable);
        popup->show();
        driver().step();
        driver().tap(engine::Vec2(320, 568));  // on the view
        driver().step();
        // A tap on the view itself must leave the popup open in both rounds.
        ASSERT_NE(popup->getParent(), nullptr);
        driver().tap(engine::Vec2(320, 100));  // outside it
        driver().step();
        // One comparison serves both rounds: the popup is gone exactly when it is cancelable.
        EXPECT_EQ(popup->getParent() == nullptr, cancelable);
        popup->dismiss();
    }
}

}  // namespace
