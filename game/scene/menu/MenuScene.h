#pragma once

#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/platform/NativeObserver.h"

class CustomMenu;
struct ScreenArgs;

// The game's hub: a signboard hanging from a rope with a picture button for each main screen,
// three small link buttons under it, and three decorative animals that are ad buttons (a cat
// on the board, a hamster peeking over its corner, a hamster walking at the lower right),
// drawn anew each time the screen is made. It also holds the player's day/night switch and
// credits coin packs bought from its header.
class MenuScene : public engine::Layer, public NativeObserver {
public:
    // The frames and seconds per frame of the walking hamster of `kind` (1 to 5).
    struct WalkingFrames {
        std::vector<int> frames;
        float delay;
    };

    // --- Making one -------------------------------------------------------------------------
    // A new scene holding a new screen at z 0, tag 1000004; null when it cannot be built.
    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<MenuScene> create();
    bool init() override;

    // --- Board buttons ----------------------------------------------------------------------
    // Replaces any child of `board` with `tag` by a scale-feedback button; the encyclopedia
    // button gets its new-action marker.
    void createFrameMenuBtn(engine::Node* board, int tag, float x, float y,
                            const std::string& picture);
    // The same with the transparent overlay feedback, for the links under the board.
    void createFrameUnderMenuBtn(engine::Node* board, int tag, float x, float y,
                                 const std::string& picture);
    void onFrameMenuBtn(engine::Ref* sender);
    void onFrameUnderMenuBtn(engine::Ref* sender);

    // --- Ad animals -------------------------------------------------------------------------
    void onAdCat(engine::Ref* sender);
    void onAdUpperHam(engine::Ref* sender);
    void onAdUnderHam(engine::Ref* sender);
    // One draw each: the cat (ten base pictures and the month's, equally likely) and the
    // upper hamster (fifteen pictures).
    static std::string getAdCatFile();
    static std::string getAdUpperHamFile();
    static WalkingFrames getWalkingHamFrames(int kind);

    // --- Day and night ----------------------------------------------------------------------
    void createSwitchPopup();
    void onSwitchOk(engine::Ref* sender);
    void onSwitchCancel(engine::Ref* sender);
    void onSwitchFinishOk(engine::Ref* sender);

    // --- Platform results -------------------------------------------------------------------
    // A coin pack bought from the header: credited on the next frame, on success only.
    void onPurchase(std::string productId, int requestCode, bool success) override;

    // --- Nodes ------------------------------------------------------------------------------
    engine::Node* getFrameLayer() const;
    engine::Node* getBoard() const;

    // --- Lifecycle --------------------------------------------------------------------------
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

protected:
    MenuScene() = default;
    ~MenuScene() override;

private:
    void createBackground();
    void createFrameLayer();
    void createAdCat(engine::Node* frameLayer, engine::Node* board);
    void createAdUpperHam(engine::Node* frameLayer, engine::Node* board);
    void createFrameMenu(engine::Node* board);
    void createUnderMenu(engine::Node* board);
    void createSwitchBtn(engine::Node* board);
    void createWalkingHam(engine::Node* frameLayer);
    void createClover(engine::Node* board, float x, float y);
    void addBoardButton(engine::Node* board, engine::RefPtr<CustomMenu> button, int tag, float x,
                        float y);
    engine::Vec2 walkingHamPosition(const engine::Size& size) const;
    static void goToScreen(int screen, const ScreenArgs& args);

    engine::Size visibleSize_;
};
