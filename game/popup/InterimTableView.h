#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

// What a table view asks of its owner: the cells, and what to do when one is touched.
class TableViewSource {
public:
    virtual ~TableViewSource() = default;
    virtual int numberOfCellsInTableView() = 0;
    virtual engine::Size tableCellSizeForIndex(int index) = 0;
    virtual engine::RefPtr<engine::Node> tableCellAtIndex(int index) = 0;
    virtual void tableCellTouched(int index) = 0;
};

// Stands in for the widget library's table view until it has one: a vertical column of the
// source's cells, filled from the top of the view down; a vertical drag scrolls it, and a touch
// that ends on a cell without moving more than 20 points reports that cell. With no clipping at
// hand, only cells that lie wholly inside the view are shown.
class InterimTableView : public engine::Node {
public:
    // The source is not owned and must outlive the view (it is the view's parent popup).
    static engine::RefPtr<InterimTableView> create(TableViewSource* source,
                                                   const engine::Size& viewSize);

    // Asks the source for every cell again.
    void reloadData();
    int getCellCount() const { return static_cast<int>(cells_.size()); }
    engine::Node* getCell(int index) const;
    // How far the column is scrolled up from its first cell, in points.
    float getScrollOffset() const { return offset_; }

    void onEnter() override;
    void onExit() override;

private:
    InterimTableView() = default;
    bool initWithSource(TableViewSource* source, const engine::Size& viewSize);
    void layoutCells();
    float maxOffset() const;
    bool containsWorldPoint(const engine::Vec2& point) const;
    int cellAt(const engine::Vec2& worldPoint) const;
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    TableViewSource* source_ = nullptr;
    std::vector<engine::Node*> cells_;
    float totalHeight_ = 0.0f;
    float offset_ = 0.0f;
    bool dragging_ = false;
    engine::Vec2 touchStart_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
};
