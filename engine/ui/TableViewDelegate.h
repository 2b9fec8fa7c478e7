#pragma once

namespace engine {
namespace ui {

class ScrollView;
class TableView;
class TableViewCell;

// What a table view tells about touches and scrolling. A touch on a cell highlights it; a tap
// (released without becoming a drag, on the table) unhighlights and touches it; a touch that
// becomes a drag unhighlights it and touches nothing.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
    // The cell is leaving the view and goes to the cells kept for reuse.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
    virtual void scrollViewDidScroll(ScrollView* view) {}
    // Tables do not zoom; this is never called and is here for delegates that answer it.
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

}  // namespace ui
}  // namespace engine
