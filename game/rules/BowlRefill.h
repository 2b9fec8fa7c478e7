#pragma once

// The refill of a bowl standing in the cage: the page's food and its eating time are set
// again, one piece of the food is used, and the hamsters eating there end their visit and
// leave their thanks, which are written.
class BowlRefill {
public:
    // False, with a log line and nothing changed, when no bowl of that food stands there.
    static bool fillFood(int positionId, int itemNo);

    BowlRefill() = delete;
};
