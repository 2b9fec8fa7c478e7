#pragma once

// Ending a hamster's petting wait at once for seeds: the price and its kind come from the
// remote configuration; the balance is checked first, then the seeds are taken and the wait
// is cleared. Too few seeds change nothing.
class FureaiRefresh {
public:
    struct Price {
        bool isFreeSeed = false;
        int seeds = 0;
    };

    static Price getPrice();
    static bool canPay(const Price& price);
    // False, with nothing changed, when the balance is short or the price is not a price.
    static bool payAndReset(int hamsterId);

    FureaiRefresh() = delete;
};
