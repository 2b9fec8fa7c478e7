#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

// The credit of a coin pack bought through the store, as every screen gives it from its
// onPurchase: the platform may answer from inside its own callback, so the credit waits for
// the screen's next frame; only a successful purchase is credited (ItemPurchase's rule), and
// then the header showing the charge seeds is brought up to date.
class CoinPackCredit {
public:
    // The node holding the header to refresh, looked up when the credit is given; null for
    // none.
    using HeaderFinder = std::function<engine::Node*()>;

    static void creditOnNextFrame(engine::Node* screen, const std::string& productId, bool success,
                                  HeaderFinder header = nullptr);
    // The running scene's child with `screenTag` (screens whose header sits on their layer).
    static HeaderFinder runningScreenHeader(int screenTag);

    CoinPackCredit() = delete;
};
