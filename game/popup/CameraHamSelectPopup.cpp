/*
 * Lists the hamsters of the given actions and passes the chosen one to a callback. The ids are
 * gathered first, then the title and the table are created; the table comes back through
 * numberOfCellsInTableView and fillCell for its rows. A touched row goes through tableCellTouched
 * to onSelectRow. Both drawing and selecting ask hasRoomForPhoto, which decides between taking a
 * photo and opening the album.
 */
#include "game/popup/CameraHamSelectPopup.h"

#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "game/data/DataTable.h"
#include "game/platform/TrackingController.h"
#include "game/popup/PopupManager.h"
#include "game/user/HamNameMessage.h"
#include "game/user/UserData.h"
#include "game/util/FilePath.h"
#include "game/util/GameLabel.h"

namespace {

constexpr const char* kTitle = "Popup/title_camera_select.png";
constexpr const char* kRowPicture = "Popup/item_frame_base.png";
constexpr const char* kShootButton = "Popup/btn_shooting.png";
constexpr const char* kAlbumButton = "Popup/btn_album.png";
constexpr const char* kHamsterFolder = "Hamster/";
// Tells the player that the album is full and that photos must be sorted out before shooting
// again.
constexpr const char* kAlbumFullText = "アルバムが満杯だよ！\n写真を整理してから\n撮影してね！";

// A hamster with 49 photos can still be photographed; at 50 its album counts as full.
constexpr int kPhotosPerHamster = 50;
// The two "BelowTop" values are distances down from the frame's upper edge; the row positions
// after them are relative to the row picture, whose children those nodes become.
constexpr float kTitleBelowTop = 48.0f;
constexpr float kTableBelowTop = 84.0f;
const engine::Vec2 kHamsterAt(88.0f, 83.0f);
constexpr float kNameLeft = 186.0f;
constexpr float kNameY = 139.0f;
constexpr float kNameFontSize = 26.0f;
const engine::Vec2 kButtonAt(328.0f, 42.0f);
constexpr float kFullTextLeft = 183.0f;
constexpr float kFullTextTop = 114.0f;
constexpr float kFullTextFontSize = 16.0f;

bool hasRoomForPhoto(int hamsterId) {
    const HamsterCameraImgData* photos =
        UserData::getInstance()->getHamsterCameraImgData(hamsterId);
    // A hamster without a photo record counts as having an empty album.
    return !photos || photos->getCameraImgNum() < kPhotosPerHamster;
}

// The parent owns the new sprite and the returned pointer is borrowed. It is null when the picture
// cannot be loaded, in which case nothing is added.
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, const engine::Vec2& at,
                          int tag = -1) {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(getFilePath(file));
    if (!sprite) {
        return nullptr;
    }
    sprite->setPosition(at);
    parent->addChild(sprite, 0, tag);
    return sprite.get();
}

}  // namespace

engine::RefPtr<CameraHamSelectPopup> CameraHamSelectPopup::create(int popupNo, int bodyHeight,
                                                                  const std::vector<int>& actionIds,
                                                                  HamsterChosen onTarget,
                                                                  HamsterChosen onAlbum) {
    engine::RefPtr<CameraHamSelectPopup> popup(new CameraHamSelectPopup());
    return popup->initWithActions(popupNo, bodyHeight, actionIds, std::move(onTarget),
                                  std::move(onAlbum))
               ? popup
               : nullptr;
}

bool CameraHamSelectPopup::initWithActions(int popupNo, int bodyHeight,
                                           const std::vector<int>& actionIds,
                                           HamsterChosen onTarget, HamsterChosen onAlbum) {
    if (!initWithPopupNo(popupNo, bodyHeight)) {
        return false;
    }
    onTarget_ = std::move(onTarget);
    onAlbum_ = std::move(onAlbum);
    // Every hamster of every action, as often as it takes part.
    for (int actionId : actionIds) {
        if (const ActionData* action = DataTable::getInstance()->getActionData(actionId)) {
            // Duplicates are kept: actions with hamsters {3, 4} and {4} give the rows 3, 4, 4. An
            // action id missing from the data table adds no rows.
            hamsterIds_.insert(hamsterIds_.end(), action->hamsters.begin(), action->hamsters.end());
        }
    }
    // Comes last because the table created there takes its rows from hamsterIds_.
    createContent();
    return true;
}

void CameraHamSelectPopup::createContent() {
    engine::Node* body = getFrameBody();
    if (!body) {
        return;
    }
    const float bodyWidth = body->getContentSize().width;
    const float frameHeight = getFrameSize().height;
    // With a frame 700 high the title's centre lies at 652, and the table below gets 616 as its
    // upper limit.
    if (engine::Sprite* title =
            addSprite(body, kTitle, engine::Vec2(bodyWidth / 2.0f, frameHeight - kTitleBelowTop))) {
        // Keeps the title in front of siblings with order 0.
        title->setLocalZOrder(1);
        title->setTag(kTitleTag);
    }
    createTable(kRowPicture, frameHeight - kTableBelowTop);
}

ssize_t CameraHamSelectPopup::numberOfCellsInTableView(engine::ui::TableView*) {
    return static_cast<ssize_t>(hamsterIds_.size());
}

void CameraHamSelectPopup::fillCell(engine::ui::TableViewCell* cell, int index) const {
    if (index < 0 || index >= static_cast<int>(hamsterIds_.size())) {
        return;
    }
    const int hamsterId = hamsterIds_[static_cast<size_t>(index)];
    engine::RefPtr<engine::Sprite> row = engine::Sprite::create(getFilePath(kRowPicture));
    if (!row) {
        return;
    }
    // Centres the picture in the row height plus the gap, leaving half the gap free on either
    // side: a row 160 high with a gap of 10 is centred at 85 and spans 5 to 165.
    row->setPosition(getRowSize().width / 2.0f, (getRowSize().height + kRowGap) / 2.0f);
    cell->addChild(row);

    // A hamster missing from the data table loses just its icon; the name and the button are still
    // added.
    if (const HamsterData* hamster = DataTable::getInstance()->getHamsterData(hamsterId)) {
        addSprite(row.get(), kHamsterFolder + hamster->icon, kHamsterAt);
    }
    if (engine::RefPtr<engine::Label> name =
            createLocalizedLabel(hamsterName(hamsterId), kNameFontSize)) {
        name->setTextColor(engine::Color4B(0, 0, 0, 255));
        name->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
        name->setPosition(kNameLeft, kNameY);
        row->addChild(name);
    }
    if (hasRoomForPhoto(hamsterId)) {
        // The button is a plain picture without a listener of its own; the touch is handled for
        // the whole row in tableCellTouched.
        addSprite(row.get(), kShootButton, kButtonAt, kShootButtonTag);
        return;
    }
    if (engine::RefPtr<engine::Label> full =
            createLocalizedLabel(kAlbumFullText, kFullTextFontSize)) {
        full->setTextColor(engine::Color4B(255, 0, 0, 255));
        full->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
        full->setPosition(kFullTextLeft, kFullTextTop);
        row->addChild(full, 0, kFullTextTag);
    }
    addSprite(row.get(), kAlbumButton, kButtonAt, kAlbumButtonTag);
}

void CameraHamSelectPopup::tableCellTouched(engine::ui::TableView*,
                                            engine::ui::TableViewCell* cell) {
    // A cell with a negative index stands for no row and is ignored.
    if (cell && cell->getIdx() >= 0) {
        onSelectRow(static_cast<int>(cell->getIdx()));
    }
}

void CameraHamSelectPopup::onSelectRow(int index) {
    if (index < 0 || index >= static_cast<int>(hamsterIds_.size())) {
        return;
    }
    const int hamsterId = hamsterIds_[static_cast<size_t>(index)];
    // Asked again at the moment of the touch, so the current number of photos decides, not what
    // the row showed when it was drawn.
    if (hasRoomForPhoto(hamsterId)) {
        if (onTarget_) {
            onTarget_(hamsterId);
        }
        // Removal follows the callback because it may destroy this popup, and onTarget_ with it.
        PopupManager::getInstance()->removePopup(getPopupNo());
    } else if (onAlbum_) {
        // On this path the popup does not remove itself, and without an album callback the touch
        // has no effect.
        onAlbum_(hamsterId);
    }
}

void CameraHamSelectPopup::exec() {
    TrackingController::sendScreenTracking(SCREEN_CAMERA_SELECT_HAM_POP, "");
    addToRunningScene(getPopupNo());
}

void CameraHamSelectPopup::remove() { removeFromScreen(); }
