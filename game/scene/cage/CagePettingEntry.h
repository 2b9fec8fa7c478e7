#pragma once

#include <vector>

// Where petting starts from the cage: a touch on one hamster opens its petting popup, a touch
// on several the choice of one (also asked for by the cage's petting notice). Owned by its cage
// screen.
class CagePettingEntry {
public:
    void showFureaiPopup(int hamsterId);
    // The hamsters under the touch, by their action ids.
    void showFureaiHamSelectPopup(const std::vector<int>& actionIds);
};
