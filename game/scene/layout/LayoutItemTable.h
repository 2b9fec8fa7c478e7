#pragma once

#include <sys/types.h>

#include <map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/render/Sprite.h"

namespace engine {
class Node;
namespace ui {
class TableViewCell;
}
}  // namespace engine
struct MasterItemData;

// The rows of the layout editor's item table: four items a row, each on a base of its seed
// colour with its icon, a size badge for toys, a selection frame while it is picked, the no
// stamp for a toy that is all placed at its limit, and a plate with how many are owned (and,
// for toys, how many are spare), with a buy badge when none is owned.
class LayoutItemTable {
public:
    using SelectFrames = std::map<int, engine::RefPtr<engine::Sprite>>;

    // (items ÷ 4) + 1 rows, so a multiple of four leaves an empty last row; two rows while the
    // tutorial runs.
    static ssize_t rowCount(size_t itemCount, bool tutorialFinished);
    // A row: the menu background's width, the selection frame's height + 24.
    static engine::Size rowSize(float menuBackgroundWidth);
    // The centre x of slot 0 to 3: four bases with five equal gaps.
    static float slotX(int slot, float rowWidth, float baseWidth);

    // Fills `cell` with row `row` of `items`: the cell's layer (tag 100) is kept, its button
    // group (tag 101) made anew. The frames of the row's items are recorded in `frames`; the
    // frame of `pickedItemNo` is shown.
    static void fillCell(engine::ui::TableViewCell* cell,
                         const std::vector<const MasterItemData*>& items, ssize_t row,
                         float rowWidth, int pickedItemNo, SelectFrames& frames);
    // The bases of a filled cell, in slot order.
    static std::vector<engine::Node*> basesOfCell(engine::ui::TableViewCell* cell);

    // `updateItemDisable`: the no stamp on the icon shown or hidden.
    static void updateItemDisable(engine::Node* icon, const MasterItemData& item);
    // `updateItemNumLabel`: the count plate on the icon made anew.
    static void updateItemNumLabel(engine::Node* icon, const MasterItemData& item);

    LayoutItemTable() = delete;
};
