#pragma once

#include <sys/types.h>

#include "engine/scene/Node.h"

namespace engine {
namespace ui {

// One cell of a table view: a plain node positioned by its bottom-left corner, knowing the
// index it shows. Cells scrolled out of view are kept for reuse (TableView::dequeueCell).
class TableViewCell : public Node {
public:
    static RefPtr<TableViewCell> create();

    // −1 while the cell shows no index.
    ssize_t getIdx() const { return idx_; }
    void setIdx(ssize_t idx) { idx_ = idx; }
    void reset() { idx_ = -1; }

protected:
    TableViewCell() = default;

private:
    ssize_t idx_ = -1;
};

}  // namespace ui
}  // namespace engine
