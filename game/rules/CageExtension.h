#pragma once

struct MasterItemData;

// The cage extension: the second and the third page, each sold as a master item (kind 3 for
// the first extension, kind 4 for the second). A new page comes with its food bowl filled.
class CageExtension {
public:
    static constexpr int kMaxExtentionPages = 2;
    // The food the bowl of a new page starts with, for its full eating time.
    static constexpr int kStartFoodItemNo = 22;

    // The item of the player's next extension, or null when both are done.
    static const MasterItemData* getNextExtendItem();
    // The item of the extension after `extentionPages` pages: the highest-numbered master item
    // of kind 3 (none yet) or 4 (one done); null otherwise.
    static const MasterItemData* getNextExtendItem(int extentionPages);
    // The food-bowl position (placement kind 0) of `page`, first in key order; 0 if none.
    static int findFoodBowlPosition(int page);

    // An extension as the player takes it: checked first (an item left, a bowl on the new
    // page, the food known, the balance pays), then the page opened, its bowl filled and the
    // price paid, stored together. The new page, or −1 with nothing changed.
    static int extend();

    CageExtension() = delete;
};
