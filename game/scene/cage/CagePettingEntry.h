#pragma once

#include <vector>

class MainScene;

// Where petting starts from the cage: a touch on one hamster opens its petting popup, a touch
// on several the choice of one. Owned by its cage screen. Not built yet: each call writes a
// log line and shows nothing.
class CagePettingEntry {
public:
    explicit CagePettingEntry(MainScene* screen) : screen_(screen) {}

    void showFureaiPopup(int hamsterId);
    // The hamsters under the touch, by their action ids.
    void showFureaiHamSelectPopup(const std::vector<int>& actionIds);

private:
    MainScene* screen_;
};
