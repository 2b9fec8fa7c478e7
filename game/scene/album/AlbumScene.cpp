/*
 * Shows one hamster's photos two to a row, opens a photo when it is tapped and deletes the ticked
 * ones. The banner, header and background are made once in init(), while the list is built from
 * the user's data on entering and rebuilt from scratch after each deletion. Deletions therefore
 * change the user data first and refresh the view afterwards. The ticked paths and the tape angles
 * are kept in the layer, keyed by photo path, so they outlast the nodes that show them.
 */
#include "game/scene/album/AlbumScene.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/NodeLookup.h"
#include "game/data/DataTable.h"
#include "game/platform/AdManager.h"
#include "game/platform/TrackingController.h"
#include "game/popup/AlbumDetailPopup.h"
#include "game/popup/PopupManager.h"
#include "game/scene/album/AlbumConstants.h"
#include "game/scene/common/BackEventController.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/MenuController.h"
#include "game/ui/MoveTiledSprite.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/CSCacheManager.h"
#include "game/util/FilePath.h"
#include "game/util/Localization.h"
#include "game/util/StringUtil.h"
#include "game/util/TutorialState.h"

using engine::ui::NodeLookup;
using namespace AlbumConstants;

namespace {

const std::vector<std::string>& photosOf(int hamsterId) {
    // The function returns a reference, so the empty result has to outlive the call; a static list
    // serves every hamster without a record.
    static const std::vector<std::string> none;
    const HamsterCameraImgData* record =
        UserData::getInstance()->getHamsterCameraImgData(hamsterId);
    return record ? record->photos : none;
}

}  // namespace

// --- Making one ------------------------------------------------------------------------------

engine::RefPtr<engine::Scene> AlbumScene::createScene(int hamsterId) {
    engine::RefPtr<AlbumScene> layer = create();
    if (!layer) {
        return nullptr;
    }
    // The id is set only after create() has run init(), so init() must not depend on it. The first
    // code to need it is the list building in onEnter(), which comes later.
    layer->hamsterId_ = hamsterId;
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer, 0, kAlbumLayerTag);
    return scene;
}

engine::RefPtr<AlbumScene> AlbumScene::create() {
    engine::RefPtr<AlbumScene> layer(new AlbumScene());
    // On failure the RefPtr is the only owner, so the half-built layer is released on return.
    return layer->init() ? layer : nullptr;
}

bool AlbumScene::init() {
    if (!Layer::init()) {
        return false;
    }
    createBanner();
    MenuController::getInstance()->createHeaderMenuWithoutHamCount(this, SCREEN_NAME_ALBUM);
    createBackground();
    BackEventController::setBackEventLisner(this, TRANSITION_HAM_LIST);
    return true;
}

void AlbumScene::createBanner() {
    // A missing picture only leaves the banner out; the screen is still created.
    engine::RefPtr<engine::Sprite> banner = engine::Sprite::create(getFilePath(kBannerPicture));
    if (banner) {
        banner->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        banner->setPosition(engine::Vec2::ZERO);
        addChild(banner, kBannerZ, kBannerTag);
    }
}

void AlbumScene::createBackground() {
    if (engine::RefPtr<MoveTiledSprite> background = MoveTiledSprite::createWithSprite(
            getFilePath(kBackgroundPicture), kBackgroundSpeed, kBackgroundDirection)) {
        addChild(background);
    }
}

// --- The list --------------------------------------------------------------------------------

void AlbumScene::initView() {
    // Builds a whole new list tree and expects the previous one to be gone already, which
    // updateView() takes care of.
    engine::RefPtr<engine::Node> root = engine::ui::LayoutLoader::createNode(kSceneLayout);
    if (!root) {
        engine::log("AlbumScene: the layout \"%s\" cannot be read; no photos shown", kSceneLayout);
        return;
    }
    const float height = engine::Director::getInstance()->getVisibleSize().height;
    // updateView() and getListView() find the tree by this name, so it is set here whatever the
    // layout file calls its root.
    root->setName(kNodeRoot);
    root->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
    // With the top-left anchor the tree hangs from the top: at a visible height of 1136 its upper
    // edge is at 1136 - 145 = 991.
    root->setPosition(0.0f, height - kTopOffset);
    addChild(root);

    // Must follow addChild() and setPosition(), because the fitting measures the footer in world
    // coordinates, which depend on the parents.
    fitToScreen(root.get());
    showHamsterAndTitle(root.get());
    if (auto* remove = NodeLookup::seekByName<engine::ui::Button>(root.get(), kNodeDelete)) {
        remove->setPressedActionEnabled(true);
        remove->addClickEventListener([this](engine::Ref* sender) { onDeleteBtn(sender); });
    }
    if (auto* list = NodeLookup::seekByName<engine::ui::ListView>(root.get(), kNodeListView)) {
        fillList(list);
    }
}

void AlbumScene::updateView() {
    // The old tree goes first, otherwise two trees with the same name would lie on top of each
    // other and lookups could find the outdated one.
    removeChildByName(kNodeRoot, true);
    initView();
}

void AlbumScene::fitToScreen(engine::Node* root) {
    engine::Node* footer = NodeLookup::seekNodeByName(root, kNodeFooter);
    // Without a footer there is nothing to measure from, so the list and body keep the sizes of
    // the layout.
    if (!footer || !footer->getParent()) {
        return;
    }
    // The footer sits at the same height on every screen; the list takes what is left.
    const float d = kFooterY - footer->getParent()->convertToWorldSpace(footer->getPosition()).y;
    for (const char* name : {kNodeListView, kNodeBody}) {
        if (engine::Node* node = NodeLookup::seekNodeByName(root, name)) {
            const engine::Size size = node->getContentSize();
            node->setContentSize(engine::Size(size.width, size.height - d));
        }
    }
    footer->setPositionY(footer->getPositionY() + d);
}

void AlbumScene::showHamsterAndTitle(engine::Node* root) {
    const HamsterData* hamster = DataTable::getInstance()->getHamsterData(hamsterId_);
    if (auto* picture = NodeLookup::seekByName<engine::ui::ImageView>(root, kNodeHamster)) {
        // An id without table data leaves the layout's own picture in place.
        if (hamster) {
            picture->loadTexture(
                getFilePath(formatString(kHamsterPictureFormat, hamster->icon.c_str())));
        }
    }
    if (auto* title = NodeLookup::seekByName<engine::ui::ImageView>(root, kNodeTitle)) {
        title->loadTexture(getFilePath(kTitlePicture));
    }
}

void AlbumScene::fillList(engine::ui::ListView* list) {
    const float width = list->getContentSize().width;
    // A copy, so the loop does not depend on the stored record staying unchanged while cells are
    // made.
    const std::vector<std::string> photos = photosOf(hamsterId_);
    engine::RefPtr<engine::ui::Layout> row;
    for (size_t i = 0; i < photos.size(); ++i) {
        // Even indexes open a new row and odd ones fill its right half. Five photos make three
        // rows, the last with only a left cell; at a width of 600 the cells are centred on x 150
        // and 450.
        const bool first = i % 2 == 0;
        if (first) {
            row = engine::ui::Layout::create();
            row->setContentSize(engine::Size(width, kRowHeight));
            list->pushBackCustomItem(row);
        }
        addCell(row.get(), photos[i], width * (first ? 0.25f : 0.75f));
    }
    // Called once after all rows are in, so the layout is worked out for the complete list.
    list->refreshView();
}

// Makes one cell from the cached layout. When the layout or its root widget is not found, this
// photo is logged and left out, and its place in the row stays empty.
void AlbumScene::addCell(engine::ui::Widget* row, const std::string& path, float x) {
    engine::Node* cached = CSCacheManager::getInstance()->getCSView(kCellLayout);
    auto* model = cached ? NodeLookup::seekWidgetByName(cached, kNodeRoot) : nullptr;
    if (!model) {
        engine::log("AlbumScene: no cell layout \"%s\"; %s is not shown", kCellLayout,
                    path.c_str());
        return;
    }
    // The cached widget is only a pattern shared by all cells; each photo gets its own clone to
    // position and fill.
    engine::RefPtr<engine::ui::Widget> cell = model->clone();
    cell->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    cell->setPosition(x, kRowHeight / 2.0f);
    if (auto* check = NodeLookup::seekByName<engine::ui::CheckBox>(cell.get(), kNodeCheckBox)) {
        // The check box and the photo let touches through, so a drag that starts on them can still
        // scroll the list.
        check->setSwallowTouches(false);
        // Restores the tick from deleteList_, since a rebuilt list consists of new check boxes.
        check->setSelected(isDeleteChkSelected(path));
        // The path is captured by value because the strings passed in belong to a list that
        // fillList() drops on return.
        check->addEventListener([this, path](engine::Ref*, engine::ui::CheckBox::EventType type) {
            onCheckBoxEvent(path, type == engine::ui::CheckBox::EventType::SELECTED);
        });
    }
    if (engine::Node* tape = NodeLookup::seekNodeByName(cell.get(), kNodeTape)) {
        tape->setRotation(static_cast<float>(tapeAngleFor(path)));
    }
    if (auto* photo = NodeLookup::seekByName<engine::ui::ImageView>(cell.get(), kNodePhoto)) {
        photo->loadTexture(path);
        photo->setTouchEnabled(true);
        photo->setSwallowTouches(false);
        photo->addClickEventListener([this, path](engine::Ref* sender) {
            // A sender that is not a widget becomes null here, which isClick() rejects.
            onPhotoClicked(dynamic_cast<engine::ui::Widget*>(sender), path);
        });
    }
    row->addChild(cell);
}

// Draws an angle the first time a path is seen and returns the same one from then on, so photos do
// not change their tilt when the list is rebuilt.
int AlbumScene::tapeAngleFor(const std::string& path) {
    const auto found = tapeAngles_.find(path);
    if (found != tapeAngles_.end()) {
        return found->second;
    }
    // The draw covers 0 to 20 and is shifted by -10: a 0 gives -10 degrees, 13 gives 3 and 20
    // gives 10.
    const int angle = engine::Random::uniformInt(0, kTapeAngleRange - 1) + kTapeAngleLowest;
    tapeAngles_.emplace(path, angle);
    return angle;
}

int AlbumScene::getTapeAngle(const std::string& path) const {
    const auto found = tapeAngles_.find(path);
    // Unlike tapeAngleFor() this never draws an angle; a path that has none yet yields 0.
    return found != tapeAngles_.end() ? found->second : 0;
}

bool AlbumScene::isDeleteChkSelected(const std::string& path) const {
    return std::find(deleteList_.begin(), deleteList_.end(), path) != deleteList_.end();
}

engine::ui::ListView* AlbumScene::getListView() const {
    engine::Node* root = getChildByName(kNodeRoot);
    // Null until the list tree has been built, and also when its layout could not be read, so
    // callers have to check.
    return root ? NodeLookup::seekByName<engine::ui::ListView>(root, kNodeListView) : nullptr;
}

// --- Check boxes and deleting ----------------------------------------------------------------

void AlbumScene::onCheckBoxEvent(const std::string& path, bool selected) {
    if (selected) {
        deleteList_.push_back(path);
    } else {
        // Removes every entry equal to the path, so no leftover entry can keep the photo marked
        // after it is unticked.
        deleteList_.erase(std::remove(deleteList_.begin(), deleteList_.end(), path),
                          deleteList_.end());
    }
}

void AlbumScene::onDeleteBtn(engine::Ref*) {
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    PopupManager* popups = PopupManager::getInstance();
    // With nothing ticked the user gets a plain message instead of the yes/no question, so
    // onDeleteOk() is reached only with at least one path.
    if (deleteList_.empty()) {
        popups->showPopup(POPUP_MESSAGE,
                          PopupManager::memberCallback(this, &AlbumScene::onDeleteNoTarget),
                          nullptr, LocalizedString(kNothingCheckedMessage, ""));
        return;
    }
    popups->showPopup(POPUP_COMMON_YES_NO,
                      PopupManager::memberCallback(this, &AlbumScene::onDeleteOk),
                      PopupManager::memberCallback(this, &AlbumScene::onDeleteCancel),
                      LocalizedString(kDeleteCheckedMessage, ""));
}

void AlbumScene::onDeleteOk(engine::Ref*) {
    // Each answer handler closes the popup by the same type it was opened with in onDeleteBtn().
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES_NO);
    std::vector<std::string> paths = deleteList_;
    std::sort(paths.begin(), paths.end());
    // One write of the hamster's record for all of them.
    UserData::getInstance()->removeCameraImgs(hamsterId_, paths);
    // The ticks are dropped together with their photos; otherwise the next deletion would name
    // photos that are already gone. updateView() comes last because it reads the photos back from
    // the user data.
    deleteList_.clear();
    updateView();
}

void AlbumScene::onDeleteCancel(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES_NO);
}

void AlbumScene::onDeleteNoTarget(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_MESSAGE);
}

// --- Opening a photo -------------------------------------------------------------------------

bool AlbumScene::isClick(const engine::ui::Widget* photo) const {
    const engine::ui::ListView* list = getListView();
    // Without a list there is no area to test the release against, so nothing counts as a click.
    if (!photo || !list) {
        return false;
    }
    const engine::Vec2 began = photo->getTouchBeganPosition();
    const engine::Vec2 ended = photo->getTouchEndPosition();
    // Tells a tap from a scroll. A press at (100, 300) released at (118, 285) moved 18 and 15 and
    // counts; released at x 121 it moved 21 and does not. A release outside the list is refused
    // however small the movement.
    return list->hitTest(ended) && std::fabs(ended.x - began.x) <= kClickSlop &&
           std::fabs(ended.y - began.y) <= kClickSlop;
}

void AlbumScene::onPhotoClicked(engine::ui::Widget* photo, const std::string& path) {
    if (!isClick(photo)) {
        return;
    }
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    // The popup's callback holds this reference, so the layer stays alive for as long as the
    // callback does, even if the scene has let go of it.
    engine::RefPtr<AlbumScene> self(this);
    engine::RefPtr<AlbumDetailPopup> detail = AlbumDetailPopup::createWithParam(
        hamsterId_, path, getTapeAngle(path), [self](int hamsterId, const std::string& deleted) {
            self->onDetailDeleted(hamsterId, deleted);
        });
    if (detail) {
        detail->show();
    }
}

void AlbumScene::onDetailDeleted(int hamsterId, const std::string& path) {
    UserData::getInstance()->removeCameraImg(hamsterId, path);
    // The deleted photo may also have been ticked. Its entry is removed so a later deletion does
    // not include it, while the other ticks remain and reappear in the rebuilt list.
    deleteList_.erase(std::remove(deleteList_.begin(), deleteList_.end(), path), deleteList_.end());
    updateView();
}

// --- Lifecycle -------------------------------------------------------------------------------

bool AlbumScene::isTutorialFinished() const { return TutorialState::isFinished(); }

void AlbumScene::onEnter() {
    Layer::onEnter();
    TrackingController::sendScreenTracking(SCREEN_ALBUM, "");
    // Runs on every entry, not just the first, so the list always starts from the photos stored at
    // that moment.
    updateView();
}

void AlbumScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Ads appear only once the tutorial is finished; until then, arriving here moves the tutorial
    // on instead.
    if (isTutorialFinished()) {
        AdManager::getInstance()->showFooterBanner(true);
        AdManager::getInstance()->showAdHeaderBackBtnSide(true);
    } else {
        TutorialManager::getInstance()->runNextTutorial();
    }
    scheduleUpdate();
}

void AlbumScene::onExitTransitionDidStart() {
    // Counterpart of onEnterTransitionDidFinish(): the ads are hidden as soon as the way out
    // begins, so they do not stay over the next screen.
    if (isTutorialFinished()) {
        AdManager::getInstance()->showFooterBanner(false);
        AdManager::getInstance()->showAdHeaderBackBtnSide(false);
    }
    Layer::onExitTransitionDidStart();
}

void AlbumScene::update(float) {}
