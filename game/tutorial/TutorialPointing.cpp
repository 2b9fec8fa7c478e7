/*
 * Puts the walkthrough's hands, circles and slide pictures on the screen and raises the control a
 * step is about. Controls are found through fixed node tags or a name, taken out of their own
 * layer and placed on the running scene, where later steps look for them again. Between main steps
 * removePointers() deletes the markers by their shared tags and moves some of the raised controls
 * to a parked z order instead of giving them back. Lookups that find nothing give null, and the
 * functions then skip that part, so a step on an unexpected screen shows less instead of failing.
 */
#include "game/tutorial/TutorialPointing.h"

#include <vector>

#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Hide.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/NodeLookup.h"
#include "game/popup/ShopConstants.h"
#include "game/scene/common/CageConstants.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/ui/UiConstants.h"
#include "game/user/UserData.h"
#include "game/util/FilePath.h"

namespace {

using namespace TutorialConstants;

// The screen-change buttons are tagged by offset from one base: main 0, menu 1, camera 2.
constexpr int kMoveButtonMain = UiConstants::kMoveButtonTagBase;
constexpr int kMoveButtonMenu = UiConstants::kMoveButtonTagBase + 1;
constexpr int kMoveButtonCamera = UiConstants::kMoveButtonTagBase + 2;
// The lottery button of the shop's hamster tab, named by its layout.
constexpr const char* kHamGachaButtonName = "btn_gacha";
// The editor's controls stand on its button layer, 100 points up (above the banner).
constexpr float kEditorLayerY = 100.0f;

engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

// Accepts a null parent, so lookups can be nested: if one level is missing, the whole chain gives
// null.
engine::Node* child(engine::Node* parent, int tag) {
    return parent ? parent->getChildByTag(tag) : nullptr;
}

// Walks from the screen to its menu layer to its button layer. A control that was lifted is no
// longer found here; cageControl() covers that case.
engine::Node* cageButtonLayer() {
    return child(child(TutorialPointing::cageScreen(), CageConstants::kMenuLayerTag),
                 CageConstants::kButtonLayerTag);
}

// The editor uses the same two layer tags as the cage; only the screen they start from differs.
engine::Node* editorButtonLayer() {
    return child(child(TutorialPointing::editorScreen(), CageConstants::kMenuLayerTag),
                 CageConstants::kButtonLayerTag);
}

engine::Node* shopScreen() {
    return child(TutorialPointing::runningScene(), ShopConstants::kShopLayerTag);
}

// Takes `node` out of its parent and puts it on the running scene at z, where it was on screen.
engine::Node* lift(engine::Node* node, int z, int tag) {
    engine::Scene* scene = TutorialPointing::runningScene();
    if (!node || !scene) {
        return nullptr;
    }
    // The control was lifted by an earlier step, so its position already belongs to the scene.
    // Only its level, and if needed its tag, is changed.
    if (node->getParent() == scene) {
        scene->reorderChild(node, z);
        if (tag != node->getTag()) {
            node->setTag(tag);
        }
        return node;
    }
    // Removal may drop the last reference to the node, so this one keeps it alive until the scene
    // has taken it.
    engine::RefPtr<engine::Node> held(node);
    engine::Node* parent = node->getParent();
    // Has to be worked out while the node still has its parent. A node at (50, 30) in a parent
    // standing at (0, 100) is at (50, 130) on screen.
    const engine::Vec2 world =
        parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    // Passing false keeps the node's running actions and schedules, so the control goes on working
    // after the move.
    node->removeFromParentAndCleanup(false);
    node->setPosition(scene->convertToNodeSpace(world));
    scene->addChild(held, z, tag);
    return node;
}

// Keeps the control's own tag, so cageControl() and reorderOnScene() can find it on the scene
// later.
engine::Node* lift(engine::Node* node, int z) {
    return node ? lift(node, z, node->getTag()) : nullptr;
}

// A transparent layer of the visible size on the running scene, 100 points up, holding `node`
// at its own position (the editor's button layer stands there too).
void liftIntoLayer(engine::Node* node, int layerTag) {
    engine::Scene* scene = TutorialPointing::runningScene();
    if (!node || !scene) {
        return;
    }
    const engine::Size visible = visibleSize();
    engine::RefPtr<engine::LayerColor> layer =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), visible.width, visible.height);
    layer->setPosition(0.0f, kEditorLayerY);
    // Holds the node between the two parents, as in lift(). No position is converted, because the
    // new layer has the same offset as the old one.
    engine::RefPtr<engine::Node> held(node);
    node->removeFromParentAndCleanup(false);
    // Level and tag go along unchanged, so returnToEditor() can put the control back just as it
    // was.
    layer->addChild(held, node->getLocalZOrder(), node->getTag());
    scene->addChild(layer, kLiftedZ, layerTag);
}

// The control of a layer made by liftIntoLayer back on the editor's button layer, and the
// layer gone.
void returnToEditor(int layerTag) {
    engine::Scene* scene = TutorialPointing::runningScene();
    engine::Node* layer = child(scene, layerTag);
    engine::Node* home = editorButtonLayer();
    // Nothing was lifted under this tag, or it has been returned already.
    if (!layer) {
        return;
    }
    if (home) {
        // Loops over a copy, because moving a control changes the layer's child list. The counted
        // references in the copy also keep each control alive between its two parents.
        for (const engine::RefPtr<engine::Node>& control :
             std::vector<engine::RefPtr<engine::Node>>(layer->getChildren().begin(),
                                                       layer->getChildren().end())) {
            control->removeFromParentAndCleanup(false);
            home->addChild(control, control->getLocalZOrder(), control->getTag());
        }
    }
    // If the editor is not on the running scene, the controls were not moved and go away together
    // with the layer.
    layer->removeFromParentAndCleanup(true);
}

// Only direct children of the scene are reached, so a control that was never lifted is left alone.
void reorderOnScene(int tag, int z) {
    engine::Scene* scene = TutorialPointing::runningScene();
    if (engine::Node* node = child(scene, tag)) {
        scene->reorderChild(node, z);
    }
}

void removeAllByTag(engine::Node* parent, int tag) {
    if (!parent) {
        return;
    }
    // Looks again after each removal, since several pointers can share a tag; a parent without a
    // match is left unchanged.
    while (engine::Node* found = parent->getChildByTag(tag)) {
        found->removeFromParentAndCleanup(true);
    }
}

// The result is null if the image cannot be loaded, so callers test it before use.
engine::RefPtr<engine::Sprite> picture(const char* file) {
    return engine::Sprite::create(getFilePath(file));
}

// The second move undoes the first, so the node ends each round where it began. One full round
// takes twice `seconds`.
engine::RefPtr<engine::RepeatForever> bob(float distance, float seconds) {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(seconds, engine::Vec2(0.0f, distance)),
                                 engine::MoveBy::create(seconds, engine::Vec2(0.0f, -distance))));
}

// A blinking circle: fades out, then is back at once.
engine::Sprite* addCircle(const char* file, engine::Node* parent, const engine::Vec2& position,
                          int z, int tag) {
    // Nothing is added, and null returned, if the picture or the parent is missing. The returned
    // pointer is not counted; the parent owns the circle.
    engine::RefPtr<engine::Sprite> circle = picture(file);
    if (!circle || !parent) {
        return nullptr;
    }
    circle->setPosition(position);
    // The fade-in takes no time, which is what makes the circle jump back instead of fading in.
    circle->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(kCircleFadeSeconds), engine::FadeIn::create(0.0))));
    parent->addChild(circle, z, tag);
    return circle.get();
}

// A hand that slides up by 200 points and jumps back, again and again.
void addSlidingHand(const engine::Vec2& position) {
    engine::RefPtr<engine::Sprite> hand = picture(kHand3);
    engine::Scene* scene = TutorialPointing::runningScene();
    if (!hand || !scene) {
        return;
    }
    hand->setPosition(position);
    // One round is pause, slide, pause, jump. The jump is a move of zero duration by the same
    // distance downwards, so the hand does not creep up the screen.
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kSlidePauseSeconds),
        engine::MoveBy::create(kSlideSeconds, engine::Vec2(0.0f, kSlideDistance)),
        engine::DelayTime::create(kSlidePauseSeconds),
        engine::MoveBy::create(0.0, engine::Vec2(0.0f, -kSlideDistance)))));
    scene->addChild(hand, kPointerZ, kPointerTag);
}

void addSlidePicture(const engine::Vec2& position) {
    engine::RefPtr<engine::Sprite> slide = picture(kSlide);
    engine::Scene* scene = TutorialPointing::runningScene();
    if (!slide || !scene) {
        return;
    }
    slide->setPosition(position);
    // Has a tag of its own, apart from the hand that goes with it, so clean-up has to remove both
    // tags.
    scene->addChild(slide, kPointerZ, kSlideTag);
}

void coverBanner() {
    engine::Scene* scene = TutorialPointing::runningScene();
    // Added once per scene. Clean-up between steps leaves it in place, so a later step that asks
    // for it finds it here.
    if (!scene || scene->getChildByTag(kBannerCoverTag)) {
        return;
    }
    engine::RefPtr<engine::Sprite> banner = picture(kBanner);
    if (!banner) {
        return;
    }
    const engine::Size size = banner->getContentSize();
    // Half the size on both axes: a banner of 640 by 100 is placed at (320, 50).
    banner->setPosition(size.width / 2.0f, size.height / 2.0f);
    scene->addChild(banner, kBannerCoverZ, kBannerCoverTag);
}

// The hamster sprites visiting the cage: children of the cage picture tagged with their actions.
std::vector<engine::Node*> visitingHamsters() {
    // The pointers are not counted, so the list is meant for immediate use, while the sprites are
    // still in the cage.
    std::vector<engine::Node*> hamsters;
    engine::Node* cage = TutorialPointing::cagePicture();
    if (!cage) {
        return hamsters;
    }
    for (const auto& [positionId, mapping] : UserData::getInstance()->getObjectMappingData()) {
        if (!mapping) {
            continue;
        }
        for (int actionId : mapping->actions) {
            // Action 0 is an empty place, and an action without a sprite in the cage is left out.
            if (engine::Node* hamster = actionId != 0 ? cage->getChildByTag(actionId) : nullptr) {
                hamsters.push_back(hamster);
            }
        }
    }
    return hamsters;
}

engine::Node* cameraTarget(int hamsterId) {
    // The container may sit at any depth under the screen and is searched for, but the target
    // itself must be its direct child, tagged with the hamster's id.
    engine::Node* container = engine::ui::NodeLookup::seekNodeByTag(TutorialPointing::cageScreen(),
                                                                    CageConstants::kCameraTargetLayerTag);
    return child(container, hamsterId);
}

// A control of the cage's button layer, or the one already lifted onto the running scene.
engine::Node* cageControl(int tag) {
    // The scene is tried first, because a control lifted by an earlier step is no longer under the
    // button layer.
    engine::Node* lifted = child(TutorialPointing::runningScene(), tag);
    return lifted ? lifted : engine::ui::NodeLookup::seekNodeByTag(cageButtonLayer(), tag);
}

void liftCameraControl(int tag, const char* circle) {
    engine::Node* control = lift(cageControl(tag), kLiftedZ);
    if (control) {
        // The position is read after the lift, when it is in scene coordinates, and the circle is
        // added to the scene as well, so the two line up.
        addCircle(circle, TutorialPointing::runningScene(), control->getPosition(), kCircleZ,
                  kCircleTag);
    }
}

engine::Vec2 turnedHandPosition() {
    // Measured from the upper left corner with the size of the unturned picture. On a view 960
    // high, a hand of 100 by 120 goes to (200, 780): 50 + 150 across and 960 - 60 - 120 up.
    const engine::Size hand = TutorialPointing::handSize(kHand1);
    return engine::Vec2(hand.width / 2.0f + 150.0f,
                        visibleSize().height - hand.height / 2.0f - 120.0f);
}

}  // namespace

// --- Nodes -----------------------------------------------------------------------------------

engine::Scene* TutorialPointing::runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

engine::Node* TutorialPointing::cageScreen() {
    // Null while another screen is running, which is how createMainPointing() and others come to
    // skip or switch their lookups.
    return child(runningScene(), CageConstants::kScreenTag);
}

engine::Node* TutorialPointing::cagePicture() {
    return child(child(cageScreen(), CageConstants::kCageLayerTag), CageConstants::kCageTag);
}

engine::Node* TutorialPointing::editorScreen() {
    return child(runningScene(), UiConstants::kLayoutSceneLayerTag);
}

engine::Size TutorialPointing::handSize(const char* file) {
    // Reads the size from the cached texture, so positions can be worked out before a sprite
    // exists. A missing image counts as 0 by 0.
    engine::RefPtr<engine::Texture2D> texture =
        engine::TextureCache::getInstance()->addImage(getFilePath(file));
    return texture ? texture->getContentSize() : engine::Size();
}

engine::Sprite* TutorialPointing::addHand(const char* file, const engine::Vec2& position,
                                          engine::Node* parent, float rotation) {
    // Without a parent the hand goes on the scene. With one, `position` is in the parent's
    // coordinates and the hand moves along with it, but removeScenePointers() does not reach it
    // there.
    engine::Node* target = parent ? parent : runningScene();
    engine::RefPtr<engine::Sprite> hand = picture(file);
    if (!hand || !target) {
        return nullptr;
    }
    hand->setPosition(position);
    hand->setRotation(rotation);
    hand->runAction(bob(kHandBob, kHandBobSeconds));
    target->addChild(hand, kPointerZ, kPointerTag);
    return hand.get();
}

// --- Layout editor ---------------------------------------------------------------------------

void TutorialPointing::createLayoutPointing() {
    // The lift does nothing if the button is not found, and the hand is shown all the same.
    lift(child(cageButtonLayer(), CageConstants::kLayoutButtonTag), kLiftedZ);
    const engine::Size hand = handSize(kHand1);
    // On a view 640 wide, a hand of 100 by 120 goes to (570, 140): 640 - 50 - 20 across and 60 +
    // 80 up.
    addHand(kHand1, engine::Vec2(visibleSize().width - hand.width / 2.0f - 20.0f,
                                 hand.height / 2.0f + 80.0f));
}

void TutorialPointing::createFoodTabPointing() {
    // The tab menu leaves the editor on the first lift, so an existing layer means there is
    // nothing more to fetch.
    if (!child(runningScene(), kEditorTabLayerTag)) {
        liftIntoLayer(child(editorButtonLayer(), UiConstants::kLayoutUnderMenuTag), kEditorTabLayerTag);
    }
    coverBanner();
    const engine::Size hand = handSize(kHand1);
    addHand(kHand1, engine::Vec2(hand.width / 2.0f + 40.0f, hand.height / 2.0f + 190.0f));
}

void TutorialPointing::createFoodPointing() {
    const engine::Size hand = handSize(kHand1);
    // Same column as the tab hand and 190 points higher: with a hand of 100 by 120 it is at (90,
    // 440) instead of (90, 250).
    addHand(kHand1, engine::Vec2(hand.width / 2.0f + 40.0f, hand.height / 2.0f + 380.0f));
}

void TutorialPointing::createSelectPointing() {
    // The tabs are done with for now. Their layer stays on the scene, so createObjectTabPointing()
    // can raise it again.
    reorderOnScene(kEditorTabLayerTag, kParkedZ);
    engine::Node* panel = child(editorButtonLayer(), UiConstants::kLayoutSelectPanelTag);
    if (!panel) {
        return;
    }
    const engine::Vec2 at = panel->getPosition();
    liftIntoLayer(panel, kEditorPlaceLayerTag);
    // Loaded only for its height, which the circle's position depends on; addCircle() loads its
    // own sprite.
    engine::RefPtr<engine::Sprite> probe = picture(kRedCircle3);
    const float height = probe ? probe->getContentSize().height : 0.0f;
    // The panel's position is relative to its layer, the circle's to the scene. With the panel at
    // (320, 200) and a circle 160 high, the circle goes to (320, 300). It carries the pointer tag,
    // so it is removed along with the hands.
    addCircle(kRedCircle3, runningScene(), engine::Vec2(at.x, at.y + height / 2.0f + 20.0f),
              kPointerZ, kPointerTag);
}

// The picked-item panel goes home to the editor rather than behind the overlays: the editor
// keeps drawing the pick into it, and a panel left above would show the old pick over the new.
void TutorialPointing::createSlidePointing() {
    // After this the layer is gone and the panel is a child of the editor's button layer again.
    returnToEditor(kEditorPlaceLayerTag);
    const engine::Size visible = visibleSize();
    const engine::Size hand = handSize(kHand3);
    // On a 640 by 960 view with a hand of 100 by 120, the picture is at (320, 780) and the hand
    // starts at (370, 640).
    addSlidePicture(engine::Vec2(visible.width / 2.0f, visible.height / 2.0f + 300.0f));
    addSlidingHand(engine::Vec2(visible.width / 2.0f + hand.width / 2.0f,
                                visible.height / 2.0f + hand.height / 2.0f + 100.0f));
}

void TutorialPointing::createObjectTabPointing() {
    // Relies on createFoodTabPointing() having made this layer on the same scene. Without it
    // nothing is raised, and only the banner and the hand appear.
    reorderOnScene(kEditorTabLayerTag, kLiftedZ);
    coverBanner();
    const engine::Size hand = handSize(kHand1);
    addHand(kHand1, engine::Vec2(hand.width / 2.0f + 200.0f, hand.height / 2.0f + 500.0f));
}

// Both item steps point at the same spot, so a change to the food hand moves this one too.
void TutorialPointing::createObjectPointing() { createFoodPointing(); }

// Parks the tab layer once the placing steps are over; the tabs are not given back to the editor.
void TutorialPointing::resetTableZoder() { reorderOnScene(kEditorTabLayerTag, kParkedZ); }

void TutorialPointing::createMainPointing() {
    // In the editor the button is a direct child of the screen, in the cage it is on the button
    // layer. The script uses this step from both sides, so the running screen decides.
    engine::Node* button = editorScreen() ? child(editorScreen(), kMoveButtonMain)
                                          : child(cageButtonLayer(), kMoveButtonMain);
    lift(button, kLiftedZ);
    addHand(kHand1, turnedHandPosition(), nullptr, kTurnedHandDegrees);
}

// --- Camera ----------------------------------------------------------------------------------

void TutorialPointing::createCameraPointing() {
    // Goes through cageControl(), so it also works if the button is already on the scene.
    lift(cageControl(kMoveButtonCamera), kLiftedZ);
    addHand(kHand1, turnedHandPosition(), nullptr, kTurnedHandDegrees);
}

void TutorialPointing::createCameraScreenCircle() {
    // The control keeps its tag when lifted; removePointers() parks it by that tag when the next
    // step starts.
    liftCameraControl(CageConstants::kCameraPageOffTag, kRedCircle4);
}

void TutorialPointing::createCameraAllScreenCircle() {
    liftCameraControl(CageConstants::kCameraWholeOffTag, kRedCircle5);
}

void TutorialPointing::createCameraTargetCircle() {
    liftCameraControl(CageConstants::kCameraHamOnTag, kRedCircle4);
}

void TutorialPointing::createCameraTargetTapPointing() {
    const engine::Size hand = handSize(kHand1);
    // Each hand is a child of its hamster, so it follows when the hamster moves. removePointers()
    // has to visit the hamsters to take the hands off again.
    for (engine::Node* hamster : visitingHamsters()) {
        const engine::Size size = hamster->getContentSize();
        addHand(kHand1,
                engine::Vec2(size.width / 2.0f + 10.0f,
                             size.height / 2.0f + hand.height / 2.0f + 50.0f),
                hamster);
    }
}

void TutorialPointing::createCameraShootingTapPointing(int tutorialHamId) {
    engine::Node* target = cameraTarget(tutorialHamId);
    // No target is present for this hamster, so no hand is shown.
    if (!target) {
        return;
    }
    const engine::Size hand = handSize(kHand1);
    const engine::Size size = target->getContentSize();
    addHand(
        kHand1,
        engine::Vec2(size.width / 2.0f + 10.0f, size.height / 2.0f + hand.height / 2.0f + 100.0f),
        target);
}

// --- Album, status panel, shop, menu ---------------------------------------------------------

void TutorialPointing::createAlbumPointing() {
    // Uses the lower of the two lifted levels, unlike the layout and shop buttons.
    lift(child(cageButtonLayer(), CageConstants::kHamListButtonTag), kLiftedLowZ);
    const engine::Size hand = handSize(kHand1);
    addHand(kHand1, engine::Vec2(200.0f, hand.height / 2.0f + 80.0f));
}

void TutorialPointing::createAlbumSlidePointing() {
    const engine::Size visible = visibleSize();
    const engine::Size hand = handSize(kHand3);
    // On a 640 by 960 view with a hand of 100 by 120, the picture is at (420, 380) and the hand
    // starts at (270, 440).
    addSlidePicture(engine::Vec2(visible.width / 2.0f + 100.0f, visible.height / 2.0f - 100.0f));
    addSlidingHand(engine::Vec2(visible.width / 2.0f + hand.width / 2.0f - 100.0f,
                                visible.height / 2.0f + hand.height / 2.0f - 100.0f));
}

void TutorialPointing::createAlbumBtnPointing(engine::Node* button) {
    if (!button) {
        return;
    }
    // The button stays in its list and is only raised among its siblings, because a lifted button
    // would no longer move with the list.
    if (engine::Node* parent = button->getParent()) {
        parent->reorderChild(button, kAlbumButtonZ);
    }
    engine::RefPtr<engine::Sprite> circle = picture(kRedCircle6);
    if (!circle) {
        return;
    }
    const engine::Size size = button->getContentSize();
    circle->setPosition(size.width / 2.0f, size.height / 2.0f);
    // Hide and show switch at once, so this circle blinks hard instead of fading; one round takes
    // twice kBlinkSeconds.
    circle->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kBlinkSeconds), engine::Hide::create(),
        engine::DelayTime::create(kBlinkSeconds), engine::Show::create())));
    // As a child of the button, the circle moves with it and goes when the button is destroyed.
    button->addChild(circle, kPointerZ, kPointerTag);
}

engine::Node* TutorialPointing::getStatusPanel() {
    // A lifted panel has the tutorial's own tag, different from the one it has on the button
    // layer, so both places are tried, the scene first.
    engine::Node* lifted = child(runningScene(), kStatusPanelTag);
    return lifted ? lifted : child(cageButtonLayer(), UiConstants::kStatusPanelTag);
}

void TutorialPointing::createHamCountCircle() {
    // Lifting also changes the tag. From then on getStatusPanel() finds the panel on the scene,
    // until restoreStatusPanel() changes the tag back.
    engine::Node* panel = lift(getStatusPanel(), kLiftedZ, kStatusPanelTag);
    if (panel) {
        const engine::Vec2 at = panel->getPosition();
        addCircle(kRedCircle, runningScene(), engine::Vec2(at.x, at.y - 30.0f), kCircleZ,
                  kCircleTag);
    }
}

void TutorialPointing::createHamMaxCountCircle() {
    // Normally the panel is on the scene already, parked by the clean-up between the steps, so
    // this only raises it again.
    engine::Node* panel = lift(getStatusPanel(), kLiftedZ, kStatusPanelTag);
    if (panel) {
        const engine::Vec2 at = panel->getPosition();
        // 60 points to the right of the circle in createHamCountCircle(), at the same height.
        addCircle(kRedCircle2, runningScene(), engine::Vec2(at.x + 60.0f, at.y - 30.0f), kCircleZ,
                  kCircleTag);
    }
}

void TutorialPointing::resetHamCountCircle() {
    reorderOnScene(kStatusPanelTag, kParkedZ);
    // The camera circles share this tag, so they are removed here too.
    removeAllByTag(runningScene(), kCircleTag);
}

void TutorialPointing::restoreStatusPanel() {
    if (engine::Node* panel = child(runningScene(), kStatusPanelTag)) {
        // Only the tag changes; the panel stays on the scene. After this getStatusPanel() no
        // longer recognises it as lifted, so it belongs at the end of the script.
        panel->setTag(UiConstants::kStatusPanelTag);
    }
}

void TutorialPointing::createShopPointing() {
    lift(child(cageButtonLayer(), CageConstants::kShopButtonTag), kLiftedZ);
    const engine::Size hand = handSize(kHand1);
    // On a view 640 wide, a hand of 100 by 120 goes to (390, 160).
    addHand(kHand1, engine::Vec2(visibleSize().width / 2.0f + 70.0f, hand.height / 2.0f + 100.0f));
}

void TutorialPointing::createShopHamsterTabPointing() {
    const engine::Size visible = visibleSize();
    const engine::Size hand = handSize(kHand1);
    // Nothing is lifted for this step. On a 640 by 960 view, a hand 100 wide goes to (410, 870).
    addHand(kHand1,
            engine::Vec2(visible.width - hand.width / 2.0f - 180.0f, visible.height - 90.0f));
}

void TutorialPointing::createHamGachaPointing() {
    engine::Node* button =
        engine::ui::NodeLookup::seekNodeByName(shopScreen(), kHamGachaButtonName);
    const engine::Size visible = visibleSize();
    if (engine::Node* lifted = lift(button, kLiftedLowZ)) {
        // The height is set anew after the lift, counted from the top of the view: 960 - 630 =
        // 330. The x position is the one the lift worked out.
        lifted->setPositionY(visible.height - 630.0f);
    }
    const engine::Size hand = handSize(kHand1);
    engine::Sprite* pointer = addHand(
        kHand1, engine::Vec2(visible.width - hand.width / 2.0f - 20.0f, visible.height - 510.0f));
    if (pointer && pointer->getParent()) {
        // addHand() puts every hand at kPointerZ, so this one is moved afterwards to the level of
        // the lifted button.
        pointer->getParent()->reorderChild(pointer, kLiftedLowZ);
    }
}

void TutorialPointing::hideHamGachaButton() {
    // Looks on the scene and not in the shop, because createHamGachaPointing() has moved the
    // button there. It is hidden, not removed.
    if (engine::Node* button =
            runningScene() ? runningScene()->getChildByName(kHamGachaButtonName) : nullptr) {
        button->setVisible(false);
    }
}

void TutorialPointing::createMenuPointing() {
    engine::Node* button = lift(cageControl(kMoveButtonMenu), kLiftedZ);
    if (button) {
        // Tagged as a pointer, not as a circle, so removeScenePointers() alone is enough to take
        // it away.
        addCircle(kRedCircle4, runningScene(), button->getPosition(), kPointerZ, kPointerTag);
    }
}

// --- Clean-up --------------------------------------------------------------------------------

void TutorialPointing::removeScenePointers() {
    engine::Scene* scene = runningScene();
    // Reaches only direct children of the scene; hands attached to hamsters or camera targets are
    // left to removePointers().
    removeAllByTag(scene, kPointerTag);
    removeAllByTag(scene, kSlideTag);
}

void TutorialPointing::removePointers(int tutorialHamId) {
    removeScenePointers();
    // Also parks the status panel, so the count steps have to raise it again each time.
    resetHamCountCircle();
    // Controls that the circle steps may have lifted are parked, not returned. A tag that is not
    // on the scene is skipped.
    for (int tag :
         {kMoveButtonMenu, CageConstants::kCameraHamOnTag, CageConstants::kCameraPageOffTag, CageConstants::kCameraWholeOffTag}) {
        reorderOnScene(tag, kParkedZ);
    }
    // Takes off the hands from createCameraTargetTapPointing(). Hamsters are looked up again, so
    // only those still in the cage are visited.
    for (engine::Node* hamster : visitingHamsters()) {
        removeAllByTag(hamster, kPointerTag);
    }
    // Removes the hand from createCameraShootingTapPointing(). It needs the same id that placed
    // it; if the target is gone, the null parent is ignored.
    removeAllByTag(cameraTarget(tutorialHamId), kPointerTag);
}
