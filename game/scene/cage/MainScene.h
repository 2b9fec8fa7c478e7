#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/platform/NativeObserver.h"

namespace engine {
class Sprite;
}
class CageBowlFlow;
class CageCameraMode;
class CageNotices;
class CageOutsideAnimals;
class CagePettingEntry;
class CageTouchHandler;
class ObjectMappingData;

// The cage screen: the stored cage drawn once, one to three pages wide, with its items and the
// hamsters visiting them; dragging scrolls the pages, a tap on an idle bowl refills it, a touch
// on hamsters leads to petting, the bottom buttons lead to the hamster list, the shop and the
// layout editor. The same class is the camera mode of the cage, chosen when it is made. Any
// change of the cage is shown by making a new screen.
class MainScene : public engine::Layer, public NativeObserver {
public:
    // Which of the four cat pictures the cage shows; camera mode keeps the cage's choice.
    static int cat_type;
    // The bowl being refilled: its item number and position id.
    static int select_item_no;
    static int select_pos_no;
    static int movie_present_type;
    static float camera_base_org_pos_x;
    static float camera_base_org_pos_y;

    // --- Making one -------------------------------------------------------------------------
    // A new scene holding the screen (z 0, tag 1000000); `cagePosition` is where the cage
    // layer starts (its x is minus the scroll offset). Null when the screen cannot be built.
    static engine::RefPtr<engine::Scene> createScene(bool cameraMode,
                                                     const engine::Vec2& cagePosition,
                                                     bool showCageFull);
    static engine::RefPtr<engine::Scene> createScene(bool cameraMode, bool showCageFull);
    // The pictures the cage opens with by day or by night that take longest to read (three
    // pages wide), named as the cage asks for them; the other time's background is read only
    // when it is first shown.
    static std::vector<std::string> openingPictures(bool isNight);
    static engine::RefPtr<MainScene> create(bool cameraMode, const engine::Vec2& cagePosition,
                                            bool showCageFull);
    using engine::Layer::init;
    virtual bool init(bool cameraMode, const engine::Vec2& cagePosition, bool showCageFull);

    // --- Cage -------------------------------------------------------------------------------
    // Refills the bowl of select_item_no / select_pos_no and reopens the cage where it was
    // scrolled.
    static void fillFood();
    // Scrolls the cage layer by dx within its pages; dy is ignored.
    void onMoveScreen(float dx, float dy);
    void resetHamTouch();
    void showNightFilter();
    void hideNightFilter();

    // --- Touches (the touch handler reports here) -------------------------------------------
    bool hasExtentionPage() const;
    // While a drag scrolls: the meter shows and, outside camera mode, the buttons hide.
    void showScrollMeter(bool dragging);
    void onTapCage(const engine::Vec2& point);
    void onTouchObjectPos(ObjectMappingData* mapping, const engine::Vec2& point);
    void onHamstersTouched(const std::vector<int>& actionIds);
    // Camera mode moves its target frame with a drag on it; false when it does not.
    bool moveCameraTargetFrame(const engine::Vec2& point, const engine::Vec2& movement);

    // --- Camera mode ------------------------------------------------------------------------
    // Aims the running cage screen's camera at the hamster (the hamster choice popup uses it).
    static void setCameraTarget(int hamsterId);
    void onCameraTarget(int hamsterId);
    // The hamster control again, with fresh markers.
    void resetCameraMenu();

    // --- Buttons and popups -----------------------------------------------------------------
    void onMenuBtn1(engine::Ref* sender);
    void onMenuBtn2(engine::Ref* sender);
    void onMenuBtn3(engine::Ref* sender);
    void onMenuBtnThanks(engine::Ref* sender);
    void onNoEffectBtn(engine::Ref* sender);

    // --- Platform results -------------------------------------------------------------------
    // Credited on the next frame, on success only.
    void onPurchase(std::string productId, int requestCode, bool success) override;
    void onAdComplete(_adType type, _adEventType eventType, int requestCode) override;

    // --- Background animals, notices --------------------------------------------------------
    void createNuko();
    void updateNewsIcon();

    // --- State ------------------------------------------------------------------------------
    bool isCameraMode() const { return cameraMode_; }
    bool isShowCageFull() const { return showCageFull_; }
    int getTutorialState() const { return tutorialState_; }
    bool isTutorialFinished() const;
    engine::Node* getCageLayer() const;
    engine::Node* getCage() const;
    engine::Node* getMenuLayer() const;
    engine::Node* getButtonLayer() const;
    const std::vector<int>& getTouchedHamsters() const;
    const CageTouchHandler& getTouchHandler() const { return *touch_; }
    // The refill and buy flow of the cage's bowls.
    CageBowlFlow& getBowlFlow() { return *bowl_; }
    // The features the screen hands its moments to.
    CageCameraMode& getCameraMode() { return *camera_; }
    CageNotices& getNotices() { return *notices_; }
    CageOutsideAnimals& getOutsideAnimals() { return *outsideAnimals_; }
    CagePettingEntry& getPettingEntry() { return *petting_; }

    // --- Lifecycle --------------------------------------------------------------------------
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void update(float delta) override;

protected:
    MainScene();
    ~MainScene() override;

private:
    void readSettings();
    void createBackground(const engine::Vec2& cagePosition);
    // The background picture of a time of day, at the cage layer's bottom left.
    static engine::RefPtr<engine::Sprite> backgroundSprite(int picture, bool shown);
    void createObject();
    void loadObjectAndHamster();
    void createMenu();
    void createScrollMeter(engine::Node* menuLayer);
    void createNormalModeMenu(engine::Node* buttonLayer);
    void createBottomButton(engine::Node* buttonLayer, const char* image, float x, int z, int tag,
                            void (MainScene::*handler)(engine::Ref*));
    void createClover(engine::Node* buttonLayer);
    void observeWindowNotifications();
    void refreshHeader(float delta);
    void goToScreen(engine::RefPtr<engine::Scene> scene, void (*report)());
    bool hasScreenTouch() const;

    bool cameraMode_ = false;
    bool showCageFull_ = false;
    int tutorialState_ = 0;
    bool fureaiTutorialFinished_ = false;
    engine::Size visibleSize_;
    engine::Vec2 visibleOrigin_;
    engine::Size backgroundSize_;
    std::unique_ptr<CageTouchHandler> touch_;
    std::unique_ptr<CageBowlFlow> bowl_;
    std::unique_ptr<CageCameraMode> camera_;
    std::unique_ptr<CageNotices> notices_;
    std::unique_ptr<CageOutsideAnimals> outsideAnimals_;
    std::unique_ptr<CagePettingEntry> petting_;
};
