#pragma once

#include <functional>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "game/util/TutorialState.h"

class TutorialPopup;

// Runs the main tutorial script (59 steps from the first start to the end present) and the
// short petting script of the first petting after it. The screens call it at their fixed
// moments; it reaches into them only through the node tags they fix and the navigator. The
// stored checkpoint and the finished check are TutorialState's.
//
// It is a layer that is never put on a scene: it marks itself running so that its per-frame
// update fires, and each frame carries out at most one advance (main first, else petting),
// however many calls asked for one.
class TutorialManager : public engine::Layer {
public:
    static TutorialManager* getInstance();

    // --- Main script ------------------------------------------------------------------------
    // Step 0, then the first step.
    void startTutorial();
    // Advances the main script on the next frame.
    void runNextTutorial();
    // The running scene waits `seconds`, then runNextTutorial().
    void createWait(float seconds);
    // The hamster the script photographs: the first hamster of the tutorial's action.
    int getTutorialHamId() const;
    // Where the stored checkpoints go: the layout editor keeps a copy of the state (it
    // registers its setter); without one they go to the store only.
    void setStateWriter(std::function<void(int)> writer) { stateWriter_ = std::move(writer); }

    // --- Petting script ---------------------------------------------------------------------
    // Advances the petting script on the next frame.
    void runNextFureaiTutorial();
    // The cage screen's petting hint, shown once the main script is over and petting is not.
    void createTutorialFureaiTap(engine::Node* screen);

    // --- Overlays and pointers --------------------------------------------------------------
    void showTutorialPopup(int popupNo);
    void showFureaiTutorialPopup(int popupNo);
    // The explanation overlay on the running scene; null while none is shown.
    TutorialPopup* getNowPopup() const;
    // Where the touch last begun on the overlay was; false while no overlay is shown.
    bool getNowTouchLocation(engine::Vec2& location) const;
    void removePopup();
    // Takes the pointers off the running scene.
    void removePointing();
    // A pointer on `button` (the hamster list's album button of the tutorial hamster).
    void createAlbumBtnPointing(engine::Node* button);

    // --- State ------------------------------------------------------------------------------
    int getMainStep() const { return mainStep_; }
    int getFureaiStep() const { return fureaiStep_; }
    int getNowPopupNo() const { return popupNo_; }
    // Both scripts back to their start with nothing pending (a new game; tests).
    void reset();

    void update(float delta) override;

private:
    struct Step;

    TutorialManager() = default;
    void ensureRunning();
    void nextTutorial();
    void runTutorial();
    void onCleanUpViews();
    void nextFureaiTutorial();
    void runFureaiTutorial();
    void onCleanUpFureaiViews();
    void storeState(int state);
    void createCameraResultWait();
    void createStrokeHand();
    void changeToNewCage();
    void endTutorial();
    void addTutorialPresentCoin();
    void endFureaiTutorial();
    void keepOverlayBehindPopups();
    static const Step* mainStepAt(int step);
    static const Step* fureaiStepAt(int step);

    int mainStep_ = 0;
    int fureaiStep_ = 0;
    int popupNo_ = -1;
    bool advanceMain_ = false;
    bool advanceFureai_ = false;
    std::function<void(int)> stateWriter_;
};
