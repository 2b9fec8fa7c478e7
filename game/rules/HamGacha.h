#pragma once

#include <functional>
#include <map>

struct HamGachaPriceData;
struct HamGachaRatioData;
struct HamsterData;

// The hamster lottery: who may draw, what a draw costs, and the weighted draw itself. A rank
// is chosen by the weights of the ranks that still hold kinds the player lacks, then a kind
// uniformly inside the rank, so an owned kind can never come out. Both random numbers come
// from the engine's uniform source (seeded, the draw is repeatable).
class HamGacha {
public:
    static constexpr int kKindCount = 15;
    static constexpr int kHamstersPerPage = 5;
    static constexpr int kRankCount = 5;

    using OwnedCheck = std::function<bool(int hamsterId)>;

    // The hamsters a cage with `extentionPages` extra pages holds: 5, 10 or 15.
    static int getCapacity(int extentionPages);
    // Places left in the player's cage, and kinds the player does not own yet.
    static int getFreePlaces();
    static int getKindsLeft();
    // The price row of the player's next draw, or null.
    static const HamGachaPriceData* getPriceRow();
    // The lottery is offered: a kind is left, a place is free and there is a price.
    static bool isOffered();
    // The player's balance of the row's kind of seeds pays the row's price.
    static bool canPay(const HamGachaPriceData& row);

    // The weighted draw over `kinds` for a player owning what `isOwned` says: a hamster id,
    // or −1 when no kind can be drawn (all owned, or no weight left for the ranks that remain).
    static int getGacha(const std::map<int, HamsterData>& kinds,
                        const std::map<int, HamGachaRatioData>& ratios, const OwnedCheck& isOwned);
    // The draw for the player, from the master data.
    static int getGacha();

    // A draw as the player takes it: checked first (offered, affordable), then drawn, the
    // hamster added and the price paid, stored together. The hamster id, or −1 with nothing
    // changed.
    static int buyGacha();

    HamGacha() = delete;
};
