/*
 * Checks how a ListView stacks its items, shares touches with them, and scrolls by drag, by code
 * and by inertia. The fixture fills a 300 x 400 list with ten buttons whose tags are their
 * starting indexes, and each click adds the sender's tag to clicks_. Positions are read back in
 * screen coordinates, so the tests see the combined effect of item layout and inner container
 * offset. Inertia is off unless a test turns it on, which lets drag distances be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"

namespace enginetest {
namespace {

using engine::RefPtr;
using engine::Size;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::ListView;
using engine::ui::ScrollView;
using engine::ui::Widget;

const Vec2 kListOrigin(100, 300);
const Size kListSize(300, 400);
constexpr float kItemHeight = 100.0f;
constexpr float kMargin = 10.0f;
constexpr int kItems = 10;

class ListViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Director::getInstance()->setRenderer(nullptr);
        list_ = ListView::create();
        list_->setContentSize(kListSize);
        list_->setPosition(kListOrigin);
        list_->setItemsMargin(kMargin);
        // With inertia on, the list would glide on after release and the distances expected in the
        // drag tests would not hold.
        list_->setInertiaScrollEnabled(false);
        // The picture's 300 x 100 gives each button its size, so its height must stay equal to
        // kItemHeight and its width to the 300 used in the horizontal test.
        const std::string face = solid("face.png", 300, 100, kRed);
        for (int i = 0; i < kItems; ++i) {
            RefPtr<Button> button = Button::create(face);
            button->setTag(i);
            button->addClickEventListener([this](engine::Ref* sender) {
                clicks_.push_back(static_cast<Widget*>(sender)->getTag());
            });
            list_->pushBackCustomItem(button);
        }
        scene()->addChild(list_);
    }

    // Where item `index` shows its top edge on screen now.
    float itemTop(int index) const {
        Widget* item = list_->getItem(index);
        // The y axis points up, so an item's top edge is at its full height in its own
        // coordinates.
        return item->convertToWorldSpace(Vec2(0, item->getContentSize().height)).y;
    }
    float listTop() const { return kListOrigin.y + kListSize.height; }
    // The point follows the item as the list scrolls. Call it again after a scroll instead of
    // keeping an old result; x = 250 is the middle of the list, which spans 100 to 400.
    Vec2 onItem(int index) const { return Vec2(250, itemTop(index) - kItemHeight / 2); }

    RefPtr<ListView> list_;
    std::vector<int> clicks_;
};

TEST_F(ListViewTest, StacksItemsFromTheTopWithTheMarginBetween) {
    // Ten items have nine gaps: 10 * 100 + 9 * 10 = 1090.
    EXPECT_EQ(list_->getInnerContainerSize().height, kItems * kItemHeight + (kItems - 1) * kMargin);
    for (int i = 0; i < kItems; ++i) {
        // The list's top is at 700, so item 1 has its top at 590 and item 2 at 480.
        EXPECT_FLOAT_EQ(itemTop(i), listTop() - i * (kItemHeight + kMargin)) << "item " << i;
    }
    // The remaining items close up, so the button tagged 1 becomes item 0 and takes the top
    // position.
    list_->removeItem(0);
    EXPECT_FLOAT_EQ(itemTop(0), listTop());
    EXPECT_EQ(list_->getItem(0)->getTag(), 1);
    EXPECT_EQ(list_->getItems().size(), static_cast<std::size_t>(kItems - 1));
}

TEST_F(ListViewTest, TurnedHorizontalItStandsTheItemsFromTheLeft) {
    list_->setDirection(ScrollView::Direction::HORIZONTAL);
    for (int i = 0; i < kItems; ++i) {
        Widget* item = list_->getItem(i);
        // Items are 300 wide, so item 1 starts at 100 + 310 = 410. Across the list they are
        // centred, with their lower edge at 300 + 150 = 450.
        EXPECT_FLOAT_EQ(item->convertToWorldSpace(Vec2::ZERO).x,
                        kListOrigin.x + i * (300 + kMargin))
            << "item " << i;
        EXPECT_FLOAT_EQ(item->convertToWorldSpace(Vec2::ZERO).y,
                        kListOrigin.y + (kListSize.height - kItemHeight) / 2);
    }
    driver().drag(Vec2(300, 500), Vec2(100, 500), 4);
    EXPECT_FLOAT_EQ(list_->getItem(0)->convertToWorldSpace(Vec2::ZERO).x, kListOrigin.x - 200);
}

TEST_F(ListViewTest, ATapOnAnItemClicksIt) {
    driver().tap(onItem(1));
    EXPECT_EQ(clicks_, std::vector<int>{1});
}

struct ListDragCase {
    const char* name;
    bool itemSwallows;
    bool itemPropagates;
    float dragY;
    float scrolled;
    bool clicked;
};

class ListViewDragTest : public ListViewTest, public ::testing::WithParamInterface<ListDragCase> {};

TEST_P(ListViewDragTest, ADragThatBeginsOnAnItemScrollsTheListOnceAndClicksNothing) {
    const ListDragCase& c = GetParam();
    // Both flags are set on every item so that the one under the finger surely has the case's
    // settings.
    for (Widget* item : list_->getItems()) {
        item->setSwallowTouches(c.itemSwallows);
        item->setPropagateTouchEvents(c.itemPropagates);
    }
    std::vector<Widget::TouchEventType> events;
    list_->getItem(1)->addTouchEventListener(
        [&](engine::Ref*, Widget::TouchEventType type) { events.push_back(type); });
    const float before = itemTop(1);
    driver().drag(onItem(1), onItem(1) + Vec2(0, c.dragY), 5);

    EXPECT_FLOAT_EQ(itemTop(1) - before, c.scrolled);
    EXPECT_EQ(clicks_.size(), c.clicked ? 1u : 0u);
    if (!c.clicked) {
        // Stop here on an empty list, since back() needs at least one event.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), Widget::TouchEventType::CANCELED);
    }
}

// Item 1 spans y 490 to 590 and is touched at 540. Moving 8 is too little to scroll and still
// clicks. An item that does not propagate keeps the list still, yet a drag of 60 ends at 600,
// outside the item, so there is no click either. The longest drag stops at 690, the inner height
// of 1090 less the 400 in view.
const ListDragCase kListDrags[] = {
    {"SwallowingItem", true, true, 60, 60, false},
    {"ItemThatLetsTouchesThrough", false, true, 60, 60, false},
    {"SmallTrembleIsStillAClick", true, true, 8, 0, true},
    {"ItemThatKeepsItsTouches", true, false, 60, 0, false},
    {"PastTheEndStopsThere", true, true, 1000, 1090 - 400, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, ListViewDragTest, ::testing::ValuesIn(kListDrags),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListViewTest, JumpsAndScrollsToTheEnds) {
    // The inner container's y runs from 400 - 1090 = -690 at the top of the list to 0 at the
    // bottom.
    list_->jumpToBottom();
    EXPECT_FLOAT_EQ(list_->getInnerContainerPosition().y, 0);
    EXPECT_FLOAT_EQ(itemTop(kItems - 1) - kItemHeight, kListOrigin.y);
    list_->jumpToTop();
    EXPECT_FLOAT_EQ(itemTop(0), listTop());

    list_->scrollToBottom(0.5f, true);
    // Half of the 0.5 second scroll has passed here, so the position must lie strictly between the
    // ends. The further 0.5 seconds below run well past its end.
    driver().runSeconds(0.25);
    const float halfway = list_->getInnerContainerPosition().y;
    EXPECT_GT(halfway, list_->getInnerContainerSize().height * -1);
    EXPECT_LT(halfway, 0);
    driver().runSeconds(0.5);
    EXPECT_FLOAT_EQ(list_->getInnerContainerPosition().y, 0);
    EXPECT_FALSE(list_->isAutoScrolling());
}

TEST_F(ListViewTest, AFlickGlidesOnAfterTheFingerLetsGoAndStops) {
    list_->setInertiaScrollEnabled(true);
    std::vector<ScrollView::EventType> events;
    list_->addEventListener([&](engine::Ref*, ScrollView::EventType type) {
        // The number of SCROLLING events depends on how many frames the movement takes, so only
        // the events that mark its phases are kept.
        if (type != ScrollView::EventType::SCROLLING) {
            events.push_back(type);
        }
    });
    driver().drag(onItem(2), onItem(2) + Vec2(0, 150), 3);
    // Read directly after release, so that any further rise comes from the glide alone.
    const float released = list_->getInnerContainerPosition().y;
    driver().runSeconds(2.0);
    EXPECT_GT(list_->getInnerContainerPosition().y, released);
    EXPECT_FALSE(list_->isAutoScrolling());
    EXPECT_EQ(events,
              (std::vector<ScrollView::EventType>{ScrollView::EventType::SCROLLING_BEGAN,
                                                  ScrollView::EventType::SCROLLING_ENDED,
                                                  ScrollView::EventType::AUTOSCROLL_ENDED}));
}

TEST_F(ListViewTest, ChildrenAreFoundAndCopiedInTheInnerContainer) {
    list_->getItem(3)->setName("third");
    EXPECT_EQ(list_->getChildByName("third"), list_->getItem(3));
    // Lookups and counts reach through to the items: the result is ten, not one for the inner
    // container.
    EXPECT_EQ(list_->getChildrenCount(), kItems);

    RefPtr<Widget> copy = list_->clone();
    // clone returns a plain Widget, so the cast also proves that the copy is still a ListView.
    auto* copied = dynamic_cast<ListView*>(copy.get());
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->getItems().size(), static_cast<std::size_t>(kItems));
    EXPECT_EQ(copied->getItem(3)->getName(), "third");
    EXPECT_EQ(copied->getInnerContainerSize(), list_->getInnerContainerSize());
    // The copy must own new items; sharing them would tie the two lists together.
    EXPECT_NE(copied->getItem(3), list_->getItem(3));
}

}  // namespace
}  // namespace enginetest
