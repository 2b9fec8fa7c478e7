// One master-data row, split at tabs and filled column by column into every record kind, the
// way the table loader fills them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/data/DataTable.h"
#include "game/util/StringUtil.h"

namespace {

// Column numbers run up to the number of pieces, not the number of fields, so setColumn must cope
// with numbers past the record's last column. A short row leaves later fields unset, and toString
// and key must work on that too.
template <typename Record>
void fill(const std::vector<std::string>& columns) {
    Record record;
    for (size_t column = 0; column < columns.size(); ++column) {
        record.setColumn(static_cast<int>(column), columns[column]);
    }
    record.toString();
    record.key();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> columns =
        splitUtil(std::string(reinterpret_cast<const char*>(data), size), '\t');
    fill<MasterItemData>(columns);
    fill<FoodData>(columns);
    fill<ObjectData>(columns);
    fill<ObjectPositionData>(columns);
    fill<ActionData>(columns);
    fill<ShopItemData>(columns);
    fill<ActionTableData>(columns);
    fill<HamsterData>(columns);
    fill<HamGachaRatioData>(columns);
    fill<HamGachaPriceData>(columns);
    fill<HamCheekPouchData>(columns);
    fill<HamsterActionListData>(columns);
    fill<FreaiData>(columns);
    fill<PurchaseData>(columns);
    FoodData food;
    food.setColumn(2, columns.empty() ? "" : columns[0]);
    // The second byte gives -5000 to 250000 in steps of 1000, so negative times are tried, and a
    // byte of 5 gives exactly 0.
    food.convertEatTimeLeftToPer(size > 1 ? static_cast<int>(data[1]) * 1000 - 5000 : 0);
    return 0;
}
