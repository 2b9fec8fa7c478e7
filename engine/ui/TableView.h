#pragma once

#include <sys/types.h>

#include <deque>
#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {
namespace ui {

// A scroll view showing a long list of cells that a data source makes on demand. Only the
// cells in view exist in the table; a cell scrolled out of view is kept for reuse
// (dequeueCell), and no more cells are kept than fill the view plus one row, so a table of a
// thousand rows holds a handful of cells. A vertical table fills from the top down unless told
// otherwise. Touches: see TableViewDelegate. The data source and the delegate are not owned and
// must outlive the table (or be taken away first).
class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    // Shows nothing until reloadData.
    static RefPtr<TableView> create(TableViewDataSource* dataSource, const Size& size);

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    TableViewDelegate* getDelegate() const { return delegate_; }
    // A table shown already is reloaded along the new direction.
    void setDirection(Direction direction) override;
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Asks the data source again for the number and sizes of the cells and for every cell in
    // view. The first reload shows the start (top or left); later ones keep what is shown.
    void reloadData();
    // A cell kept for reuse, or null.
    RefPtr<TableViewCell> dequeueCell();
    // The cell showing `idx` if it is in view; null otherwise.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // Asks the data source for the cell at `idx` again, if it is in view.
    void updateCellAtIndex(ssize_t idx);

    // The inner container's position, as the table's callers name it.
    void setContentOffset(const Vec2& offset) { setInnerContainerPosition(offset); }
    Vec2 getContentOffset() const { return getInnerContainerPosition(); }

    int getCellsInViewCount() const { return static_cast<int>(cellsInView_.size()); }
    int getRecycledCellCount() const { return static_cast<int>(recycled_.size()); }

protected:
    TableView();

    void onPress(Touch* touch) override;
    void onDragStarted() override;
    void onRelease(Touch* touch, bool dragged) override;
    void onInnerContainerMoved() override;
    void onSizeChanged() override;
    void onExit() override;
    RefPtr<Widget> createCloneInstance() const override;

private:
    bool isVertical() const { return getDirection() != Direction::HORIZONTAL; }
    // The first and last index in view; false when none is.
    bool indicesInView(ssize_t& first, ssize_t& last) const;
    ssize_t indexAt(float distanceFromStart) const;
    void placeCell(TableViewCell* cell, ssize_t idx) const;
    void showCell(ssize_t idx);
    void recycle(ssize_t idx);
    void updateCellsInView();
    void trimRecycled();
    int cellsThatFit() const;
    TableViewCell* cellAtLocation(const Vec2& worldPoint) const;
    void releaseTouchedCell(bool touched);

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TOP_DOWN;
    // Where each cell starts along the table, from its start; one more than there are cells.
    std::vector<float> offsets_;
    std::map<ssize_t, RefPtr<TableViewCell>> cellsInView_;
    std::deque<RefPtr<TableViewCell>> recycled_;
    RefPtr<TableViewCell> touchedCell_;
    bool reloaded_ = false;
    bool updating_ = false;
};

}  // namespace ui
}  // namespace engine
