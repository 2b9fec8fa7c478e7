#pragma once

#include "engine/action/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "game/scene/common/CageConstants.h"

namespace engine {
class Node;
}
class MainScene;

// The scenery that makes the cage feel alive and does nothing else: a big cat peering in from
// behind the cage, its head, paws and tail moving in loops of their own, and by day birds
// outside the window that a cat may scare away. Nothing of it takes touches or is saved; the
// cage screen builds it with its background once the tutorial is over, and it lives as long as
// the screen. Owned by its cage screen.
class CageOutsideAnimals {
public:
    // Node tags, on the cage layer and on the cat's layers.
    static constexpr int kCatLayerTag = CageConstants::kCatLayerTag;
    static constexpr int kCatLayerZ = CageConstants::kCatLayerZ;
    static constexpr int kCatBodyLayerTag = 1100;
    static constexpr int kHeadTag = 1101;
    static constexpr int kBodyTag = 1102;
    static constexpr int kRightHandTag = 1103;
    static constexpr int kLeftHandTag = 1104;
    static constexpr int kTailTag = 1105;
    static constexpr int kRightBirdTag = CageConstants::kOutsideAnimalFirstTag;
    static constexpr int kRightCatTag = CageConstants::kOutsideAnimalFirstTag + 1;
    static constexpr int kLeftBirdTag = CageConstants::kOutsideAnimalFirstTag + 2;
    static constexpr int kLeftCatTag = CageConstants::kOutsideAnimalLastTag;
    static constexpr int kOutsideZ = CageConstants::kOutsideAnimalZ;
    // Where an absent big cat waits, out of sight, for the life of the screen.
    static constexpr float kAbsentCatY = -500.0f;

    explicit CageOutsideAnimals(MainScene*) {}

    // --- What the cage screen calls ---------------------------------------------------------
    // The big cat of picture set `catType` (0 to 3) on `cageLayer`, by day and by night; one
    // time in two it comes and goes in its loops, else it stays out of sight and still.
    void createNuko(engine::Node* cageLayer, int catType) { buildNuko(cageLayer, catType); }
    // By day: the scenes outside the window.
    void createOutsideAnimals(engine::Node* cageLayer) { createBgAnimations(cageLayer); }

    // --- The big cat ------------------------------------------------------------------------
    static void buildNuko(engine::Node* cageLayer, int catType);
    // The cat drifts at half the speed of the cage: its layer's x for the cage layer's x.
    static float catLayerX(float cageLayerX);
    // Follows a scroll of the cage layer.
    static void onMoveScreen(engine::Node* cageLayer);

    // One pass of each loop on its node; the last step starts the next pass.
    static engine::RefPtr<engine::Sequence> createHeadAction(engine::Node* head, int catType);
    static engine::RefPtr<engine::Sequence> createBodyAction(engine::Node* bodyLayer);
    static engine::RefPtr<engine::Sequence> createRightHandAction(engine::Node* hand);
    static engine::RefPtr<engine::Sequence> createLeftHandAction(engine::Node* hand);
    static engine::RefPtr<engine::Sequence> createTailAction(engine::Node* tail);
    static void onFinishHeadAction(engine::Node* head, int catType);
    static void onFinishBodyAction(engine::Node* bodyLayer);
    static void onFinishRightHandAction(engine::Node* hand);
    static void onFinishLeftHandAction(engine::Node* hand);
    static void onFinishTailAction(engine::Node* tail);

    // --- Outside the window (by day) --------------------------------------------------------
    // The left and the right scene, each with a cat one time in two.
    static void createBgAnimations(engine::Node* cageLayer);
    // One scene: the bird sits at `birdStart`; with a cat, the cat at `catPosition` waits
    // `catWaitSeconds`, pounces and the bird flies off to `birdTarget`.
    static void createBgAnimationsCatAndBird(engine::Node* cageLayer, const engine::Vec2& birdStart,
                                             const engine::Vec2& birdTarget,
                                             const engine::Vec2& catPosition, bool mirrored,
                                             bool withCat, float catWaitSeconds, int birdTag,
                                             int catTag);

    CageOutsideAnimals() = delete;
};
