#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "support/CageFixture.h"

class FureaiPopup;
class FureaiHamSelectPopup;

// CageFixture with what petting needs: petting rows for hamsters 5 and 10 (threshold 0 and 50;
// greeting balloon 0 "Hello", random balloons 1-3 "One" "Two" "Three", after-petting balloon 3
// "Thanks"; hamster 5 reacts only with the jump), the petting and tutorial pictures, the heart
// armature and the sharing files of the built asset tree (copied aside), the petting messages, and
// a remote configuration pricing the end of a wait at 3 gold seeds with one post text per network.
class FureaiFixture : public CageFixture {
protected:
    static constexpr int kWaitPrice = 3;

    void SetUp() override;
    void TearDown() override;

    // A save with the finished tutorial (the cage tour and the petting tour), 1000 free and
    // `goldSeeds` gold seeds, hamsters 5 ("Daifuku") and 10 ("Poteto") owned with the given
    // friendliness, hamster 5 running in the wheel and 5 and 10 in the tunnel; `extraKeys` is
    // added to the JSON (",\n  \"key\": value" lines).
    void importPettingSave(int goldSeeds = 20, int friendliness = 0,
                           const std::string& extraKeys = "");
    // Asks for the petting view (or the choice) through the popup manager, then one frame.
    FureaiPopup* openPetting(int hamsterId);
    FureaiPopup* fureaiPopup() const;
    FureaiHamSelectPopup* selectPopup() const;

    // Where to put the finger on the hamster, and where on the hamster below the waiting cover.
    engine::Vec2 hamsterPoint() const;
    engine::Vec2 hamsterLowerEdge() const;
    // A touch down on the hamster, `moves` moves on it (a frame after each), not lifted.
    void strokeDown(int moves);
    void liftFinger();
    // A whole stroke: down, 40 moves, up.
    void stroke();
    int friendliness(int hamsterId) const;
    engine::Node* bodyChild(int tag) const;
    engine::Node* backgroundChild(int tag) const;
    // Taps the centre of a node's first child (a button's item) or of the node itself.
    void tapNode(engine::Node* node);
    std::string labelText(engine::Node* node) const;
};
