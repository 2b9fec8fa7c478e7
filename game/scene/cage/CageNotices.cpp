/*
 * Puts seven hidden news icons on the cage screen's button layer and shows one at a time, and
 * carries the present box from its offer through popup and movie to the reward. createNewsIcon has
 * to run before updateNewsIcon, which changes nothing until all seven icons are on the layer.
 * NewsNotice picks the kind from allowed_, and a tap finds its kind again from the sender's tag.
 * The present drawn by createPresentBox waits in the static MainScene::movie_present_type until
 * onAdComplete reads it at the movie's end; 0 there stands for no present.
 */
#include "game/scene/cage/CageNotices.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/platform/AdManager.h"
#include "game/platform/NativeObserver.h"
#include "game/platform/TrackingController.h"
#include "game/popup/PopupManager.h"
#include "game/rules/PresentBox.h"
#include "game/scene/cage/CagePettingEntry.h"
#include "game/scene/cage/MainScene.h"
#include "game/scene/common/CageConstants.h"
#include "game/scene/common/FrameLoop.h"
#include "game/ui/CustomMenu.h"
#include "game/ui/MenuController.h"
#include "game/ui/ScreenNavigator.h"
#include "game/user/ObjectMappingData.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/FilePath.h"
#include "game/util/Localization.h"
#include "game/util/MessageFormat.h"
#include "game/util/StringUtil.h"

namespace {

using namespace CageConstants;

// An icon's tag is this base plus its kind, so kind 3 has tag 2503; onMenuBtnNews subtracts the
// base to get the kind back.
constexpr int kNewsTagBase = 2500;
constexpr int kNewsIconZ = 100001;
constexpr float kNewsFrameSeconds = 0.4f;
constexpr const char* kNewsFolder = "Menu/";
// The two frames of each kind's icon, by kind 1 to 7.
constexpr const char* kNewsPictureNames[] = {"thanks", "fureai", "food", "gacha",
                                             "cage",   "camera", "none"};

constexpr int kPresentBoxZ = 100001;
constexpr int kPresentPictureTag = 2750;
constexpr int kPresentPictureZ = 0;
constexpr float kPresentFrameSeconds = 0.25f;
constexpr float kPresentBoxRightMargin = 30.0f;
constexpr float kPresentBoxAboveMeter = 20.0f;
constexpr const char* kPresentTapArea = "Background/presentbox_tap_area.png";
constexpr const char* kPresentFolder = "Background/";
constexpr const char* kPresentFrameFormat = "presentbox%d.png";
constexpr float kRewardPopupDelaySeconds = 1.0f;
constexpr const char* kRewardMessage = "popup_add_coin_text";

constexpr const char* kFreeCoinName = "free_coin";
constexpr const char* kGoldCoinName = "gold_coin";

const engine::Color4B kNoOverlay(0, 0, 0, 0);

// Kinds count from 1 and the name table from 0, hence the minus 1: kind 3 with frame 2 gives
// "news_food_2.png". The kind must lie between 1 and 7, or the read leaves the table.
std::string newsPicture(int kind, int frame) {
    return formatString("news_%s_%d.png", kNewsPictureNames[kind - 1], frame);
}

engine::SettingsStore* settings() { return engine::SettingsStore::getInstance(); }

// A sender that is null or not a node gives 0, which matches no kind once the tag base is
// subtracted.
int senderTag(engine::Ref* sender) {
    const auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : 0;
}

}  // namespace

// --- News icons ------------------------------------------------------------------------------

void CageNotices::createNewsIcon(engine::Node* buttonLayer) {
    // Both settings count as true until they are first stored. They are read only here, so a later
    // write does not change allowed_ on this screen.
    allowed_.gacha = settings()->getBoolForKey(UserDataKeys::IS_VISIBLE_HAM_GACHA, true);
    allowed_.extention = settings()->getBoolForKey(UserDataKeys::IS_VISIBLE_CAGE_EXTENTION, true);
    // The two copies part ways later: storeNoticeShown clears notStored_, while allowed_ stays as
    // read, so a notice already stored can still be chosen on this screen.
    notStored_ = allowed_;
    if (!buttonLayer) {
        return;
    }
    // One kind of notice shows at a time: the pictures of the others are read only should
    // they ever be drawn.
    engine::TextureCache::ReadWhenDrawnScope readWhenShown;
    for (int kind = NEWS_THANKS; kind <= NEWS_NONE; ++kind) {
        const int tag = kNewsTagBase + kind;
        engine::RefPtr<CustomMenu> icon = CustomMenu::create(
            getFilePath(kNewsFolder + newsPicture(kind, 1)),
            [this](engine::Ref* sender) { onMenuBtnNews(sender); }, kNoOverlay);
        // A kind whose icon can't be made is left out; updateNewsIcon then finds its tag missing
        // and leaves all icons hidden.
        if (!icon) {
            continue;
        }
        const engine::Size size = icon->getRect().size;
        // Half the icon's own size from the layer's origin: an icon of 200 by 100 is placed at
        // (100, 50).
        icon->setPosition(size.width / 2.0f, size.height / 2.0f);
        // The same tag is used twice: here for the tap's sender, and below on the menu node, where
        // updateNewsIcon and showNewsKind look it up.
        icon->setIndexTag(tag);
        if (auto* picture = dynamic_cast<engine::Sprite*>(icon->getItem()->getNormalImage())) {
            FrameLoop::run(picture, kNewsFolder, {newsPicture(kind, 1), newsPicture(kind, 2)},
                           kNewsFrameSeconds);
        }
        icon->getMenu()->setVisible(false);
        buttonLayer->addChild(icon->getMenu(), kNewsIconZ, tag);
    }
}

void CageNotices::updateNewsIcon(engine::Node* buttonLayer) {
    if (!buttonLayer) {
        return;
    }
    // showNewsKind uses each icon without a null check, so all of them must be present before it
    // is called.
    for (int kind = NEWS_THANKS; kind <= NEWS_NONE; ++kind) {
        if (!buttonLayer->getChildByTag(kNewsTagBase + kind)) {
            return;
        }
    }
    showNewsKind(buttonLayer, NewsNotice::chooseNewsKind(allowed_));
}

// Expects every icon on the layer. A kind outside the range hides them all.
void CageNotices::showNewsKind(engine::Node* buttonLayer, int kind) {
    for (int other = NEWS_THANKS; other <= NEWS_NONE; ++other) {
        buttonLayer->getChildByTag(kNewsTagBase + other)->setVisible(other == kind);
    }
    shownKind_ = kind;
    storeNoticeShown(kind);
}

// Called at every refresh, so notStored_ keeps each setting from being written again and again.
// The extension notice is stored only once the tutorial is finished; being shown during the
// tutorial does not use it up.
void CageNotices::storeNoticeShown(int kind) {
    // Shown once, the notice stays for this screen; later screens today do not offer it.
    if (kind == NEWS_GACHA && notStored_.gacha) {
        notStored_.gacha = false;
        settings()->setBoolForKey(UserDataKeys::IS_VISIBLE_HAM_GACHA, false);
    } else if (kind == NEWS_CAGE && screen_->isTutorialFinished() && notStored_.extention) {
        notStored_.extention = false;
        settings()->setBoolForKey(UserDataKeys::IS_VISIBLE_CAGE_EXTENTION, false);
    }
}

void CageNotices::onMenuBtnNews(engine::Ref* sender) {
    switch (senderTag(sender) - kNewsTagBase) {
        case NEWS_THANKS:
            PopupManager::getInstance()->showThanksCoinPopup();
            break;
        case NEWS_FUREAI:
            showFureaiHamSelect();
            break;
        case NEWS_FOOD:
            openEmptyBowl();
            break;
        case NEWS_GACHA:
        case NEWS_CAGE:
            ScreenNavigator::getInstance()->goTo(SCREEN_NAME_SHOP,
                                                 ScreenArgs::shop(SHOP_TAB_HAMSTER));
            break;
        case NEWS_CAMERA:
            ScreenNavigator::getInstance()->goTo(SCREEN_NAME_CAMERA, ScreenArgs::camera());
            break;
        // NEWS_NONE has no case of its own, so a tap on that icon does nothing.
        default:
            break;
    }
}

// Gathers the positive action ids of all positions, skipping empty mappings; an id found twice is
// passed on twice. Nothing opens while another popup is showing.
void CageNotices::showFureaiHamSelect() {
    std::vector<int> actionIds;
    for (const auto& [positionId, mapping] : UserData::getInstance()->getObjectMappingData()) {
        if (!mapping) {
            continue;
        }
        for (int actionId : mapping->actions) {
            if (actionId > 0) {
                actionIds.push_back(actionId);
            }
        }
    }
    if (!PopupManager::getInstance()->isShowingPopup()) {
        screen_->getPettingEntry().showFureaiHamSelectPopup(actionIds);
    }
}

void CageNotices::openEmptyBowl() {
    UserData* user = UserData::getInstance();
    const int page = user->getFoodEmptyPage();
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    // The offset scrolls the layout to the page of the empty bowl: page 2 on a screen 1000 wide
    // gives x = -2000.
    ScreenNavigator::getInstance()->goTo(SCREEN_NAME_LAYOUT,
                                         ScreenArgs::layout(user->getFoodItemNo(page), true, false,
                                                            engine::Vec2(-page * width, 0.0f)));
}

// --- Present box -----------------------------------------------------------------------------

void CageNotices::createPresentBox(engine::Node* menuLayer) {
    // The call comes first and without a condition, so every cage screen is counted, with or
    // without a box.
    if (!PresentBox::countCageScreen(AdManager::getInstance()->isReadyAdMovie())) {
        return;
    }
    // Cleared before the draw, so an earlier screen's present is not still set while drawPresent
    // runs.
    MainScene::movie_present_type = 0;
    MainScene::movie_present_type = PresentBox::drawPresent();
    if (MainScene::movie_present_type != 0) {
        addPresentBox(menuLayer);
    }
}

void CageNotices::addPresentBox(engine::Node* menuLayer) {
    if (!menuLayer) {
        return;
    }
    engine::RefPtr<CustomMenu> box = CustomMenu::create(
        getFilePath(kPresentTapArea), [this](engine::Ref* sender) { onBtnPresentBox(sender); },
        kNoOverlay);
    if (!box) {
        return;
    }
    const engine::Size size = box->getRect().size;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // With a meter at y 100 and 40 high, its top is 120; a box 160 high then gets y = 120 + 80 +
    // 20 = 220. Without a meter the top counts as 0 and the box sits near the bottom edge.
    float meterTop = 0.0f;
    if (engine::Node* meter = menuLayer->getChildByTag(kScrollMeterTag)) {
        meterTop = meter->getPositionY() + meter->getContentSize().height / 2.0f;
    }
    box->setPosition(visible.width - kPresentBoxRightMargin - size.width / 2.0f,
                     meterTop + size.height / 2.0f + kPresentBoxAboveMeter);
    box->setIndexTag(kPresentBoxTag);

    // Picture 2 is listed twice, so the loop runs 1, 2, 3, 2 and returns to 1 without a jump from
    // 3. If the first picture can't be loaded, the tap area still works without it.
    const std::string first = formatString(kPresentFrameFormat, 1);
    if (engine::RefPtr<engine::Sprite> picture =
            engine::Sprite::create(getFilePath(kPresentFolder + first))) {
        picture->setPosition(size.width / 2.0f, size.height / 2.0f);
        FrameLoop::run(picture, kPresentFolder,
                       {first, formatString(kPresentFrameFormat, 2),
                        formatString(kPresentFrameFormat, 3), formatString(kPresentFrameFormat, 2)},
                       kPresentFrameSeconds);
        box->getItem()->addChild(picture, kPresentPictureZ, kPresentPictureTag);
    }
    menuLayer->addChild(box->getMenu(), kPresentBoxZ, kPresentBoxTag);
}

// Expects the menu node that addPresentBox tagged. The item inside carries the same tag and holds
// the picture under its own; if any of the three is missing, nothing is flipped.
void CageNotices::mirrorPresentBox(engine::Node* presentBox, bool mirrored) {
    engine::Node* item = presentBox ? presentBox->getChildByTag(kPresentBoxTag) : nullptr;
    if (auto* picture = item ? item->getChildByTag<engine::Sprite*>(kPresentPictureTag) : nullptr) {
        picture->setFlippedX(mirrored);
    }
}

void CageNotices::removePresentBox() {
    if (engine::Node* menuLayer = screen_->getMenuLayer()) {
        if (engine::Node* box = menuLayer->getChildByTag(kPresentBoxTag)) {
            box->removeFromParent();
        }
    }
}

// The count restarts at the tap, before the player answers, so declining restarts it too. The box
// stays until one of the popup's buttons removes it.
void CageNotices::onBtnPresentBox(engine::Ref*) {
    TrackingController::sendEventTracking(EVENT_MAIN_AD_MOVIE_HAM_TAP);
    PresentBox::resetCageScreenCount();
    // The popup's buttons keep the screen alive; the notices live as long as it does.
    engine::RefPtr<MainScene> screen(screen_);
    PopupManager::getInstance()->showPopup(
        POPUP_TAP_PRESENT_BOX, [screen, this](engine::Ref* sender) { onMovieShow(sender); },
        [screen, this](engine::Ref* sender) { onCancelMovieShow(sender); });
}

// Only the box and its popup go away here. movie_present_type must keep its value, since
// onAdComplete pays by it when the movie with this request code completes.
void CageNotices::onMovieShow(engine::Ref*) {
    TrackingController::sendEventTracking(EVENT_MAIN_AD_MOVIE_YES);
    PopupManager::getInstance()->removePopup(POPUP_TAP_PRESENT_BOX);
    AdManager::getInstance()->showAdMovie(PresentBox::kMovieRequestCode);
    removePresentBox();
}

void CageNotices::onCancelMovieShow(engine::Ref*) {
    TrackingController::sendEventTracking(EVENT_MAIN_AD_MOVIE_NO);
    removePresentBox();
    PopupManager::getInstance()->removePopup(POPUP_TAP_PRESENT_BOX);
}

void CageNotices::onAdComplete(int, int event, int requestCode) {
    if (event != AD_EVENT_TYPE_COMPLETE || requestCode != PresentBox::kMovieRequestCode) {
        return;
    }
    const int present = MainScene::movie_present_type;
    // The reward is looked up before paying because the message below needs its kind and amount.
    const PresentBox::Present reward = PresentBox::getPresent(present);
    // When nothing is paid, the present stays set and no message appears.
    if (!PresentBox::payReward(present)) {
        return;
    }
    // One movie, one reward: a repeated report of the same movie pays nothing.
    MainScene::movie_present_type = 0;
    const std::string coinName =
        LocalizedString(reward.isFreeSeed ? kFreeCoinName : kGoldCoinName, "");
    // The message takes the coin name first and the amount second.
    PopupManager::getInstance()->showDelayPopup(
        kRewardPopupDelaySeconds, POPUP_COMMON_YES,
        formatMessage(LocalizedString(kRewardMessage, ""), {coinName, std::to_string(reward.num)}));
}
