#pragma once

// The seed exchange: a pack paid in one kind of seeds gives a fixed number of the other kind
// per pack (its shop item row says how many). Exchanging does not add the pack to the items
// the player owns.
class SeedExchange {
public:
    // Seeds of the other kind one pack gives; 0 for an item that is no exchange pack.
    static int getYieldPerPack(int itemNo);

    // An exchange as the confirmation decided it: checked like a sale (a known pack, a count
    // the balance pays, the total count × price in the pack's kind), then the total paid and
    // count × yield credited in the other kind, stored together. The seeds received, or −1
    // with nothing changed.
    static int exchange(int itemNo, int count, int total, bool isNormalCoin);

    SeedExchange() = delete;
};
