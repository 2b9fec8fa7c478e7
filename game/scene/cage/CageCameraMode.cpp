/*
 * Runs the cage's camera: choosing what to shoot, framing it, and taking and keeping the picture.
 * Three controls switch between one hamster, the page and the whole cage. In hamster mode a
 * touched marker leads to a crop frame that can be dragged, and a tap inside it asks for the
 * photo; the other two modes have a shutter button. Either request is only noted at first, and
 * update() takes the picture some calls later, behind a popup. The markers layer in the cage and
 * the crop frame's layer among the buttons share one tag, so the parent tells them apart.
 */
#include "game/scene/cage/CageCameraMode.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "game/data/DataTable.h"
#include "game/platform/ReviewManager.h"
#include "game/platform/ScreenShot.h"
#include "game/platform/TrackingController.h"
#include "game/popup/PopupManager.h"
#include "game/scene/cage/CameraConstants.h"
#include "game/scene/cage/MainScene.h"
#include "game/scene/common/CageConstants.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/CustomMenu.h"
#include "game/ui/MenuController.h"
#include "game/ui/ScreenNavigator.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"
#include "game/util/StringUtil.h"

using namespace CameraConstants;

namespace {

constexpr const char* kMarkerFollowKey = "CageCameraMode::followHamster";
const engine::Color4B kClear(0, 0, 0, 0);

// A popup button calling into the camera; the screen lives as long as the callback does.
template <typename Handler>
PopupManager::Callback keepScreen(MainScene* screen, Handler handler) {
    engine::RefPtr<MainScene> self(screen);
    return [self, handler](engine::Ref* sender) { handler(self.get(), sender); };
}

// Gives 0 for a null sender or one that is not a node; pendingShutter_ uses the same 0 for
// "nothing pressed".
int senderTag(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : 0;
}

bool isHamControl(int tag) { return tag == kHamOnTag || tag == kHamOffTag; }
bool isPageControl(int tag) { return tag == kPageOnTag || tag == kPageOffTag; }
bool isWholeControl(int tag) { return tag == kWholeOnTag || tag == kWholeOffTag; }

// A bounding box is in the parent's space, so its origin is converted to compare it with touch
// points. The size is carried over as it is, without any scale of the ancestors.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    return parent ? engine::Rect(parent->convertToWorldSpace(box.origin), box.size) : box;
}

// Where a marker stands: at the bottom of its hamster.
engine::Vec2 markerPoint(const engine::Node* hamster, const engine::Node* marker) {
    // With centred anchors, a hamster at y 200 and 100 high and a marker 40 high give 200 - 50 +
    // 20 = 170, so both lower edges lie at 150.
    return engine::Vec2(hamster->getPositionX(), hamster->getPositionY() -
                                                     hamster->getContentSize().height / 2.0f +
                                                     marker->getContentSize().height / 2.0f);
}

}  // namespace

CageCameraMode::CageCameraMode(MainScene* screen) : screen_(screen), selectedControl_(kHamOnTag) {}

engine::Node* CageCameraMode::buttonLayer() const { return screen_->getButtonLayer(); }

engine::Node* CageCameraMode::cage() const { return screen_->getCage(); }

// A hamster with no photo record counts as having none, which lets its first photo through the
// limit checks.
int CageCameraMode::photoCount(int hamsterId) {
    const HamsterCameraImgData* photos =
        UserData::getInstance()->getHamsterCameraImgData(hamsterId);
    return photos ? photos->getCameraImgNum() : 0;
}

// --- Building --------------------------------------------------------------------------------

void CageCameraMode::createCameraModeMenu(engine::Node* layer) {
    // Must be set before the controls are made: createControl measures the height from it, and the
    // frames, the clamping and the shots use it later.
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();
    // The right edge of the next pair. For example, with a width of 640 and a margin of 10 it
    // starts at 630; a button 80 wide is centred at 590 and the next pair's edge is 630 - 90 =
    // 540.
    float right = visibleSize_.width - kControlMargin;
    // From the right: whole cage, this page, one hamster.
    const struct {
        const char* on;
        const char* off;
        int onTag;
        int offTag;
    } controls[] = {
        {kWholeOnPicture, kWholeOffPicture, kWholeOnTag, kWholeOffTag},
        {kPageOnPicture, kPageOffPicture, kPageOnTag, kPageOffTag},
        {kHamOnPicture, kHamOffPicture, kHamOnTag, kHamOffTag},
    };
    for (const auto& control : controls) {
        createControl(layer, control.on, control.off, control.onTag, control.offTag, right);
        // Only the "on" button's width moves the edge, since both buttons of a pair share one
        // place. If it could not be made, the next pair takes that place.
        if (engine::Node* placed = layer->getChildByTag(control.onTag)) {
            right -= placed->getContentSize().width + kControlMargin;
        }
    }
    // Sets only the look of the buttons. The markers come from switchCameraControl, which
    // resetCameraMenu or a press on a control calls.
    switchCameraControlBtn(layer, kHamOnTag);
    MenuController::getInstance()->createHeaderMenu(layer, SCREEN_NAME_CAMERA);
}

void CageCameraMode::createControl(engine::Node* layer, const char* onPicture,
                                   const char* offPicture, int onTag, int offTag, float right) {
    // Both states lie on top of each other under their own tags; switchCameraControlBtn finds them
    // by tag and shows one of the two.
    const std::pair<const char*, int> buttons[] = {{onPicture, onTag}, {offPicture, offTag}};
    for (const auto& [picture, tag] : buttons) {
        const bool on = tag == onTag;
        engine::RefPtr<CustomMenu> button = CustomMenu::create(
            getFilePath(picture),
            [this, on](engine::Ref* sender) {
                on ? onCameraMenuOnBtn(sender) : onCameraMenuOffBtn(sender);
            },
            kClear);
        if (!button) {
            continue;
        }
        const engine::Size size = button->getRect().size;
        button->setPosition(right - size.width / 2.0f,
                            visibleSize_.height - kControlMargin - size.height / 2.0f);
        button->setIndexTag(tag);
        // The menu takes the picture's size so that the next pair can be placed beside it.
        button->getMenu()->setContentSize(size);
        layer->addChild(button->getMenu(), kControlZ, tag);
    }
}

void CageCameraMode::createCameraTargetTap(engine::Node* cageNode) {
    if (!cageNode) {
        return;
    }
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();
    engine::RefPtr<engine::LayerColor> markers = engine::LayerColor::create(
        kClear, cageNode->getContentSize().width, cageNode->getContentSize().height);
    // As a child of the cage the layer scrolls with it, and marker positions are in the cage's own
    // space, the same as the hamsters'.
    cageNode->addChild(markers, kTargetLayerZ, kTargetLayerTag);
    for (const auto& [positionId, mapping] : UserData::getInstance()->getObjectMappingData()) {
        if (!mapping || mapping->itemNo == 0) {
            continue;
        }
        for (int actionId : mapping->actions) {
            // The cage keeps a hamster's node under its action id. Ids of 0 or less, and actions
            // with no node in the cage, get no marker.
            engine::Node* hamster = actionId > 0 ? cageNode->getChildByTag(actionId) : nullptr;
            engine::RefPtr<engine::Sprite> marker =
                hamster ? engine::Sprite::create(getFilePath(kMarkerPicture)) : nullptr;
            if (!marker) {
                continue;
            }
            marker->setOpacity(kMarkerOpacity);
            marker->setPosition(markerPoint(hamster, marker.get()));
            engine::Node* markerNode = marker.get();
            // The counted reference keeps the hamster's node valid for as long as the marker
            // follows it. The marker itself is captured as a plain pointer, because the schedule
            // is its own and a counted one would keep it alive through itself.
            engine::RefPtr<engine::Node> followed(hamster);
            // The hamster may walk: the marker goes with it every frame.
            marker->schedule(
                [markerNode, followed](float) {
                    markerNode->setPosition(markerPoint(followed.get(), markerNode));
                },
                kMarkerFollowKey);
            // The action id as tag is what onCameraTarget looks the marker up by; the position id
            // sets the drawing order.
            markers->addChild(marker, positionId, actionId);
        }
    }
}

// Makes the frame of a page or whole-cage shot with its shutter. The shutter is a child of the
// frame, so hiding the frame hides it too, and it gets the frame's tag, by which capturePicture
// later tells the two kinds of shot apart.
void CageCameraMode::createCameraPageTap(engine::Node* layer, int tag) {
    engine::RefPtr<engine::Sprite> frame = engine::Sprite::create(getFilePath(kShotFramePicture));
    if (!frame) {
        return;
    }
    frame->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    frame->setPosition(engine::Vec2::ZERO);
    layer->addChild(frame, kFrameZ, tag);
    engine::RefPtr<CustomMenu> shutter = CustomMenu::create(
        getFilePath(kShutterPicture), [this](engine::Ref* sender) { onCameraTapAll(sender); });
    if (shutter) {
        shutter->setPosition(visibleSize_.width / 2.0f,
                             (visibleSize_.height - kShutterLowering) / 2.0f + kShutterRaise);
        shutter->setIndexTag(tag);
        frame->addChild(shutter->getMenu());
    }
}

// Both frames look alike; only the tag differs, and with it the size of the picture taken.
void CageCameraMode::createCameraAllTap(engine::Node* layer, int tag) {
    createCameraPageTap(layer, tag);
}

// Puts the crop frame over the hamster. The layer passed in has to be the button layer, because
// getTargetFrame searches there, and the markers must still be in the cage for the exact
// conversion of the point.
void CageCameraMode::createCameraTargetTapArea(engine::Node* layer, float x, float y,
                                               int hamsterId) {
    engine::RefPtr<engine::LayerColor> frameLayer = engine::LayerColor::create(
        kClear, layer->getContentSize().width, layer->getContentSize().height);
    layer->addChild(frameLayer, kTargetLayerZ, kTargetLayerTag);
    engine::RefPtr<engine::Sprite> frame = engine::Sprite::create(getFilePath(kTargetFramePicture));
    if (!frame) {
        return;
    }
    // (x, y) is a point of the markers layer: the screen point it shows at, in the frame
    // layer's space, follows the cage's scroll.
    engine::Vec2 point(x, y);
    if (engine::Node* markers = getMarkersLayer()) {
        point = frameLayer->convertToNodeSpace(markers->convertToWorldSpace(point));
    } else if (engine::Node* cageLayer = screen_->getCageLayer()) {
        // Without markers only the sideways scroll is taken off: x 900 with the cage layer at -640
        // shows at 260.
        point.x -= std::abs(cageLayer->getPositionX());
    }
    frame->setPosition(point);
    // The tag carries the hamster's id; onTap reads it back to know whose photo it is.
    frameLayer->addChild(frame, kTargetFrameZ, hamsterId);
    // Clamped only now, because clampToScreen finds the frame through its layer to learn its size.
    // Before addChild it would find none and return the point unchanged.
    frame->setPosition(clampToScreen(point));
    targetFrameShown_ = true;
}

engine::Vec2 CageCameraMode::clampToScreen(const engine::Vec2& point) const {
    const engine::Node* frame = getTargetFrame();
    if (!frame) {
        return point;
    }
    // The frame's inner area stays on screen.
    const float hx = (frame->getContentSize().width - kTargetFrameBorder) / 2.0f;
    const float hy = (frame->getContentSize().height - kTargetFrameBorder) / 2.0f;
    return engine::Vec2(std::min(std::max(point.x, hx), visibleSize_.width - hx),
                        std::min(std::max(point.y, hy), visibleSize_.height - hy));
}

// Serves both layers that share the tag: given the cage it removes the markers, given the button
// layer the crop frame.
void CageCameraMode::removeAllCameraTartgetTap(engine::Node* parent) {
    if (parent) {
        parent->removeChildByTag(kTargetLayerTag, true);
    }
}

engine::Node* CageCameraMode::getMarkersLayer() const {
    engine::Node* cageNode = cage();
    return cageNode ? cageNode->getChildByTag(kTargetLayerTag) : nullptr;
}

engine::Node* CageCameraMode::getTargetFrameLayer() const {
    engine::Node* layer = buttonLayer();
    return layer ? layer->getChildByTag(kTargetLayerTag) : nullptr;
}

// The first child is the frame, as createCameraTargetTapArea adds nothing else to the layer. Null
// when there is no layer or its picture could not be loaded.
engine::Node* CageCameraMode::getTargetFrame() const {
    engine::Node* frameLayer = getTargetFrameLayer();
    return frameLayer && !frameLayer->getChildren().empty()
               ? frameLayer->getChildren().front().get()
               : nullptr;
}

// --- Controls --------------------------------------------------------------------------------

void CageCameraMode::onCameraMenuOnBtn(engine::Ref* sender) {
    // The controls do nothing during the tutorial, so the tour cannot be led out of hamster mode
    // through them.
    if (!screen_->isTutorialFinished()) {
        return;
    }
    const int tag = senderTag(sender);
    switchCameraControlBtn(buttonLayer(), tag);
    switchCameraControl(buttonLayer(), tag);
}

// Either button of a pair chooses that pair's mode, since the tag checks accept both tags.
// Pressing the lit one starts its mode afresh.
void CageCameraMode::onCameraMenuOffBtn(engine::Ref* sender) { onCameraMenuOnBtn(sender); }

// Lights the pair the tag belongs to and dims the others. selectedControl_ is given the pair's
// "on" tag even when the "off" button was pressed, which is why onHamstersTouched can compare it
// with kHamOnTag alone. A tag of no pair dims all three and leaves selectedControl_ as it was.
void CageCameraMode::switchCameraControlBtn(engine::Node* layer, int tag) {
    if (!layer) {
        return;
    }
    const struct {
        int on;
        int off;
        bool chosen;
    } pairs[] = {
        {kHamOnTag, kHamOffTag, isHamControl(tag)},
        {kPageOnTag, kPageOffTag, isPageControl(tag)},
        {kWholeOnTag, kWholeOffTag, isWholeControl(tag)},
    };
    for (const auto& pair : pairs) {
        if (engine::Node* on = layer->getChildByTag(pair.on)) {
            on->setVisible(pair.chosen);
        }
        if (engine::Node* off = layer->getChildByTag(pair.off)) {
            off->setVisible(!pair.chosen);
        }
        if (pair.chosen) {
            selectedControl_ = pair.on;
        }
    }
}

// Puts a mode into effect, after switchCameraControlBtn has set the buttons. An unknown tag
// returns before anything changes; a known one is tracked, also when the call comes from
// resetCameraMenu.
void CageCameraMode::switchCameraControl(engine::Node* layer, int tag) {
    if (!layer) {
        return;
    }
    if (isPageControl(tag)) {
        TrackingController::sendEventTracking(EVENT_CAMERA_MODE_CAGE_PART);
    } else if (isWholeControl(tag)) {
        TrackingController::sendEventTracking(EVENT_CAMERA_MODE_CAGE_ALL);
    } else if (isHamControl(tag)) {
        TrackingController::sendEventTracking(EVENT_CAMERA_MODE_HAM);
    } else {
        return;
    }
    showShotFrame(layer, kPageFrameTag, isPageControl(tag));
    showShotFrame(layer, kWholeFrameTag, isWholeControl(tag));
    targetFrameShown_ = false;
    noHamsterMode_ = !isHamControl(tag);
    // The crop frame and the markers both go, whichever mode follows. Clearing them first also
    // keeps a second press on the hamster control from stacking a second markers layer on the
    // first.
    removeAllCameraTartgetTap(layer);
    removeAllCameraTartgetTap(cage());
    if (isHamControl(tag)) {
        createCameraTargetTap(cage());
    }
}

// A frame is built the first time it is shown and afterwards only hidden and shown again, so
// changing modes does not pile up frames. Hiding one that was never built does nothing.
void CageCameraMode::showShotFrame(engine::Node* layer, int tag, bool show) {
    engine::Node* frame = layer->getChildByTag(tag);
    if (!frame && show) {
        tag == kPageFrameTag ? createCameraPageTap(layer, tag) : createCameraAllTap(layer, tag);
        return;
    }
    if (frame) {
        frame->setVisible(show);
    }
}

// Returns to hamster mode from any state: shot frames hidden, crop frame gone, markers built anew
// from the current visitors.
void CageCameraMode::resetCameraMenu() {
    switchCameraControlBtn(buttonLayer(), kHamOnTag);
    switchCameraControl(buttonLayer(), kHamOnTag);
}

// --- Choosing a hamster ----------------------------------------------------------------------

void CageCameraMode::onHamstersTouched(const std::vector<int>& actionIds) {
    // Hamsters can be chosen only in hamster mode and while no crop frame is up; otherwise touches
    // under the frame would choose again during a drag.
    if (actionIds.empty() || targetFrameShown_ || noHamsterMode_ || selectedControl_ != kHamOnTag) {
        return;
    }
    if (actionIds.size() == 1) {
        const ActionData* action = DataTable::getInstance()->getActionData(actionIds.front());
        // One action with one hamster leaves nothing to ask. Several actions, or one action shared
        // by several hamsters, go on to the selection popup below.
        if (action && action->hamsters.size() == 1) {
            // The end of this touch comes to the screen as a tap: it must not shoot.
            targetJustChosen_ = true;
            MainScene::setCameraTarget(action->hamsters.front());
            if (!screen_->isTutorialFinished()) {
                TutorialManager::getInstance()->runNextTutorial();
            }
            return;
        }
    }
    // The first callback makes the chosen hamster the target, the second leaves the camera for
    // that hamster's album.
    PopupManager::getInstance()->showCameraHamSelectPopup(
        actionIds, [](int hamsterId) { MainScene::setCameraTarget(hamsterId); },
        [](int hamsterId) {
            ScreenNavigator::getInstance()->goTo(SCREEN_NAME_ALBUM, ScreenArgs::hamster(hamsterId));
        });
}

// Turns a chosen hamster into a crop frame. The limit is checked first, so a full album gets a
// message and the markers stay for another choice. It needs the markers layer: without a marker
// for one of the hamster's actions it logs and shows no frame.
void CageCameraMode::onCameraTarget(int hamsterId) {
    if (photoCount(hamsterId) >= kPhotosPerHamster) {
        PopupManager::getInstance()->showPopup(
            POPUP_CAMERA_TARGET_CANT_SAVE,
            keepScreen(screen_, [](MainScene* screen, engine::Ref* sender) {
                screen->getCameraMode().onNoEffectBtn(sender);
            }));
        return;
    }
    engine::Node* markers = getMarkersLayer();
    engine::Node* marker = nullptr;
    for (const auto& [positionId, mapping] : UserData::getInstance()->getObjectMappingData()) {
        for (int actionId : mapping ? mapping->actions : std::vector<int>()) {
            const ActionData* action =
                actionId > 0 ? DataTable::getInstance()->getActionData(actionId) : nullptr;
            // An action can have several hamsters, so the search is by membership. The first
            // action with a marker wins; a match whose marker is missing lets the search go on.
            if (!marker && action && markers &&
                std::find(action->hamsters.begin(), action->hamsters.end(), hamsterId) !=
                    action->hamsters.end()) {
                marker = markers->getChildByTag(actionId);
            }
        }
    }
    if (!marker) {
        engine::log("CageCameraMode: hamster %d is not visiting; no frame", hamsterId);
        return;
    }
    const engine::Vec2 at = marker->getPosition();
    engine::Node* layer = buttonLayer();
    // The frame's place is worked out while the markers layer still tells where the cage is.
    createCameraTargetTapArea(layer, at.x, at.y, hamsterId);
    removeAllCameraTartgetTap(cage());
}

// --- The crop frame --------------------------------------------------------------------------

bool CageCameraMode::isCameraTargetAreaTouched(const engine::Vec2& point) const {
    const engine::Node* frame = getTargetFrame();
    return frame && worldBox(frame).containsPoint(point);
}

// Returns true when the drag was used to move the crop frame. False, for a drag begun elsewhere or
// with no frame up, leaves the movement to the caller.
bool CageCameraMode::onDrag(const engine::Vec2& point, const engine::Vec2& movement) {
    if (!targetFrameShown_ || !isCameraTargetAreaTouched(point)) {
        return false;
    }
    onMoveCameraTargetArea(movement.x, movement.y);
    return true;
}

void CageCameraMode::onMoveCameraTargetArea(float dx, float dy) {
    if (engine::Node* frame = getTargetFrame()) {
        // Clamped at every step, so a drag past the edge stops there and the area to be
        // photographed does not leave the screen.
        frame->setPosition(clampToScreen(frame->getPosition() + engine::Vec2(dx, dy)));
    }
}

// --- Shooting --------------------------------------------------------------------------------

void CageCameraMode::onTap(const engine::Vec2& point) {
    // Swallows the one tap that ends the touch which chose the hamster. The mark is cleared here,
    // so the next tap counts.
    if (targetJustChosen_) {
        targetJustChosen_ = false;
        return;
    }
    engine::Node* frame = getTargetFrame();
    // A photo already waiting blocks another, so quick taps cannot change the noted hamster,
    // centre and size before the shot.
    if (!targetFrameShown_ || !frame || photoPending_ || !isCameraTargetAreaTouched(point)) {
        return;
    }
    const int hamsterId = frame->getTag();
    // Checked again although onCameraTarget did so, as the count is read anew for each shot.
    if (photoCount(hamsterId) >= kPhotosPerHamster) {
        PopupManager::getInstance()->showPopup(
            POPUP_CAMERA_TARGET_CANT_SAVE,
            keepScreen(screen_, [](MainScene* screen, engine::Ref* sender) {
                screen->getCameraMode().onCameraSaveOver(sender);
            }));
        return;
    }
    // The values are copied because update() takes the shot later. The border is left out: a frame
    // of 300 by 300 with a border of 20 gives a photo of 280 by 280, the same area clampToScreen
    // holds on screen.
    const engine::Rect box = frame->getBoundingBox();
    photoPending_ = true;
    photoFrames_ = 0;
    photoHamsterId_ = hamsterId;
    photoCentre_ = frame->getParent()->convertToWorldSpace(frame->getPosition());
    photoSize_ =
        engine::Size(box.size.width - kTargetFrameBorder, box.size.height - kTargetFrameBorder);
}

void CageCameraMode::onCameraTapAll(engine::Ref* sender) {
    // The first press counts; further ones are ignored until update() has taken the picture and
    // set the tag back to 0.
    if (pendingShutter_ == 0) {
        pendingShutter_ = senderTag(sender);
        shutterFrames_ = 0;
    }
}

// Takes the noted pictures. Each request first shows the "shot now" popup and counts calls: with a
// wait of 3, three calls only count and the fourth shoots. The shutter and the crop frame have
// separate counters, so one does not shorten the other's wait.
void CageCameraMode::update() {
    PopupManager* popups = PopupManager::getInstance();
    if (pendingShutter_ != 0) {
        popups->showPopup(POPUP_CAMERA_SHOT_NOW);
        if (shutterFrames_ < kShotWaitFrames) {
            ++shutterFrames_;
        } else {
            const int tag = pendingShutter_;
            // Cleared before the capture, so the request is taken once and the shutter is free
            // again when the result popup appears.
            pendingShutter_ = 0;
            shutterFrames_ = 0;
            captureCamera(tag);
        }
    }
    if (photoPending_) {
        popups->showPopup(POPUP_CAMERA_SHOT_NOW);
        if (photoFrames_ < kShotWaitFrames) {
            ++photoFrames_;
        } else {
            photoPending_ = false;
            photoFrames_ = 0;
            captureCamera(kTargetLayerTag, photoHamsterId_, photoCentre_, photoSize_);
        }
    }
}

void CageCameraMode::captureCamera(int tag) {
    AudioManager::getInstance()->playSE(SE_CAMERA);
    capturePicture(tag);
}

void CageCameraMode::captureCamera(int, int hamsterId, const engine::Vec2& centre,
                                   const engine::Size& size) {
    AudioManager::getInstance()->playSE(SE_CAMERA);
    captureHamster(hamsterId, centre, size);
}

void CageCameraMode::capturePicture(int tag) {
    engine::Node* cageLayer = screen_->getCageLayer();
    if (!cageLayer) {
        return;
    }
    const std::string stamp = ScreenShot::timeStamp(engine::Clock::now());
    // Both kinds of picture end in finishPicture, which gets an empty path when nothing was
    // captured.
    const auto done = [this](engine::RenderTexture*, const std::string& path) {
        finishPicture(path);
    };
    if (tag == kPageFrameTag) {
        TrackingController::sendEventTracking(EVENT_CAMERA_SHOT_CAGE_PART);
        ScreenShot::captureScreen(cageLayer, visibleSize_,
                                  formatString(kPagePhotoFormat, stamp.c_str()), done);
        return;
    }
    // Only the two shutter tags mean a picture here; any other tag ends without moving the cage
    // layer.
    if (tag != kWholeFrameTag) {
        return;
    }
    TrackingController::sendEventTracking(EVENT_CAMERA_SHOT_CAGE_ALL);
    // Every page side by side: the cage layer is drawn from its origin, then put back.
    MainScene::camera_base_org_pos_x = cageLayer->getPositionX();
    MainScene::camera_base_org_pos_y = cageLayer->getPositionY();
    cageLayer->setPosition(engine::Vec2::ZERO);
    // The first page is not among the extension pages, hence the 1. Two extensions on a screen 640
    // wide give 3 pages and a picture 1920 wide.
    const int pages = UserData::getInstance()->getExtentionPages() + 1;
    ScreenShot::captureScreen(cageLayer,
                              engine::Size(visibleSize_.width * pages, visibleSize_.height),
                              formatString(kWholePhotoFormat, stamp.c_str()), done);
    // The layer goes back to its scroll right after the call, so this relies on captureScreen
    // having drawn it by the time it returns.
    cageLayer->setPosition(MainScene::camera_base_org_pos_x, MainScene::camera_base_org_pos_y);
}

// Copies the captured picture to the gallery and reports the outcome. An empty path skips both the
// copy and the removal and is reported as a failure, as is a copy that did not succeed. The file
// is removed in either case, after the copy has read it.
void CageCameraMode::finishPicture(const std::string& path) {
    const bool copied = !path.empty() && ScreenShot::saveScreenShot(path);
    PopupManager* popups = PopupManager::getInstance();
    popups->removePopup(POPUP_CAMERA_SHOT_NOW);
    if (!path.empty()) {
        // Only the gallery keeps page and whole-cage pictures.
        engine::FileUtils::getInstance()->removeFile(path);
    }
    if (copied) {
        popups->showPopup(POPUP_CAMERA_SHOT_SAVE_FINISH,
                          keepScreen(screen_, [](MainScene* screen, engine::Ref* sender) {
                              screen->getCameraMode().onSaveFinishBtn(sender);
                          }));
    } else {
        popups->showPopup(POPUP_CAMERA_SHOT_SAVE_FAIL_FINISH,
                          keepScreen(screen_, [](MainScene* screen, engine::Ref* sender) {
                              screen->getCameraMode().onNoEffectBtn(sender);
                          }));
    }
}

// Takes one hamster's photo. Unlike page pictures it is not put in the gallery here: the file
// stays, and the confirmation popup asks what to do with it.
void CageCameraMode::captureHamster(int hamsterId, const engine::Vec2& centre,
                                    const engine::Size& size) {
    engine::Node* cageLayer = screen_->getCageLayer();
    if (!cageLayer) {
        return;
    }
    if (screen_->isTutorialFinished()) {
        TrackingController::sendEventTracking(EVENT_CAMERA_SHOT_HAM);
    }
    engine::Node* frameLayer = getTargetFrameLayer();
    if (frameLayer) {
        // The crop frame stays hidden while the player is asked about the photo. A failed capture
        // shows it again for another try; otherwise the layer is handed to the confirmation popup.
        frameLayer->setVisible(false);
    }
    std::string saved;
    // The callback writes into a local variable that is read right after the call, so
    // captureScreen has to run it before returning. If it is made to finish later, the reference
    // would dangle and the photo would count as failed.
    ScreenShot::captureScreen(
        cageLayer, centre, size, hamsterPhotoName(hamsterId),
        [&saved](engine::RenderTexture*, const std::string& path) { saved = path; });
    PopupManager* popups = PopupManager::getInstance();
    popups->removePopup(POPUP_CAMERA_SHOT_NOW);
    if (saved.empty()) {
        // Nothing to keep: say so instead of asking.
        if (frameLayer) {
            frameLayer->setVisible(true);
        }
        popups->showPopup(POPUP_CAMERA_SHOT_SAVE_FAIL_FINISH,
                          keepScreen(screen_, [](MainScene* screen, engine::Ref* sender) {
                              screen->getCameraMode().onNoEffectBtn(sender);
                          }));
        return;
    }
    // Both callbacks run after this method has returned, so they hold the screen by a counted
    // reference instead of using this.
    engine::RefPtr<MainScene> screen(screen_);
    CameraSaveConfirmPopup::Kept kept;
    kept.shown = [screen] {
        // The tour goes on over the kept photo.
        if (!screen->isTutorialFinished()) {
            TutorialManager::getInstance()->runNextTutorial();
        }
    };
    // Closing the popup brings back hamster mode with fresh markers, ready for the next photo.
    kept.closed = [screen] { screen->resetCameraMenu(); };
    popups->showCameraSaveConfirmPopup(saved, frameLayer, std::move(kept));
}

std::string CageCameraMode::hamsterPhotoName(int hamsterId) const {
    const std::string stamp = ScreenShot::timeStamp(engine::Clock::now());
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    // The plain name is tried first. If it is taken, the numbered form is tried with 2, then 3,
    // and so on until a name is free in the writable folder. Only the bare name is returned,
    // without the folder.
    std::string name = formatString(kHamsterPhotoFormat, hamsterId, stamp.c_str());
    // Two photos in one second must not share a file: the second would replace a kept one.
    for (int n = 2; engine::FileUtils::getInstance()->isFileExist(writable + name); ++n) {
        name = formatString(kHamsterPhotoRetryFormat, hamsterId, stamp.c_str(), n);
    }
    return name;
}

// --- Popup buttons ---------------------------------------------------------------------------

void CageCameraMode::onNoEffectBtn(engine::Ref* sender) {
    PopupManager::getInstance()->onIgnore(sender);
}

// Answers the full-album message of a tap on the crop frame, so the frame has to go as well. The
// same message in onCameraTarget comes before any frame exists and uses onNoEffectBtn.
void CageCameraMode::onCameraSaveOver(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_CAMERA_TARGET_CANT_SAVE);
    resetCameraMenu();
}

void CageCameraMode::onSaveFinishBtn(engine::Ref* sender) {
    PopupManager::getInstance()->onIgnore(sender);
    // The review popup follows a page or whole-cage picture that reached the gallery; the failure
    // popup has a different handler and does not lead here.
    ReviewManager::getInstance()->showReviewPopup();
}
