/*
 * Makes a cell and gives null instead when the node's init fails.
 */
#include "engine/ui/TableViewCell.h"

namespace engine {
namespace ui {

RefPtr<TableViewCell> TableViewCell::create() {
    RefPtr<TableViewCell> cell(new TableViewCell());
    return cell->init() ? cell : nullptr;
}

}  // namespace ui
}  // namespace engine
