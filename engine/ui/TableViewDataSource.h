#pragma once

#include <sys/types.h>

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/ui/TableViewCell.h"

namespace engine {
namespace ui {

class TableView;

// What a table view shows: how many cells, how large, and each cell when it comes into view.
// The table asks only for the cells it is about to show.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    // The size of every cell, unless tableCellSizeForIndex says otherwise.
    virtual Size cellSizeForTable(TableView* table) { return Size::ZERO; }
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) {
        return cellSizeForTable(table);
    }
    // The cell showing `idx`: a cell from TableView::dequeueCell filled anew, or a new one.
    // Null leaves the place empty.
    virtual RefPtr<TableViewCell> tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace ui
}  // namespace engine
