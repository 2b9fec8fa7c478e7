/*
 * Shows a long list through a few reused cells, keeping those whose span meets the visible part of
 * the scrolled container. reloadData turns the sizes from the data source into running offsets,
 * from which lookups, cell positions and touch areas are computed. When the container moves,
 * updateCellsInView sends leaving cells to a reuse queue and then asks the data source for the
 * missing ones. While updating_ is set, moves and size changes caused by that work do not start it
 * again; reloaded_ tells whether a first load has happened. A press is tracked as one touched
 * cell, released on lift, drag or recycling.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace ui {

RefPtr<TableView> TableView::create(TableViewDataSource* dataSource, const Size& size) {
    RefPtr<TableView> table(new TableView());
    if (!table->init()) {
        return nullptr;
    }
    table->dataSource_ = dataSource;
    table->setContentSize(size);
    return table;
}

TableView::TableView() = default;

void TableView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    if (reloaded_) {
        reloaded_ = false;  // start again from the start along the new direction
        reloadData();
    }
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    // Unlike setDirection, this leaves reloaded_ set, so the cells are placed anew without a jump
    // to the start.
    if (order != fillOrder_) {
        fillOrder_ = order;
        if (reloaded_) {
            reloadData();
        }
    }
}

// --- Cells ------------------------------------------------------------------------------------

void TableView::reloadData() {
    RefPtr<TableView> hold(this);
    // Cleared before recycling, so a reload drops the touch without an unhighlight call.
    touchedCell_ = nullptr;
    while (!cellsInView_.empty()) {
        recycle(cellsInView_.begin()->first);
    }
    offsets_.assign(1, 0.0f);
    const ssize_t count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    for (ssize_t i = 0; i < count; ++i) {
        const Size size = dataSource_->tableCellSizeForIndex(this, i);
        // Running sums: sizes 40, 60 and 50 give offsets 0, 40, 100 and 150. A negative size
        // counts as zero, because the binary search in indexAt needs offsets that never decrease.
        offsets_.push_back(offsets_.back() +
                           std::max(0.0f, isVertical() ? size.height : size.width));
    }
    // Resizing and jumping can move the container; the flag holds back cell updates and scroll
    // messages until offsets and position agree.
    updating_ = true;
    const Size& view = getContentSize();
    if (isVertical()) {
        setInnerContainerSize(Size(view.width, offsets_.back()));
    } else {
        setInnerContainerSize(Size(offsets_.back(), view.height));
    }
    if (!reloaded_) {
        reloaded_ = true;
        if (!isVertical()) {
            jumpToLeft();
        } else if (fillOrder_ == VerticalFillOrder::TOP_DOWN) {
            jumpToTop();
        } else {
            jumpToBottom();
        }
    }
    updating_ = false;
    updateCellsInView();
}

RefPtr<TableViewCell> TableView::dequeueCell() {
    if (recycled_.empty()) {
        return nullptr;
    }
    RefPtr<TableViewCell> cell = recycled_.front();
    recycled_.pop_front();
    return cell;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    auto found = cellsInView_.find(idx);
    return found == cellsInView_.end() ? nullptr : found->second.get();
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (cellsInView_.count(idx) == 0) {
        return;
    }
    // Recycled first, so the data source may get this very cell back from dequeueCell.
    recycle(idx);
    showCell(idx);
    trimRecycled();
}

// The search leaves out the last offset, which is the table's end and not a start. With offsets 0,
// 50, 50 and 120, distance 50 gives index 2: the empty cell 1 is passed over. A distance beyond
// the end gives the last cell.
ssize_t TableView::indexAt(float distanceFromStart) const {
    // The cell whose span holds the distance: the last start at or before it.
    auto it = std::upper_bound(offsets_.begin(), offsets_.end() - 1, distanceFromStart);
    return std::max<ssize_t>(0, static_cast<ssize_t>(it - offsets_.begin()) - 1);
}

bool TableView::indicesInView(ssize_t& first, ssize_t& last) const {
    const ssize_t count = static_cast<ssize_t>(offsets_.size()) - 1;
    if (count <= 0) {
        return false;
    }
    const Vec2 inner = getInnerContainerPosition();
    const Size& innerSize = getInnerContainerSize();
    const Size& view = getContentSize();
    // The part of the table in view, as distances from the table's start.
    float from = 0.0f;
    float length = 0.0f;
    if (!isVertical()) {
        from = -inner.x;
        length = view.width;
    } else if (fillOrder_ == VerticalFillOrder::TOP_DOWN) {
        // The container's y grows upward, so the distance is taken from its upper edge: height
        // 1000, y −650 and a view of 300 give 50.
        from = innerSize.height + inner.y - view.height;
        length = view.height;
    } else {
        from = -inner.y;
        length = view.height;
    }
    // With cells of 100, a range from 50 to 350 gives indices 0 to 3, while 0 to 300 gives 0 to 2.
    const float to = from + length;
    if (to <= 0.0f || from >= offsets_.back()) {
        return false;
    }
    first = indexAt(std::max(0.0f, from));
    // A cell that only touches the far edge is not in view.
    last = indexAt(std::nextafter(to, from));
    last = std::min(last, count - 1);
    return first <= last;
}

void TableView::placeCell(TableViewCell* cell, ssize_t idx) const {
    const float start = offsets_[static_cast<std::size_t>(idx)];
    const float end = offsets_[static_cast<std::size_t>(idx) + 1];
    if (!isVertical()) {
        cell->setPosition(start, 0.0f);
    } else if (fillOrder_ == VerticalFillOrder::TOP_DOWN) {
        // A position names the bottom-left corner, so the span's far end counts: in a height of
        // 1000, a cell from 200 to 300 sits at y 700.
        cell->setPosition(0.0f, getInnerContainerSize().height - end);
    } else {
        cell->setPosition(0.0f, start);
    }
}

void TableView::showCell(ssize_t idx) {
    RefPtr<TableViewCell> cell = dataSource_->tableCellAtIndex(this, idx);
    // A null cell leaves no entry in cellsInView_, so the next update asks for this index again.
    if (!cell) {
        return;
    }
    if (cell->getParent()) {
        log("TableView: the cell for index %zd is still shown elsewhere; make a new one or take "
            "one from dequeueCell",
            idx);
        return;
    }
    // A cell the data source kept aside must not stay in the queue as well.
    recycled_.erase(std::remove(recycled_.begin(), recycled_.end(), cell), recycled_.end());
    cell->setIdx(idx);
    cell->setAnchorPoint(Vec2::ZERO);
    placeCell(cell.get(), idx);
    getInnerContainer()->addChild(cell, 0, cell->getTag());
    cellsInView_[idx] = cell;
}

void TableView::recycle(ssize_t idx) {
    auto found = cellsInView_.find(idx);
    if (found == cellsInView_.end()) {
        return;
    }
    // Keeps the cell alive once its map entry is gone. As the entry goes first, cellAtIndex no
    // longer finds the cell during the callbacks.
    RefPtr<TableViewCell> cell = found->second;
    cellsInView_.erase(found);
    if (touchedCell_ == cell) {
        releaseTouchedCell(false);
    }
    if (delegate_) {
        // Told before reset, so the delegate can still read which index the cell showed.
        delegate_->tableCellWillRecycle(this, cell.get());
    }
    cell->reset();
    getInnerContainer()->removeChild(cell.get(), true);
    recycled_.push_back(cell);
}

void TableView::updateCellsInView() {
    if (updating_ || !dataSource_) {
        return;
    }
    RefPtr<TableView> hold(this);
    updating_ = true;
    ssize_t first = 0;
    ssize_t last = -1;
    const bool any = indicesInView(first, last);
    // Cells leaving the view go first, so the cells coming in can reuse them.
    std::vector<ssize_t> leaving;
    // Collected first, since recycle erases from the map being walked. Moving from 2 to 5 on to 3
    // to 6 recycles cell 2, then shows 6; the others stay untouched.
    for (const auto& entry : cellsInView_) {
        if (!any || entry.first < first || entry.first > last) {
            leaving.push_back(entry.first);
        }
    }
    for (ssize_t idx : leaving) {
        recycle(idx);
    }
    if (any) {
        for (ssize_t idx = first; idx <= last; ++idx) {
            if (cellsInView_.count(idx) == 0) {
                showCell(idx);
            }
        }
    }
    trimRecycled();
    updating_ = false;
}

int TableView::cellsThatFit() const {
    // The smallest cells decide how many can be in view at once.
    float smallest = 0.0f;
    for (std::size_t i = 1; i < offsets_.size(); ++i) {
        const float size = offsets_[i] - offsets_[i - 1];
        if (size > 0.0f && (smallest == 0.0f || size < smallest)) {
            smallest = size;
        }
    }
    if (smallest <= 0.0f) {
        return 1;
    }
    const float view = isVertical() ? getContentSize().height : getContentSize().width;
    // One more for a view that cuts a cell at both ends: a view of 300 over cells of 100 can show
    // 4.
    return static_cast<int>(std::ceil(view / smallest)) + 1;
}

void TableView::trimRecycled() {
    // What is in view and what waits for reuse together stay within a view's worth plus a row.
    const std::size_t limit = static_cast<std::size_t>(cellsThatFit()) + 1;
    // Only waiting cells are dropped, the newest first. If 4 fit, the limit is 5, so 4 in view
    // leave room for one waiting.
    while (!recycled_.empty() && cellsInView_.size() + recycled_.size() > limit) {
        recycled_.pop_back();
    }
}

// --- Touches ----------------------------------------------------------------------------------

TableViewCell* TableView::cellAtLocation(const Vec2& worldPoint) const {
    for (const auto& entry : cellsInView_) {
        TableViewCell* cell = entry.second.get();
        // The span comes from the offsets and not from the cell's node, so a cell smaller than its
        // row takes touches across the whole row.
        const Size& size = isVertical() ? Size(getContentSize().width,
                                               offsets_[static_cast<std::size_t>(entry.first) + 1] -
                                                   offsets_[static_cast<std::size_t>(entry.first)])
                                        : Size(offsets_[static_cast<std::size_t>(entry.first) + 1] -
                                                   offsets_[static_cast<std::size_t>(entry.first)],
                                               getContentSize().height);
        const Vec2 local = cell->convertToNodeSpace(worldPoint);
        if (Rect(Vec2::ZERO, size).containsPoint(local)) {
            return cell;
        }
    }
    return nullptr;
}

void TableView::onPress(Touch* touch) {
    touchedCell_ = cellAtLocation(touch->getLocation());
    if (touchedCell_ && delegate_) {
        RefPtr<TableViewCell> cell = touchedCell_;
        delegate_->tableCellHighlight(this, cell.get());
    }
}

void TableView::releaseTouchedCell(bool touched) {
    RefPtr<TableViewCell> cell = touchedCell_;
    // Cleared before the calls, so a reload or recycle from a callback does not report the same
    // cell twice.
    touchedCell_ = nullptr;
    if (!cell || !delegate_) {
        return;
    }
    RefPtr<TableView> hold(this);
    delegate_->tableCellUnhighlight(this, cell.get());
    // Read again because the unhighlight call may have taken the delegate away.
    if (touched && delegate_) {
        delegate_->tableCellTouched(this, cell.get());
    }
}

void TableView::onDragStarted() { releaseTouchedCell(false); }

void TableView::onRelease(Touch* touch, bool dragged) {
    // A tap counts where it was lifted on the table.
    releaseTouchedCell(!dragged && hitTest(touch->getLocation()) &&
                       isClippingParentContainsPoint(touch->getLocation()));
    ScrollView::onRelease(touch, dragged);
}

void TableView::onInnerContainerMoved() {
    // Cells are updated before the delegate hears of the scroll, so it finds those of the new
    // position.
    updateCellsInView();
    if (delegate_ && !updating_) {
        delegate_->scrollViewDidScroll(this);
    }
}

void TableView::onSizeChanged() {
    ScrollView::onSizeChanged();
    // The view's size decides which cells are in view, so a loaded table loads again, except
    // during an update.
    if (reloaded_ && !updating_) {
        reloadData();
    }
}

void TableView::onExit() {
    touchedCell_ = nullptr;
    ScrollView::onExit();
}

RefPtr<Widget> TableView::createCloneInstance() const {
    log("TableView::clone: a table has no layout of its own to copy; an empty table is made, "
        "without data source or delegate");
    return create(nullptr, getContentSize());
}

}  // namespace ui
}  // namespace engine
