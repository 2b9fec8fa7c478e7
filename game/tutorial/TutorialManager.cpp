/*
 * Drives two scripted walkthroughs from step tables: a request to advance sets a flag, and the
 * next update() raises the step counter, clears what the last step left on screen and carries out
 * the new row. A row can store a checkpoint, show an overlay and run a small function, in that
 * order. Overlays and timed waits hand control back by asking for the next advance, and stepping
 * past the last row ends the script. Both scripts share popupNo_ and the overlay tags derived from
 * it, so the old overlay must be removed before the next number is set.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "game/data/DataTable.h"
#include "game/platform/CommonBridge.h"
#include "game/platform/TrackingController.h"
#include "game/popup/FureaiPopup.h"
#include "game/popup/PopupManager.h"
#include "game/rules/TutorialPresent.h"
#include "game/scene/common/CageConstants.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialPointing.h"
#include "game/tutorial/TutorialPopup.h"
#include "game/tutorial/TutorialWaitScreen.h"
#include "game/ui/MenuController.h"
#include "game/ui/SceneChange.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/UiConstants.h"
#include "game/user/UserData.h"
#include "game/util/FilePath.h"

namespace {

using namespace TutorialConstants;

// Overlay numbers start at 0, so "none" has to be negative. popupNo_ starts with the same value in
// the class.
constexpr int kNoPopup = -1;
constexpr int kNoCheckpoint = -1;
// Sizes the step table and bounds the lookup, so it must equal the number of rows. Too many rows
// do not compile; a missing row would be zero-filled and end up with a null label and overlay 0.
constexpr int kLastMainStep = 59;
constexpr int kLastFureaiStep = 9;
constexpr const char* kStartLabel = "_START";
constexpr const char* kEndLabel = "_END";
constexpr const char* kFureaiMarkerFollowKey = "TutorialManager::followHamsters";

// Holds the one instance between calls, since no scene owns it as a child.
engine::RefPtr<TutorialManager> g_instance;

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

void logCall(const char* call) { engine::log("TutorialManager::%s", call); }

// Several nodes may carry the same tag, so the lookup repeats until it finds none. Each pass takes
// one match out of the parent, which is what ends the loop. A null parent is accepted, so callers
// can pass a lookup result straight in.
void removeAllByTag(engine::Node* parent, int tag) {
    if (!parent) {
        return;
    }
    while (engine::Node* found = parent->getChildByTag(tag)) {
        found->removeFromParentAndCleanup(true);
    }
}

}  // namespace

// One step of a script: its tracking label, the overlay it shows (or none), the checkpoint it
// stores (or none) and what it does besides, after the overlay.
struct TutorialManager::Step {
    const char* label;
    // The number handed to TutorialPopup::create; it also decides the overlay's tag on the scene.
    int popupNo;
    int checkpoint;
    // A plain function pointer, so the table's lambdas cannot capture anything and get the manager
    // as their argument. Null means the step does nothing more.
    void (*show)(TutorialManager& manager);
};

// The first call builds the instance. Every call also checks the update registration, because
// without a scheduled update the advance flags would be set and never acted on.
TutorialManager* TutorialManager::getInstance() {
    if (!g_instance) {
        g_instance = engine::RefPtr<TutorialManager>(new TutorialManager());
        g_instance->init();
        // Never on a scene: running by itself, so that its update fires.
        g_instance->onEnter();
    }
    g_instance->ensureRunning();
    return g_instance.get();
}

// The director may have been taken down and set up again (a restart); the update follows it.
void TutorialManager::ensureRunning() {
    engine::Director* director = engine::Director::getInstance();
    // Checked first so that an update that is already registered is not scheduled a second time.
    if (!director->getScheduler()->isUpdateScheduled(this)) {
        scheduleUpdate();
    }
}

// Only the counters, the overlay number and the flags are cleared. The registered state writer
// stays, and an overlay still on the scene is left there but no longer found by getNowPopup().
void TutorialManager::reset() {
    mainStep_ = 0;
    fureaiStep_ = 0;
    popupNo_ = kNoPopup;
    advanceMain_ = false;
    advanceFureai_ = false;
}

// --- Scripts ---------------------------------------------------------------------------------

const TutorialManager::Step* TutorialManager::mainStepAt(int step) {
    using M = TutorialManager;
    using P = TutorialPointing;
    // Rows are in playing order, and a row's position is its step number, so inserting one shifts
    // all later steps. A row such as "_8_3", with no overlay, checkpoint or function, still clears
    // the previous step's views and sends its label. TUTORIAL_STATE_BACK_TO_CAGE is stored by two
    // rows, so a checkpoint alone does not identify a step.
    static const Step steps[kLastMainStep] = {
        {"_1", 0, kNoCheckpoint, nullptr},
        {"_2", 1, kNoCheckpoint, nullptr},
        {"_3", 2, kNoCheckpoint, nullptr},
        {"_4", 3, kNoCheckpoint, nullptr},
        {"_5", 4, kNoCheckpoint, nullptr},
        {"_5_2", kPopupDark, kNoCheckpoint, [](M&) { P::createLayoutPointing(); }},
        {"_5_3", kPopupDark, TUTORIAL_STATE_LAYOUT_FOOD_TAB,
         [](M&) { P::createFoodTabPointing(); }},
        {"_5_4", kPopupDark, TUTORIAL_STATE_LAYOUT_FOOD_ITEM, [](M&) { P::createFoodPointing(); }},
        {"_6", 5, TUTORIAL_STATE_LAYOUT_FOOD_PLACE, [](M&) { P::createSelectPointing(); }},
        {"_7", 6, kNoCheckpoint, nullptr},
        {"_7_1", kNoPopup, kNoCheckpoint, [](M&) { P::createSlidePointing(); }},
        {"_8", 7, kNoCheckpoint, nullptr},
        {"_8_1", kPopupDark, TUTORIAL_STATE_LAYOUT_TOY_TAB,
         [](M&) { P::createObjectTabPointing(); }},
        {"_8_2", kPopupDark, TUTORIAL_STATE_LAYOUT_TOY_ITEM, [](M&) { P::createObjectPointing(); }},
        {"_8_3", kNoPopup, kNoCheckpoint, nullptr},
        {"_9", 8, kNoCheckpoint, [](M&) { P::resetTableZoder(); }},
        {"_9_1", kPopupDark, TUTORIAL_STATE_BACK_TO_CAGE, [](M&) { P::createMainPointing(); }},
        {"_9_2", 9, kNoCheckpoint, nullptr},
        {"_9_3", kNoPopup, kNoCheckpoint, [](M&) { TutorialWaitScreen::createWaitScreen(); }},
        {"_9_4", kPopupWait, kNoCheckpoint, [](M& m) { m.createWait(kHamsterArrivesWait); }},
        {"_10", 10, kNoCheckpoint, nullptr},
        {"_11", 11, kNoCheckpoint, nullptr},
        {"_CAMERA_0", kPopupDark, TUTORIAL_STATE_CAMERA_BUTTON,
         [](M&) { P::createCameraPointing(); }},
        {"_CAMERA_1", 12, kNoCheckpoint, nullptr},
        {"_CAMERA_2", 13, kNoCheckpoint, [](M&) { P::createCameraScreenCircle(); }},
        {"_CAMERA_3", 14, kNoCheckpoint, [](M&) { P::createCameraAllScreenCircle(); }},
        {"_CAMERA_4", 15, kNoCheckpoint, nullptr},
        {"_CAMERA_5", 16, kNoCheckpoint, nullptr},
        {"_CAMERA_6", 17, kNoCheckpoint, [](M&) { P::createCameraTargetCircle(); }},
        {"_CAMERA_7", 18, kNoCheckpoint, nullptr},
        {"_CAMERA_7_1", kNoPopup, TUTORIAL_STATE_CAMERA_HAMSTER,
         [](M&) { P::createCameraTargetTapPointing(); }},
        {"_CAMERA_8", 19, kNoCheckpoint, nullptr},
        {"_CAMERA_8_1", kNoPopup, kNoCheckpoint,
         [](M& m) { P::createCameraShootingTapPointing(m.getTutorialHamId()); }},
        {"_CAMERA_8_2", kNoPopup, kNoCheckpoint, [](M& m) { m.createCameraResultWait(); }},
        {"_CAMERA_9", 20, kNoCheckpoint, nullptr},
        {"_CAMERA_10", 21, kNoCheckpoint, nullptr},
        {"_CAMERA_10_1", kPopupDark, TUTORIAL_STATE_BACK_TO_CAGE,
         [](M&) { P::createMainPointing(); }},
        {"_CAMERA_10_2", kPopupDark, TUTORIAL_STATE_HAM_LIST_BUTTON,
         [](M&) { P::createAlbumPointing(); }},
        {"_CAMERA_10_3", kNoPopup, kNoCheckpoint, [](M&) { P::createAlbumSlidePointing(); }},
        {"_CAMERA_10_4", kPopupWait, kNoCheckpoint, [](M& m) { m.createWait(kAlbumWait); }},
        {"_CAMERA_11", 22, kNoCheckpoint, nullptr},
        {"_CAMERA_12", 23, kNoCheckpoint, nullptr},
        {"_CAMERA_12_1", kNoPopup, kNoCheckpoint, [](M& m) { m.changeToNewCage(); }},
        {"_12", 24, kNoCheckpoint, [](M&) { P::createHamCountCircle(); }},
        {"_GACHA_1", 25, kNoCheckpoint, [](M&) { P::createHamMaxCountCircle(); }},
        {"_GACHA_2", 26, kNoCheckpoint, nullptr},
        {"_GACHA_3", 27, kNoCheckpoint, nullptr},
        {"_GACHA_4", 28, kNoCheckpoint, nullptr},
        {"_GACHA_4_1", kPopupDark, TUTORIAL_STATE_SHOP_BUTTON, [](M&) { P::createShopPointing(); }},
        {"_GACHA_4_2", kNoPopup, kNoCheckpoint, [](M&) { P::createShopHamsterTabPointing(); }},
        {"_GACHA_4_3", kPopupDark, kNoCheckpoint, [](M&) { P::createHamGachaPointing(); }},
        {"_GACHA_4_4", kNoPopup, kNoCheckpoint, [](M&) { P::hideHamGachaButton(); }},
        {"_GACHA_5", 29, kNoCheckpoint, nullptr},
        {"_GACHA_5_1", kNoPopup, kNoCheckpoint, [](M& m) { m.changeToNewCage(); }},
        {"_14", 30, kNoCheckpoint, nullptr},
        {"_15", 31, kNoCheckpoint, nullptr},
        {"_16", 32, kNoCheckpoint, nullptr},
        {"_17", 33, kNoCheckpoint, [](M&) { CommonBridge::initFello(); }},
        {"_18", 34, kNoCheckpoint, [](M&) { P::createMenuPointing(); }},
    };
    // Steps count from 1 while the array counts from 0: step 1 gives steps[0], step 59 gives
    // steps[58], and 0 or 60 give null, which runTutorial() takes as the end.
    return step >= 1 && step <= kLastMainStep ? &steps[step - 1] : nullptr;
}

const TutorialManager::Step* TutorialManager::fureaiStepAt(int step) {
    using M = TutorialManager;
    // The overlay numbers carry on after the main script's 34. "_2" and "_2_1" both show overlay
    // 36, so the number does not tell these two steps apart. No row has a checkpoint, and
    // runFureaiTutorial() does not look at that field.
    static const Step steps[kLastFureaiStep] = {
        {"_1", 35, kNoCheckpoint, nullptr},
        {"_1_1", kNoPopup, kNoCheckpoint, [](M& m) { m.createStrokeHand(); }},
        {"_2", 36, kNoCheckpoint, nullptr},
        {"_2_1", 36, kNoCheckpoint, nullptr},
        {"_3", 37, kNoCheckpoint, nullptr},
        {"_4", 38, kNoCheckpoint, nullptr},
        {"_5", 39, kNoCheckpoint, nullptr},
        {"_6", 40, kNoCheckpoint, nullptr},
        {"_7", 41, kNoCheckpoint, nullptr},
    };
    // Same mapping as in mainStepAt(): 1 to 9 give a row, and anything else gives null and ends
    // the petting script.
    return step >= 1 && step <= kLastFureaiStep ? &steps[step - 1] : nullptr;
}

// --- Main script -----------------------------------------------------------------------------

void TutorialManager::startTutorial() {
    logCall("startTutorial()");
    // Step 0 has no row. nextTutorial() raises the counter before it looks up the step, so the
    // next frame runs step 1.
    mainStep_ = 0;
    TrackingController::sendScreenTracking(SCREEN_TUTORIAL_MAIN, kStartLabel);
    runNextTutorial();
}

void TutorialManager::runNextTutorial() {
    logCall("runNextTutorial()");
    // Only a request. The step change removes the current overlay, and this call can come from
    // that overlay's own callback, so the work waits for update(). Two requests before the next
    // update still advance by one step.
    advanceMain_ = true;
}

void TutorialManager::update(float) {
    // Comes before the advance, so it deals with the overlay of the step that is still showing.
    keepOverlayBehindPopups();
    if (advanceMain_) {
        // Cleared before the step runs, so that a request made during the step is kept for the
        // next frame instead of being wiped afterwards.
        advanceMain_ = false;
        nextTutorial();
    } else if (advanceFureai_) {
        // Reached only when no main advance was pending. If both flags were set, the petting one
        // stays set and is handled on a later frame.
        advanceFureai_ = false;
        nextFureaiTutorial();
    }
}

void TutorialManager::nextTutorial() {
    ++mainStep_;
    runTutorial();
}

void TutorialManager::runTutorial() {
    // Has to run first: it finds the old overlay through popupNo_, which showTutorialPopup()
    // overwrites below.
    onCleanUpViews();
    const Step* step = mainStepAt(mainStep_);
    TrackingController::sendScreenTracking(SCREEN_TUTORIAL_MAIN, step ? step->label : kEndLabel);
    engine::log("TutorialManager: main step %d %s", mainStep_, step ? step->label : kEndLabel);
    // Running off the table is the normal end: after step 59 the counter becomes 60, the lookup
    // gives null and the end label has been tracked.
    if (!step) {
        endTutorial();
        return;
    }
    // Stored before anything is shown, so the checkpoint is already in place when the player can
    // act on this step.
    if (step->checkpoint != kNoCheckpoint) {
        storeState(step->checkpoint);
    }
    if (step->popupNo != kNoPopup) {
        showTutorialPopup(step->popupNo);
    }
    // Runs after the overlay has been added, so a pointer function works on a scene that already
    // holds it.
    if (step->show) {
        step->show(*this);
    }
}

void TutorialManager::onCleanUpViews() {
    removePopup();
    // The hamster id is needed because one of the pointers may hang on that hamster's camera
    // target and not on the scene.
    TutorialPointing::removePointers(getTutorialHamId());
}

void TutorialManager::storeState(int state) {
    // A registered writer is called instead of the store, not in addition to it, so it has to see
    // to the storing itself.
    if (stateWriter_) {
        stateWriter_(state);
    } else {
        TutorialState::setState(state);
    }
}

void TutorialManager::createWait(float seconds) {
    engine::Scene* scene = runningScene();
    if (!scene) {
        return;
    }
    // The wait is an action of the scene, so it is tied to the scene that was running when the
    // step began. The callback asks for the instance again when it fires and holds no pointer to
    // the manager.
    scene->runAction(engine::Sequence::create(
        engine::DelayTime::create(seconds),
        engine::CallFunc::create([]() { TutorialManager::getInstance()->runNextTutorial(); })));
}

void TutorialManager::createCameraResultWait() {
    engine::Scene* scene = runningScene();
    if (!scene) {
        return;
    }
    scene->runAction(engine::Sequence::create(
        engine::DelayTime::create(kCameraResultWait), engine::CallFunc::create([]() {
            // The saved-photo popup is closed before the advance is requested, so it is gone by
            // the time the next step puts up its overlay.
            PopupManager::getInstance()->removePopup(POPUP_CAMERA_TARGET_SAVE_FINISH);
            TutorialManager::getInstance()->runNextTutorial();
        })));
}

int TutorialManager::getTutorialHamId() const {
    const ActionData* action = DataTable::getInstance()->getActionData(kTutorialActionId);
    // The result is 0 when the action is unknown or lists no hamsters. Callers use the id as a
    // node tag.
    return action && !action->hamsters.empty() ? action->hamsters.front() : 0;
}

void TutorialManager::changeToNewCage() {
    // Builds a fresh cage screen instead of going back to an old one, so controls that were lifted
    // onto the current scene are left behind with it.
    changeScene(ScreenNavigator::getInstance()->createScene(SCREEN_NAME_MAIN,
                                                            ScreenArgs::cage(engine::Vec2::ZERO)),
                kSceneChangeSeconds);
}

void TutorialManager::endTutorial() {
    // The present comes first because it refreshes the coin display on the scene that is still
    // running; the scene change follows.
    addTutorialPresentCoin();
    changeToNewCage();
}

// Paid once, together with the finished state; the lifted status panel gets its tag back so
// that the header finds it again.
void TutorialManager::addTutorialPresentCoin() {
    // When nothing was given, neither the status panel nor the coin display is touched.
    if (!TutorialPresent::give()) {
        return;
    }
    TutorialPointing::restoreStatusPanel();
    if (engine::Scene* scene = runningScene()) {
        MenuController::getInstance()->updateFreeCoins(scene);
    }
}

// --- Petting script --------------------------------------------------------------------------

void TutorialManager::runNextFureaiTutorial() {
    logCall("runNextFureaiTutorial()");
    // Works like runNextTutorial() but with a flag of its own, so the two scripts can have
    // requests pending side by side.
    advanceFureai_ = true;
}

void TutorialManager::nextFureaiTutorial() {
    ++fureaiStep_;
    runFureaiTutorial();
}

void TutorialManager::runFureaiTutorial() {
    // As in the main script, this must come before popupNo_ is replaced. It also takes away the
    // tap markers that createTutorialFureaiTap() laid over the cage.
    onCleanUpFureaiViews();
    const Step* step = fureaiStepAt(fureaiStep_);
    TrackingController::sendScreenTracking(SCREEN_TUTORIAL_FUREAI, step ? step->label : kEndLabel);
    engine::log("TutorialManager: petting step %d %s", fureaiStep_, step ? step->label : kEndLabel);
    if (!step) {
        endFureaiTutorial();
        return;
    }
    if (step->popupNo != kNoPopup) {
        showFureaiTutorialPopup(step->popupNo);
    }
    if (step->show) {
        step->show(*this);
    }
}

void TutorialManager::onCleanUpFureaiViews() {
    removePopup();
    engine::Scene* scene = runningScene();
    removeAllByTag(scene, kStrokeHandTag);
    removeAllByTag(TutorialPointing::cagePicture(), kFureaiCoverTag);
}

void TutorialManager::createStrokeHand() {
    engine::Scene* scene = runningScene();
    // The image may fail to load, so the hand is checked together with the scene before its size
    // is read.
    engine::RefPtr<engine::Sprite> hand = engine::Sprite::create(getFilePath(kHand2));
    if (!scene || !hand) {
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size size = hand->getContentSize();
    hand->setRotation(kTurnedHandDegrees);
    // On a 640 by 960 view, a hand of 100 by 120 starts at (320, 420): 320 - 50 + 50 across and
    // 480 - 60 up.
    hand->setPosition(visible.width / 2.0f - size.width / 2.0f + 50.0f,
                      visible.height / 2.0f - size.height / 2.0f);
    // The two moves cancel out, so the hand returns to its start after each stroke and does not
    // drift however long it repeats.
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kStrokeSeconds, engine::Vec2(50.0f, 100.0f)),
        engine::MoveBy::create(kStrokeSeconds, engine::Vec2(-50.0f, -100.0f)))));
    scene->addChild(hand, kStrokeHandZ, kStrokeHandTag);
}

// The open petting view pays the script's friendliness point and starts its petting time.
void TutorialManager::endFureaiTutorial() {
    // Set before the petting view is told, so the view already finds the script finished when
    // onFinishTutorial() runs.
    TutorialState::setFureaiFinished(true);
    // The cast gives null both when no petting view is open and when the popup is of another type;
    // the script then ends without notifying anyone.
    if (auto* petting =
            dynamic_cast<FureaiPopup*>(PopupManager::getInstance()->getPopup(POPUP_FUREAI))) {
        petting->onFinishTutorial();
    }
    removeAllByTag(TutorialPointing::cagePicture(), kPointerTag);
}

// Markers over the cage's hamsters, following them as they move.
void TutorialManager::createTutorialFureaiTap(engine::Node* screen) {
    logCall("createTutorialFureaiTap(screen)");
    engine::Node* cageLayer =
        screen ? screen->getChildByTag(CageConstants::kCageLayerTag) : nullptr;
    engine::Node* cage = cageLayer ? cageLayer->getChildByTag(CageConstants::kCageTag) : nullptr;
    if (!cage) {
        return;
    }
    // Calling this again replaces the earlier cover, so markers do not pile up.
    removeAllByTag(cage, kFureaiCoverTag);
    // The cover is as large as the cage and is not moved, so hamster positions in the cage can be
    // used on it unchanged.
    const engine::Size size = cage->getContentSize();
    engine::RefPtr<engine::LayerColor> cover =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), size.width, size.height);
    // Pairs each holder with its hamster. The counted references keep both alive for the follow
    // function, even if a hamster is taken out of the cage in the meantime.
    std::vector<std::pair<engine::RefPtr<engine::Node>, engine::RefPtr<engine::Node>>> followed;
    for (const auto& [positionId, mapping] : UserData::getInstance()->getObjectMappingData()) {
        if (!mapping) {
            continue;
        }
        for (int actionId : mapping->actions) {
            // Action 0 marks an empty place, and an action may have no sprite in the cage; neither
            // gets a marker.
            engine::Node* hamster = actionId != 0 ? cage->getChildByTag(actionId) : nullptr;
            engine::RefPtr<engine::Sprite> marker =
                hamster ? engine::Sprite::create(getFilePath(kFureaiTapMarker)) : nullptr;
            if (!marker) {
                continue;
            }
            // The holder follows the hamster; the marker bobs inside it.
            engine::RefPtr<engine::Node> holder = engine::Node::create();
            // The marker starts a quarter of its height above the holder: 20 points for a marker
            // 80 high.
            const float lift = marker->getContentSize().height / 4.0f;
            marker->setPosition(0.0f, lift);
            marker->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveBy::create(kMarkerBobSeconds, engine::Vec2(0.0f, -kMarkerBob)),
                engine::MoveBy::create(kMarkerBobSeconds, engine::Vec2(0.0f, kMarkerBob)))));
            holder->addChild(marker);
            cover->addChild(holder, positionId, actionId);
            followed.emplace_back(holder, engine::RefPtr<engine::Node>(hamster));
        }
    }
    // The list is captured by value, because the function outlives this call. It holds the holders
    // and hamsters but not the cover, so the cover is not kept alive by its own schedule.
    auto follow = [followed](float) {
        for (const auto& [holder, hamster] : followed) {
            // The holder stands half a height below the hamster's position: a hamster at y 300 and
            // 100 high puts it at 250.
            holder->setPosition(hamster->getPositionX(),
                                hamster->getPositionY() - hamster->getContentSize().height / 2.0f);
        }
    };
    // Called once by hand so that the markers are in place before the first scheduled call.
    follow(0.0f);
    cover->schedule(follow, kFureaiMarkerFollowKey);
    cage->addChild(cover, kFureaiCoverZ, kFureaiCoverTag);
}

// --- Overlays and pointers -------------------------------------------------------------------

void TutorialManager::showTutorialPopup(int popupNo) {
    // Set even if the overlay cannot be created; getNowPopup() then finds no child with that tag
    // and returns null.
    popupNo_ = popupNo;
    engine::Scene* scene = runningScene();
    engine::RefPtr<TutorialPopup> popup =
        TutorialPopup::create(popupNo, popupNo + kPopupTagBase,
                              []() { TutorialManager::getInstance()->runNextTutorial(); });
    if (scene && popup) {
        scene->addChild(popup, kPopupZ, popupNo + kPopupTagBase);
    }
}

void TutorialManager::showFureaiTutorialPopup(int popupNo) {
    // The number is shared with the main script, so only the overlay shown last can be found and
    // removed. What differs here is the callback, which advances the petting script, and the z
    // order.
    popupNo_ = popupNo;
    engine::Scene* scene = runningScene();
    engine::RefPtr<TutorialPopup> popup =
        TutorialPopup::create(popupNo, popupNo + kPopupTagBase,
                              []() { TutorialManager::getInstance()->runNextFureaiTutorial(); });
    if (scene && popup) {
        scene->addChild(popup, kFureaiPopupZ, popupNo + kPopupTagBase);
    }
}

TutorialPopup* TutorialManager::getNowPopup() const {
    engine::Scene* scene = runningScene();
    // Without this test, -1 plus the tag base would be looked up as if it were an overlay's tag.
    if (!scene || popupNo_ == kNoPopup) {
        return nullptr;
    }
    // Looked up afresh each time instead of keeping a pointer, so an overlay that left with its
    // scene simply comes back as null.
    return scene->getChildByTag<TutorialPopup*>(popupNo_ + kPopupTagBase);
}

bool TutorialManager::getNowTouchLocation(engine::Vec2& location) const {
    const TutorialPopup* popup = getNowPopup();
    // With no overlay the result is false and `location` is left as it was.
    return popup && popup->getLastTouchLocation(location);
}

void TutorialManager::removePopup() {
    // popupNo_ keeps its value after the removal, so getNowPopupNo() still reports the last
    // overlay number.
    if (TutorialPopup* popup = getNowPopup()) {
        popup->removeFromParentAndCleanup(true);
    }
}

void TutorialManager::removePointing() { TutorialPointing::removeScenePointers(); }

void TutorialManager::createAlbumBtnPointing(engine::Node* button) {
    TutorialPointing::createAlbumBtnPointing(button);
}

// A popup the pointed control opens (the lottery's question) must be answerable: while one is
// shown the dark overlay steps behind it, still covering the screen; it comes back after.
void TutorialManager::keepOverlayBehindPopups() {
    TutorialPopup* popup = getNowPopup();
    engine::Node* parent = popup ? popup->getParent() : nullptr;
    // Other overlays keep their z order, even while a popup is open.
    if (!parent || popup->getPopupNo() != kPopupDark) {
        return;
    }
    const bool popupShown = PopupManager::getInstance()->isShowingPopup();
    const int z = popupShown ? kParkedZ : kPopupZ;
    // This runs every frame, so the children are reordered only when the wanted level differs from
    // the current one.
    if (popup->getLocalZOrder() != z) {
        parent->reorderChild(popup, z);
    }
}
