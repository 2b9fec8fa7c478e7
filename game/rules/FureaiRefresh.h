#pragma once

// Ending a hamster's petting wait at once for seeds: the price and its kind come from the
// remote configuration; the balance is checked first, then the seeds are taken and the wait
// is cleared, in one write of the store. Too few seeds change nothing.
class FureaiRefresh {
public:
    struct Price {
        bool isFreeSeed = false;
        int seeds = 0;
    };

    enum class Result {
        PAID,
        SHORT,      // too few seeds: nothing changed
        REFUSED,    // the configured price is not a price: nothing changed
        NOT_SAVED,  // the store could not take the write; its failure handler has run
    };

    static Price getPrice();
    static bool canPay(const Price& price);
    static Result payAndReset(int hamsterId);

    FureaiRefresh() = delete;
};
