#pragma once

#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine
class MainScene;

// The cage's camera mode: three controls at the top right (one hamster, this page, the whole
// cage). With the hamster control, markers float over the visiting hamsters; touching one puts
// a crop frame around it, which a drag moves and a tap inside shoots. The page and whole-cage
// controls show a frame with a shutter. A shot waits two frames with "taking a photo" on screen,
// then draws only the cage layer: hamster photos go to the keep question, page and whole-cage
// pictures are copied to the gallery.
class CageCameraMode {
public:
    explicit CageCameraMode(MainScene* screen);

    // --- Building -------------------------------------------------------------------------
    // The three control pairs (hamster selected) and the header.
    void createCameraModeMenu(engine::Node* buttonLayer);
    // One marker per visiting hamster, following it every frame.
    void createCameraTargetTap(engine::Node* cage);
    void createCameraPageTap(engine::Node* buttonLayer, int tag);
    void createCameraAllTap(engine::Node* buttonLayer, int tag);
    // The crop frame around the point (x, y) of the markers layer, kept on screen.
    void createCameraTargetTapArea(engine::Node* buttonLayer, float x, float y, int hamsterId);
    // Takes the markers layer or the frame layer (tag 2200) off `parent`.
    void removeAllCameraTartgetTap(engine::Node* parent);

    // --- Controls -------------------------------------------------------------------------
    void onCameraMenuOnBtn(engine::Ref* sender);
    void onCameraMenuOffBtn(engine::Ref* sender);
    void switchCameraControlBtn(engine::Node* buttonLayer, int tag);
    void switchCameraControl(engine::Node* buttonLayer, int tag);
    // The hamster control again, with fresh markers.
    void resetCameraMenu();

    // --- Touches (the screen reports here) --------------------------------------------------
    void onHamstersTouched(const std::vector<int>& actionIds);
    void onCameraTarget(int hamsterId);
    // A drag on the crop frame moves it; false when the point is not on it.
    bool onDrag(const engine::Vec2& point, const engine::Vec2& movement);
    void onMoveCameraTargetArea(float dx, float dy);
    bool isCameraTargetAreaTouched(const engine::Vec2& point) const;
    void onTap(const engine::Vec2& point);
    void onCameraTapAll(engine::Ref* sender);

    // --- Shots ----------------------------------------------------------------------------
    // Every frame: the pending shots count their frames and are taken on the third.
    void update();
    void captureCamera(int tag);
    void captureCamera(int tag, int hamsterId, const engine::Vec2& centre,
                       const engine::Size& size);

    // --- Popup buttons --------------------------------------------------------------------
    void onNoEffectBtn(engine::Ref* sender);
    void onCameraSaveOver(engine::Ref* sender);
    void onSaveFinishBtn(engine::Ref* sender);

    // --- State ----------------------------------------------------------------------------
    int getSelectedControl() const { return selectedControl_; }
    bool isTargetFrameShown() const { return targetFrameShown_; }
    bool isNoHamsterMode() const { return noHamsterMode_; }
    bool isTargetJustChosen() const { return targetJustChosen_; }
    bool isPhotoPending() const { return photoPending_; }
    int getPendingShutter() const { return pendingShutter_; }
    engine::Node* getMarkersLayer() const;
    engine::Node* getTargetFrameLayer() const;
    engine::Node* getTargetFrame() const;

    static int photoCount(int hamsterId);

private:
    engine::Node* buttonLayer() const;
    engine::Node* cage() const;
    void createControl(engine::Node* buttonLayer, const char* onPicture, const char* offPicture,
                       int onTag, int offTag, float right);
    void showShotFrame(engine::Node* buttonLayer, int tag, bool show);
    void capturePicture(int tag);
    void captureHamster(int hamsterId, const engine::Vec2& centre, const engine::Size& size);
    void finishPicture(const std::string& path);
    engine::Vec2 clampToScreen(const engine::Vec2& point) const;
    std::string hamsterPhotoName(int hamsterId) const;

    MainScene* screen_;
    engine::Size visibleSize_;
    int selectedControl_ = 0;
    bool targetFrameShown_ = false;
    bool noHamsterMode_ = false;
    bool targetJustChosen_ = false;
    int pendingShutter_ = 0;
    int shutterFrames_ = 0;
    bool photoPending_ = false;
    int photoFrames_ = 0;
    int photoHamsterId_ = 0;
    engine::Vec2 photoCentre_;
    engine::Size photoSize_;
};
