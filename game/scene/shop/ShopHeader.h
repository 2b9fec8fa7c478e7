#pragma once

// The header above every tab of the shop.
class ShopHeader {
public:
    // Both seed counters of the running shop's header; nothing when no shop is running.
    static void updateSeeds();

    ShopHeader() = delete;
};
