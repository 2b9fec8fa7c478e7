#pragma once

#include <string>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

// The tutorial's pointers (a bobbing hand, a blinking red circle, the slide gesture) and its
// lifts: a control the player must use next is taken out of its screen and put on the running
// scene above the dark overlay, where it stays until the scene is replaced. Every operation
// finds its nodes on the running scene through the tags the screens fix; a node that is not
// there is skipped.
class TutorialPointing {
public:
    // --- Layout editor ----------------------------------------------------------------------
    static void createLayoutPointing();
    static void createFoodTabPointing();
    static void createFoodPointing();
    static void createSelectPointing();
    static void createSlidePointing();
    static void createObjectTabPointing();
    static void createObjectPointing();
    static void resetTableZoder();
    static void createMainPointing();

    // --- Camera -----------------------------------------------------------------------------
    static void createCameraPointing();
    static void createCameraScreenCircle();
    static void createCameraAllScreenCircle();
    static void createCameraTargetCircle();
    static void createCameraTargetTapPointing();
    static void createCameraShootingTapPointing(int tutorialHamId);

    // --- Album, status panel, shop, menu ----------------------------------------------------
    static void createAlbumPointing();
    static void createAlbumSlidePointing();
    static void createAlbumBtnPointing(engine::Node* button);
    static void createHamCountCircle();
    static void createHamMaxCountCircle();
    static void resetHamCountCircle();
    static void createShopPointing();
    static void createShopHamsterTabPointing();
    static void createHamGachaPointing();
    // The lifted lottery button goes out of sight once it has been used.
    static void hideHamGachaButton();
    static void createMenuPointing();

    // --- Clean-up ---------------------------------------------------------------------------
    // The pointers on the running scene and on the cage's hamsters and camera targets; the
    // lifted camera and menu controls go behind the overlays.
    static void removePointers(int tutorialHamId);
    static void removeScenePointers();
    // The status panel, lifted for its circles, gets its own tag back.
    static void restoreStatusPanel();
    static engine::Node* getStatusPanel();

    // --- Nodes ------------------------------------------------------------------------------
    static engine::Scene* runningScene();
    static engine::Node* cageScreen();
    static engine::Node* cagePicture();
    static engine::Node* editorScreen();
    // A hand pointer on the running scene (or on `parent`) at `position`.
    static engine::Sprite* addHand(const char* picture, const engine::Vec2& position,
                                   engine::Node* parent = nullptr, float rotation = 0.0f);
    // The size of a hand picture (all hands are the same size).
    static engine::Size handSize(const char* picture);

    TutorialPointing() = delete;
};
