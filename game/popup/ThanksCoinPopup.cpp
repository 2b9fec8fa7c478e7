/*
 * Shows the pending thanks as table rows and lets the player collect them singly or all at once.
 * UserData owns the list, and this class keeps no copy: the row count, the row contents and the
 * check for an empty list read it afresh, so a change there is followed by a reload of the table.
 * The fixed pictures are children of the frame's body and are found again by tag. The title's
 * animation waits for the base class's call after the fade-in.
 */
#include "game/popup/ThanksCoinPopup.h"

#include <string>

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/data/DataTable.h"
#include "game/platform/TrackingController.h"
#include "game/popup/PopupConstants.h"
#include "game/popup/PopupManager.h"
#include "game/ui/CustomMenu.h"
#include "game/user/HamNameMessage.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"
#include "game/util/GameLabel.h"

namespace {

using namespace PopupConstants;

// These tags are the only link to the nodes after createContent: no member points to them, so the
// tag set there and the one looked up later must stay the same.
constexpr int kTitleTag = 800;
constexpr int kAllGetTag = 850;
constexpr int kThankYouTag = 851;
constexpr int kContentZ = 1;

constexpr const char* kTitle = "Popup/thanks_anim/orei_title_1.png";
constexpr const char* kTitleFolder = "Popup/thanks_anim/";
constexpr const char* kAllGetButton = "Popup/btn_all_get.png";
constexpr const char* kThankYou = "Popup/orei_thankyou.png";
constexpr const char* kCellBackground = "Popup/item_frame_base.png";
constexpr const char* kGetButton = "Popup/btn_get.png";
constexpr const char* kFreeSeed = "Popup/normal_tane.png";
constexpr const char* kGoldSeed = "Popup/gold_tane.png";
constexpr const char* kHamsterFolder = "Hamster/";
constexpr const char* kItemFolder = "Item/";

// This height and the next are measured from the lower edge of the frame's bottom piece, so
// createContent subtracts that piece's height to get body coordinates.
constexpr float kAllGetY = 572.0f;
constexpr float kThankYouY = 326.0f;
// Together with kTableBottom this is what the table leaves free of the body's height: a body 800
// high gets a table of 800 - 142 - 24 = 634.
constexpr float kTableTopGap = 142.0f;
constexpr float kTableBottom = 24.0f;
constexpr float kTitleFrameSeconds = 0.1f;

// Listed in playing order, one step each. A name given twice in a row holds that picture for two
// steps, 0.2 seconds, and the 16 entries run for 1.6 seconds in all.
const char* const kTitleFrames[] = {
    "orei_title_1.png",  "orei_title_1_b.png", "orei_title_2.png",  "orei_title_4.png",
    "orei_title_5.png",  "orei_title_5.png",   "orei_title_8.png",  "orei_title_9.png",
    "orei_title_10.png", "orei_title_9.png",   "orei_title_12.png", "orei_title_13.png",
    "orei_title_14.png", "orei_title_15.png",  "orei_title_16.png", "orei_title_18.png",
};

// Cell contents, in the background picture's space.
constexpr float kIconLeft = 20.0f;
constexpr float kIconTopGap = 15.0f;
const engine::Vec2 kItemImage(134.0f, 62.0f);
constexpr float kNameLeft = 186.0f;
constexpr float kNameY = 139.0f;
constexpr float kNameFontSize = 26.0f;
const engine::Vec2 kGetImage(328.0f, 42.0f);
const engine::Vec2 kSeedIcon(318.0f, 94.0f);
// The number's right edge, so amounts with more digits grow to the left and stay aligned from row
// to row.
constexpr float kCoinsRight = 385.0f;
constexpr float kCoinsY = 90.0f;
constexpr float kCoinsFontSize = 30.0f;
const engine::Color4B kTextColor(0, 0, 0, 255);

// Gives back a borrowed pointer for further set-up, to be used while the sprite is still a child
// of the parent. It is null when the picture could not be made, and then nothing was added.
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, const engine::Vec2& at,
                          int z) {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(getFilePath(file));
    if (!sprite) {
        return nullptr;
    }
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite.get();
}

// Left (or right) edge at x, as the row's layout measures its texts.
void addText(engine::Node* parent, const std::string& text, float fontSize, float edgeX, float y,
             bool rightEdge) {
    engine::RefPtr<engine::Label> label = createLocalizedLabel(text, fontSize);
    if (!label) {
        return;
    }
    label->setTextColor(kTextColor);
    // Positions are those of the label's centre, so half the width turns an edge into a centre: a
    // right edge at 385 and a text 60 wide give 385 - 30 = 355.
    const float halfWidth = label->getContentSize().width / 2.0f;
    label->setPosition(rightEdge ? edgeX - halfWidth : edgeX + halfWidth, y);
    parent->addChild(label);
}

}  // namespace

engine::RefPtr<ThanksCoinPopup> ThanksCoinPopup::create(int popupNo, int bodyHeight) {
    engine::RefPtr<ThanksCoinPopup> popup(new ThanksCoinPopup());
    return popup->initWithContent(popupNo, bodyHeight) ? popup : nullptr;
}

bool ThanksCoinPopup::initWithContent(int popupNo, int bodyHeight) {
    // The frame has to exist first, since createContent hangs everything on its body.
    if (!initWithPopupNo(popupNo, bodyHeight)) {
        return false;
    }
    createContent();
    return true;
}

void ThanksCoinPopup::createContent() {
    engine::Node* body = getFrameBody();
    if (!body) {
        return;
    }
    const engine::Size bodySize = body->getContentSize();
    const float bottomHeight = getBottomSize().height;

    if (engine::Sprite* title =
            addSprite(body, kTitle,
                      engine::Vec2(bodySize.width / 2.0f, bodySize.height + getTopSize().height),
                      kContentZ)) {
        title->setTag(kTitleTag);
    }
    if (engine::RefPtr<CustomMenu> allGet = CustomMenu::create(
            getFilePath(kAllGetButton), [this](engine::Ref* sender) { onAllGetBtn(sender); })) {
        allGet->setPosition(bodySize.width / 2.0f, kAllGetY - bottomHeight);
        allGet->setIndexTag(kAllGetTag);
        // The menu, not the button inside it, is the body's child, so the tag is given here again.
        // Without it showAllCollected could not find the menu to hide it.
        body->addChild(allGet->getMenu(), kContentZ, kAllGetTag);
    }
    if (engine::Sprite* thankYou =
            addSprite(body, kThankYou,
                      engine::Vec2(bodySize.width / 2.0f, kThankYouY - bottomHeight), kContentZ)) {
        thankYou->setTag(kThankYouTag);
        // The picture is created even while thanks are pending, only hidden, so that
        // showAllCollected has just to switch it on.
        thankYou->setVisible(UserData::getInstance()->getThanksHamsterDataCount() == 0);
    }
    // The row size is measured from the same background that fillCell draws, which keeps the cells
    // and their contents in step.
    createTable(kCellBackground, bodySize.height - kTableTopGap - kTableBottom);
}

ssize_t ThanksCoinPopup::numberOfCellsInTableView(engine::ui::TableView*) {
    return UserData::getInstance()->getThanksHamsterDataCount();
}

void ThanksCoinPopup::fillCell(engine::ui::TableViewCell* cell, int index) const {
    // The row number is used directly as the index into the pending list, so rows and entries must
    // keep the same order.
    const ThanksHamsterData* thanks = UserData::getInstance()->getThanksHamsterData(index);
    engine::RefPtr<engine::Sprite> background =
        engine::Sprite::create(getFilePath(kCellBackground));
    // A missing entry or background leaves the cell empty. Past this point a missing hamster, item
    // or picture costs the row only that part.
    if (!thanks || !background) {
        return;
    }
    const engine::Size size = background->getContentSize();
    // Centres the background in a cell that is kRowGap taller. With a picture 120 high and a gap
    // of 10 the centre is at 65, which leaves 5 free above and 5 below.
    background->setPosition(size.width / 2.0f, (size.height + kRowGap) / 2.0f);
    cell->addChild(background, kContentZ);

    const DataTable* data = DataTable::getInstance();
    if (const HamsterData* hamster = data->getHamsterData(thanks->hamsterId)) {
        // Added at zero first because its place depends on its own size. An icon 100 by 80 on a
        // background 120 high goes to x = 50 + 20 = 70 and y = 120 - 40 - 15 = 65. Its z of 1
        // draws it over the item picture, which has 0.
        if (engine::Sprite* icon = addSprite(background.get(), kHamsterFolder + hamster->icon,
                                             engine::Vec2::ZERO, 1)) {
            const engine::Size iconSize = icon->getContentSize();
            icon->setPosition(iconSize.width / 2.0f + kIconLeft,
                              size.height - iconSize.height / 2.0f - kIconTopGap);
        }
    }
    if (const MasterItemData* item = data->getMasterItemData(thanks->itemNo)) {
        addSprite(background.get(), kItemFolder + item->image, kItemImage, 0);
    }
    addText(background.get(), hamsterName(thanks->hamsterId), kNameFontSize, kNameLeft, kNameY,
            false);
    addSprite(background.get(), kGetButton, kGetImage, 0);
    addSprite(background.get(), thanks->isNormalCoin ? kFreeSeed : kGoldSeed, kSeedIcon, 0);
    addText(background.get(), std::to_string(thanks->coins), kCoinsFontSize, kCoinsRight, kCoinsY,
            true);
}

void ThanksCoinPopup::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell) {
    // A missing cell or a negative index is dropped here, so collect can take its index as a row
    // number.
    if (cell && cell->getIdx() >= 0) {
        collect(static_cast<int>(cell->getIdx()));
    }
}

void ThanksCoinPopup::collect(int index) {
    AudioManager::getInstance()->playSE(SE_USE_SEED);
    UserData* user = UserData::getInstance();
    user->obtainThanksCoin(index, true);
    // Asked only after the collecting call, so the last row's touch is the one that switches the
    // popup to its finished look.
    if (user->getThanksHamsterDataCount() == 0) {
        showAllCollected();
    }
    if (engine::ui::TableView* table = getTableView()) {
        // The cells still carry the old row numbers until this reload, and a touch on one of them
        // would name the wrong entry.
        table->reloadData();
    }
}

void ThanksCoinPopup::onAllGetBtn(engine::Ref*) {
    UserData::getInstance()->obtainAllThanksCoin();
    if (engine::ui::TableView* table = getTableView()) {
        table->reloadData();
    }
    showAllCollected();
}

// Reached from the last single row and from the button alike. It only sets visibility, so running
// it again changes nothing, and each node is looked up separately because either may have failed
// to load.
void ThanksCoinPopup::showAllCollected() {
    engine::Node* body = getFrameBody();
    if (!body) {
        return;
    }
    if (engine::Node* allGet = body->getChildByTag(kAllGetTag)) {
        allGet->setVisible(false);
    }
    if (engine::Node* thankYou = body->getChildByTag(kThankYouTag)) {
        thankYou->setVisible(true);
    }
}

void ThanksCoinPopup::exec() {
    TrackingController::sendScreenTracking(SCREEN_THANKS_LIST_POP, "");
    engine::Scene* scene = engine::Director::getInstance()->getDestinationScene();
    // The parent check keeps a popup that is already shown from being added a second time. The tag
    // made from the popup number is what remove looks for, so both must build it the same way.
    if (scene && !getParent()) {
        scene->addChild(this, kPopupZ, kPopupTagBase + getPopupNo());
    }
}

void ThanksCoinPopup::remove() {
    if (engine::Scene* scene = engine::Director::getInstance()->getDestinationScene()) {
        scene->removeChildByTag(kPopupTagBase + getPopupNo(), true);
    }
}

void ThanksCoinPopup::onFadedIn() { runTitleAnimation(); }

void ThanksCoinPopup::runTitleAnimation() {
    engine::Node* body = getFrameBody();
    engine::Node* title = body ? body->getChildByTag(kTitleTag) : nullptr;
    if (!title) {
        return;
    }
    engine::RefPtr<engine::Animation> animation = engine::Animation::create();
    for (const char* frame : kTitleFrames) {
        animation->addSpriteFrame(engine::TextureCache::getInstance()->spriteFrameForImage(
            getFilePath(std::string(kTitleFolder) + frame)));
    }
    animation->setDelayPerUnit(kTitleFrameSeconds);
    // The size and place of the title are untouched; only its picture changes, and the last entry
    // of kTitleFrames is the one that remains.
    animation->setRestoreOriginalFrame(false);  // the title keeps its last frame
    title->runAction(engine::Animate::create(animation));
}
