#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/TableView.h"

namespace enginetest {
namespace {

using engine::RefPtr;
using engine::Size;
using engine::Vec2;
using engine::ui::TableView;
using engine::ui::TableViewCell;

constexpr float kCellWidth = 300.0f;
constexpr float kCellHeight = 100.0f;
constexpr float kViewHeight = 450.0f;
// The table's bottom-left corner on screen.
const Vec2 kTableOrigin(100.0f, 300.0f);
// Cells that can be in view at once: four and a half rows fit, so six can show in part.
const int kMostInView = static_cast<int>(std::ceil(kViewHeight / kCellHeight)) + 1;

// A cell whose life the test can count.
class CountedCell : public TableViewCell {
public:
    static RefPtr<CountedCell> create(int* alive) {
        RefPtr<CountedCell> cell(new CountedCell(alive));
        cell->init();
        return cell;
    }
    ~CountedCell() override { --*alive_; }

private:
    explicit CountedCell(int* alive) : alive_(alive) { ++*alive_; }
    int* alive_;
};

// Rows of 300 x 100; remembers what it was asked and what the table told it.
class Rows : public engine::ui::TableViewDataSource, public engine::ui::TableViewDelegate {
public:
    // `alive` counts the cells made here that still exist; it must outlive the table.
    Rows(ssize_t count, int& alive) : count(count), alive(alive) {}

    Size cellSizeForTable(TableView*) override { return Size(kCellWidth, kCellHeight); }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    RefPtr<TableViewCell> tableCellAtIndex(TableView* table, ssize_t idx) override {
        asked.push_back(idx);
        askedWhileOutOfView += isInView(table, idx) ? 0 : 1;
        RefPtr<TableViewCell> cell = table->dequeueCell();
        if (!cell) {
            cell = CountedCell::create(&alive);
            ++made;
        }
        cell->setTag(static_cast<int>(idx));  // what the row shows
        return cell;
    }

    void tableCellTouched(TableView* table, TableViewCell* cell) override {
        events.push_back("touched " + std::to_string(cell->getIdx()));
        if (removeTouchedRow) {
            --count;
            table->reloadData();
        }
    }
    void tableCellHighlight(TableView*, TableViewCell* cell) override {
        events.push_back("highlight " + std::to_string(cell->getIdx()));
    }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override {
        events.push_back("unhighlight " + std::to_string(cell->getIdx()));
    }

    // Whether any part of row `idx` lies in the table's view now (top-down rows).
    static bool isInView(TableView* table, ssize_t idx) {
        const float innerHeight = table->getInnerContainerSize().height;
        const float top = innerHeight + table->getContentOffset().y - kViewHeight;
        const float rowTop = static_cast<float>(idx) * kCellHeight;
        return rowTop < top + kViewHeight && rowTop + kCellHeight > top;
    }

    ssize_t count;
    std::vector<ssize_t> asked;
    int askedWhileOutOfView = 0;
    int& alive;
    int made = 0;
    bool removeTouchedRow = false;
    std::vector<std::string> events;
};

class TableViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Nothing here is looked at; frames run without drawing.
        engine::Director::getInstance()->setRenderer(nullptr);
    }

    // Cells die with the scene, after the test's rows.
    int alive_ = 0;

    RefPtr<TableView> addTable(Rows& rows) {
        RefPtr<TableView> table = TableView::create(&rows, Size(kCellWidth, kViewHeight));
        table->setDelegate(&rows);
        table->setPosition(kTableOrigin);
        table->setInertiaScrollEnabled(false);
        scene()->addChild(table);
        table->reloadData();
        return table;
    }
    // A point on row `row` of the rows shown from the top, when the table shows its top.
    static Vec2 onRow(int row) {
        return Vec2(kTableOrigin.x + 150.0f,
                    kTableOrigin.y + kViewHeight - kCellHeight * (static_cast<float>(row) + 0.5f));
    }
};

TEST_F(TableViewTest, AsksOnlyForTheCellsInViewFilledFromTheTop) {
    Rows rows(20, alive_);
    auto table = addTable(rows);

    EXPECT_EQ(rows.asked, (std::vector<ssize_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(table->getCellsInViewCount(), 5);
    // Row 0 at the top of the view.
    TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->convertToWorldSpace(Vec2(0, kCellHeight)),
              Vec2(kTableOrigin.x, kTableOrigin.y + kViewHeight));
    EXPECT_EQ(table->cellAtIndex(5), nullptr);
}

TEST_F(TableViewTest, FewerRowsThanFillTheViewStillStartAtTheTop) {
    Rows rows(2, alive_);
    auto table = addTable(rows);
    TableViewCell* second = table->cellAtIndex(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->convertToWorldSpace(Vec2::ZERO).y,
              kTableOrigin.y + kViewHeight - 2 * kCellHeight);
}

TEST_F(TableViewTest, ScrollingAThousandRowsKeepsTheCellsInViewAndOneRowMore) {
    Rows rows(1000, alive_);
    auto table = addTable(rows);
    const float bottom = 0.0f;
    float offset = table->getContentOffset().y;
    int mostAlive = 0;
    // Steps that are no whole number of rows, so rows are often cut at both edges.
    while (offset < bottom) {
        offset = std::min(bottom, offset + 37.0f);
        table->setContentOffset(Vec2(0, offset));
        driver().step();  // what was dropped goes at the end of the frame
        mostAlive = std::max(mostAlive, rows.alive);
        ASSERT_LE(rows.alive, kMostInView + 1) << "at offset " << offset;
        ASSERT_LE(table->getCellsInViewCount(), kMostInView);
    }
    EXPECT_EQ(rows.askedWhileOutOfView, 0);
    EXPECT_EQ(rows.asked.back(), 999);
    EXPECT_EQ(table->cellAtIndex(999)->getTag(), 999);
    // Cells were reused, not made for every row.
    EXPECT_LE(rows.made, kMostInView + 1);
    EXPECT_GE(mostAlive, kMostInView);
}

TEST_F(TableViewTest, ATapTouchesTheCellUnderTheFinger) {
    Rows rows(20, alive_);
    addTable(rows);
    driver().tap(onRow(2));
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 2", "unhighlight 2", "touched 2"}));
}

struct DragCase {
    const char* name;
    Vec2 move;
    bool touchesCell;
    float scrolledBy;  // how far the rows moved up
};

class TableViewDragTest : public TableViewTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(TableViewDragTest, ATouchThatMovesPastTheThresholdScrollsAndTouchesNoCell) {
    const DragCase& c = GetParam();
    Rows rows(20, alive_);
    auto table = addTable(rows);
    const float before = table->getContentOffset().y;

    driver().drag(onRow(2), onRow(2) + c.move, 4);
    EXPECT_EQ(std::count(rows.events.begin(), rows.events.end(), "touched 2"),
              c.touchesCell ? 1 : 0);
    if (!c.touchesCell) {
        EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 2", "unhighlight 2"}));
    }
    EXPECT_FLOAT_EQ(table->getContentOffset().y - before, c.scrolledBy);
}

const DragCase kDragCases[] = {
    {"TrembleIsATap", Vec2(3, 6), true, 0.0f},
    {"UpPastTheThreshold", Vec2(0, 40), false, 40.0f},
    {"SidewaysPastTheThreshold", Vec2(40, 0), false, 0.0f},
    {"DownAtTheTopGoesNowhere", Vec2(0, -40), false, 0.0f},
};
INSTANTIATE_TEST_SUITE_P(Cases, TableViewDragTest, ::testing::ValuesIn(kDragCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableViewTest, ADelegateMayReloadFromTheTouchAndTheTopStaysInView) {
    Rows rows(3, alive_);
    rows.removeTouchedRow = true;
    auto table = addTable(rows);
    driver().tap(onRow(0));
    driver().step();
    EXPECT_EQ(table->getCellsInViewCount(), 2);
    TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->convertToWorldSpace(Vec2(0, kCellHeight)).y, kTableOrigin.y + kViewHeight);
    // The next tap lands on the new first row.
    rows.events.clear();
    driver().tap(onRow(0));
    EXPECT_EQ(rows.events.back(), "touched 0");
    EXPECT_EQ(table->getCellsInViewCount(), 1);
}

}  // namespace
}  // namespace enginetest
