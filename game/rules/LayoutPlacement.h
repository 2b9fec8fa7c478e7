#pragma once

#include <vector>

class ObjectMappingData;
struct ObjectPositionData;

// The rules of putting things on cage positions, and the stored changes they make. A toy or
// bowl goes only on a position of its placement kind (food, small or large); a small and a
// large position that overlap are related, and whatever stands on one is cleared when the
// other is used. Hamsters visiting a position that changes end their visit first and leave
// their thanks. Every change is written to the store at once.
class LayoutPlacement {
public:
    // Placement classes: a food bowl, a small toy, a large toy (positions say "2 or more").
    enum Placement { FOOD = 0, SMALL = 1, LARGE = 2, NONE = -1 };

    // Whether the item may be put there: what it needs.
    enum class Stock {
        AVAILABLE,   // unlimited, or a piece is at hand
        NO_FOOD,     // a food none of which is owned
        NOT_OWNED,   // a toy none of which is owned
        ALL_PLACED,  // a toy whose every owned piece is placed, below its limit
        AT_LIMIT,    // a toy owned up to its limit with every piece placed
    };

    // --- Kinds ------------------------------------------------------------------------------
    static Placement placementOfKind(int kind);
    static Placement placementOfPosition(const ObjectPositionData& position);
    // NONE for an item the object table does not know.
    static Placement placementOfItem(int itemNo);
    static bool kindsMatch(const ObjectPositionData& position, int itemNo);
    // The positions overlapping `position`, in list order up to the first 0.
    static std::vector<int> relatedPositions(const ObjectPositionData& position);

    // --- Counts -----------------------------------------------------------------------------
    static int ownedCount(int itemNo);
    static int placedCount(int itemNo);
    // Owned pieces not standing in the cage, never below 0.
    static int spareCount(int itemNo);
    static Stock checkStock(int itemNo);
    // The no stamp: a toy with a limit, owned up to it, every piece placed.
    static bool isStamped(int itemNo);

    // --- Changes ----------------------------------------------------------------------------
    // The visitors of `record` leave their thanks (kept in memory; saveThanks writes them).
    static void endVisit(ObjectMappingData* record);
    // Every related position of `position` is emptied after its visitors leave their thanks;
    // thanks and placements are written.
    static void clearRelatedPositions(const ObjectPositionData& position);
    // The toy stands on `record` with nobody visiting yet; reported and written.
    static void placeToy(ObjectMappingData* record, int itemNo);
    // A bowl of `itemNo` on `record`, full: the page's food and its eating time are set, one
    // piece is used, the visitors leave their thanks; reported and written.
    static void setFood(ObjectMappingData* record, int itemNo);
    // The toy on `record` goes back to the owned items after its visitors leave their thanks.
    static void removeToy(ObjectMappingData* record);

    LayoutPlacement() = delete;
};
