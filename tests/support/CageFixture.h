#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/HeadlessDriver.h"
#include "support/GameFixture.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
class MainScene;
class BuyConfirmPopup;
class FillFoodPopup;

// GameFixture with the engine around it and a cage to look at: a fresh director on a 640 x 1136
// frame, the headless driver at START_TIME, the engine log captured, English messages, and a
// master data set of three cage pages with toys, bowls and hamster actions whose pictures are
// plain shapes (made once per test run). Saves are imported as `hamcage save import` reads
// them. No popup, ad count or scene outlives a test.
//
// The data set. Positions: 1 bowl (150, 560) and 2 small (320, 600) and 3 large (470, 330) on
// page 0; 4 bowl (150, 560) and 5 small (400, 300) on page 1; 6 small (300, 420) on page 2.
// Items: toy 1 "Wheel" (small; 2 frames, animates while used), toy 2 "Tunnel" (large; front and
// back pictures of 2 frames each, always animating), toy 3 "House" (small; 1 picture), food 21
// "Seeds" (free seeds, price 50, 60 minutes) and 22 "Gold mix" (gold seeds, price 5, 30
// minutes), each bowl with thresholds 75,50,25,1 and 5 pictures; exchange packs 31 (500 free
// seeds for 3 gold) and 33 (5 gold seeds for 500 free).
// Actions (all 600 s): 101 hamster 5 runs in the wheel (depth 1, shift (0, 10), 2 frames, sees
// entries 1 and 2); 102 hamster 10 eats at a bowl (depth 2, shift (-40, 0), mirrored, sees entry
// 3, pays gold); 103 hamsters 5 and 10 walk through the tunnel together (depth 1, turned 15°,
// walks +60 then -60 forever, mirrored on the way back); 104 hamster 7 hides in the house (item
// hidden, depth 2); 105 hamster 3 peeks from behind the tunnel (depth 0, z add 5); 106 hamster 1
// naps at a bowl (depth 2, shift (40, 0)), sees nothing.
class CageFixture : public GameFixture {
public:
    static constexpr float kWidth = 640.0f;
    static constexpr float kHeight = 1136.0f;

protected:
    void SetUp() override;
    void TearDown() override;

    // The JSON of `hamcage save import`; the store is written and UserData rebuilt from it.
    void importSave(const std::string& json);
    // A finished tutorial, the given extension pages and placements ("pos,item,actions,time"
    // lines joined by '\n'), 1000 free and 20 gold seeds, and hamsters 1, 3, 5, 7 and 10 owned.
    void importCage(int extentionPages, const std::string& mappings,
                    const std::string& extraKeys = "");
    // Runs a new cage screen at once; null when it was not built.
    MainScene* openCage(bool cameraMode = false, const engine::Vec2& position = engine::Vec2::ZERO,
                        bool showCageFull = false);
    MainScene* screen() const;
    engine::Scene* runningScene() const;
    // The running scene once no transition runs (the transition's new scene otherwise).
    engine::Scene* settledScene() const;
    engine::Node* cageLayer() const;
    engine::Node* cage() const;
    engine::Node* buttonLayer() const;
    // A node of the cage picture by tag.
    engine::Node* inCage(int tag) const;
    // Where the centre of a node's content lies on screen.
    static engine::Vec2 worldPoint(engine::Node* node);

    // The texts of the popup shown under `number` (empty when none is shown).
    std::vector<std::string> popupTexts(int number) const;
    // Taps the popup's left or right button (a single button is both); false when none.
    bool pressPopupButton(int number, bool right);
    // The food refill and buy confirmation popups open in the running scene, or null.
    FillFoodPopup* fillFoodPopup() const;
    int fillFoodPopupCount() const;
    BuyConfirmPopup* buyConfirmPopup() const;
    // What the refill popup's same-food button does: the cage's refill, then the popup closes.
    void confirmRefill();

    engine::HeadlessDriver& driver() { return *driver_; }
    // Draws every frame from now on, headless; false when no renderer can be made.
    bool startDrawing();
    const std::vector<std::string>& logLines() const { return logLines_; }
    bool logContains(const std::string& text) const;
    int logCount(const std::string& text) const;
    void clearLog() { logLines_.clear(); }
    void setTutorialState(int state) const;
    // Runs the frame in which the tutorial shows its next step and takes its overlay away, so
    // that taps meet the screen's own tutorial gates (tests of those gates outside the script).
    void dropTutorialOverlay();
    // The remote configuration document (the ad switches live there).
    void useConfig(const std::string& json) const;
    std::string screenshotPath(const std::string& name) const;

private:
    void writeCageMasterData() const;
    void writeCageMessages() const;

    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::vector<std::string> logLines_;
};
