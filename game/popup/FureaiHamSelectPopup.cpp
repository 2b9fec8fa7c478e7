/*
 * Lists hamsters that can be chosen for petting and hands the chosen one on to the petting view.
 * Setup gathers the hamster ids from the touched actions first and builds the title and the table
 * afterwards, because the table takes its row count and its contents from that one vector. Row
 * number and vector index are the same, both when a cell is filled and when it is touched. A touch
 * ends this popup's life on screen, so what is needed later is copied out beforehand.
 */
#include "game/popup/FureaiHamSelectPopup.h"

#include <string>

#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "game/data/DataTable.h"
#include "game/platform/TrackingController.h"
#include "game/popup/FureaiConstants.h"
#include "game/popup/PopupManager.h"
#include "game/user/HamNameMessage.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"
#include "game/util/GameLabel.h"
#include "game/util/Localization.h"

namespace {

using namespace FureaiConstants;

constexpr float kTitleDrop = 48.0f;
// Taken off the window's height to get the table's: a window 670 high gets a table 586 high.
constexpr float kTableHeightGap = 84.0f;
constexpr int kRowZ = 1;

// Row contents, in the row frame's space.
const engine::Vec2 kPictureAt(88.0f, 83.0f);
constexpr float kTextLeft = 186.0f;
constexpr float kNameY = 139.0f;
constexpr float kNameFontSize = 26.0f;
constexpr float kCanPetY = 100.0f;
constexpr float kCanPetFontSize = 18.0f;
const engine::Vec2 kButtonAt(328.0f, 42.0f);
const engine::Color4B kNameColor(0, 0, 0, 255);
const engine::Color4B kCanPetColor(255, 0, 0, 255);
constexpr const char* kHamsterFolder = "Hamster/";

// A picture that cannot be loaded leaves its place empty; the rest of the row is still built.
void addSprite(engine::Node* parent, const std::string& file, const engine::Vec2& at) {
    if (engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(getFilePath(file))) {
        sprite->setPosition(at);
        parent->addChild(sprite);
    }
}

// The position given is the label's centre, so half the width is added to keep the left edges in
// line: a text 100 wide goes to x = 236 and runs from 186 to 286.
void addLeftText(engine::Node* parent, const std::string& text, float fontSize,
                 const engine::Color4B& color, float y) {
    if (engine::RefPtr<engine::Label> label = createLocalizedLabel(text, fontSize)) {
        label->setTextColor(color);
        label->setPosition(label->getContentSize().width / 2.0f + kTextLeft, y);
        parent->addChild(label);
    }
}

}  // namespace

engine::RefPtr<FureaiHamSelectPopup> FureaiHamSelectPopup::create(
    int popupNo, int bodyHeight, const std::vector<int>& actionIds) {
    engine::RefPtr<FureaiHamSelectPopup> popup(new FureaiHamSelectPopup());
    return popup->initWithActions(popupNo, bodyHeight, actionIds) ? popup : nullptr;
}

// Fails only when the window itself cannot be built. An empty list is no failure: the table then
// has no rows.
bool FureaiHamSelectPopup::initWithActions(int popupNo, int bodyHeight,
                                           const std::vector<int>& actionIds) {
    if (!initWithPopupNo(popupNo, bodyHeight)) {
        return false;
    }
    const DataTable* data = DataTable::getInstance();
    for (int actionId : actionIds) {
        // An id without action data is skipped, and the other actions still give their rows.
        if (const ActionData* action = data->getActionData(actionId)) {
            hamsterIds_.insert(hamsterIds_.end(), action->hamsters.begin(), action->hamsters.end());
        }
    }
    createTitle();
    // Must come after the ids are gathered, since numberOfCellsInTableView answers from them.
    createTable(kRowFrame, getFrameSize().height - kTableHeightGap);
    return true;
}

void FureaiHamSelectPopup::createTitle() {
    engine::Node* body = getFrameBody();
    if (engine::RefPtr<engine::Sprite> title = engine::Sprite::create(getFilePath(kSelectTitle))) {
        title->setPosition(body->getContentSize().width / 2.0f, getFrameSize().height - kTitleDrop);
        body->addChild(title, kRowZ, kSelectTitleTag);
    }
}

ssize_t FureaiHamSelectPopup::numberOfCellsInTableView(engine::ui::TableView*) {
    return static_cast<ssize_t>(hamsterIds_.size());
}

void FureaiHamSelectPopup::fillCell(engine::ui::TableViewCell* cell, int index) const {
    if (index < 0 || index >= static_cast<int>(hamsterIds_.size())) {
        return;
    }
    const int hamsterId = hamsterIds_[static_cast<size_t>(index)];
    engine::RefPtr<engine::Sprite> frame = engine::Sprite::create(getFilePath(kRowFrame));
    if (!frame) {
        return;
    }
    frame->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The gap between rows counts as part of the cell, so the frame is centred over both: a row
    // 160 high with a gap of 10 has its centre at y = 85.
    frame->setPosition(getRowSize().width / 2.0f, (getRowSize().height + kRowGap) / 2.0f);
    cell->addChild(frame, kRowZ);

    // Without hamster data just the picture is left out; the name and the button are still added.
    if (const HamsterData* hamster = DataTable::getInstance()->getHamsterData(hamsterId)) {
        addSprite(frame.get(), kHamsterFolder + hamster->icon, kPictureAt);
    }
    addLeftText(frame.get(), hamsterName(hamsterId), kNameFontSize, kNameColor, kNameY);
    // Asked while the cell is being filled, so the line shows the state of that moment and does
    // not follow a wait that ends later.
    if (UserData::getInstance()->canHamNadenade(hamsterId)) {
        addLeftText(frame.get(), LocalizedString(kCanNadenadeMessage, ""), kCanPetFontSize,
                    kCanPetColor, kCanPetY);
    }
    // This is a plain picture without a handler of its own; the touch is taken for the whole row
    // in tableCellTouched.
    addSprite(frame.get(), kRowButton, kButtonAt);
}

void FureaiHamSelectPopup::tableCellTouched(engine::ui::TableView*,
                                            engine::ui::TableViewCell* cell) {
    if (!cell || cell->getIdx() < 0 || cell->getIdx() >= static_cast<ssize_t>(hamsterIds_.size())) {
        return;
    }
    // Copied into a local because removing the popup below may release this object and its vector
    // with it.
    const int hamsterId = hamsterIds_[static_cast<size_t>(cell->getIdx())];
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    // This list goes first, so the two are never open together.
    PopupManager::getInstance()->removePopup(getPopupNo());
    PopupManager::getInstance()->showFureaiPopup(hamsterId);
}

void FureaiHamSelectPopup::exec() {
    TrackingController::sendScreenTracking(SCREEN_FUREAI_SELECT_HAM_POP, "");
    addToRunningScene(getPopupNo());
}

void FureaiHamSelectPopup::remove() { removeFromScreen(); }
