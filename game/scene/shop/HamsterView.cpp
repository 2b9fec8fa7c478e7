/*
 * Builds the tab from one layout and runs two purchases on it, the lottery draw and the cage
 * extension. initView loads the price row and the next extension first, because the show and bind
 * methods read them. A tap goes from a clicked handler to a yes/no popup, whose OK handler buys
 * through HamGacha or CageExtension. Too few seeds divert the tap to offer_ instead. Apart from
 * that, setVisible drives the sliding list button.
 */
#include "game/scene/shop/HamsterView.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseOut.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/data/DataTable.h"
#include "game/data/HamGachaPriceData.h"
#include "game/data/MasterItemData.h"
#include "game/platform/TrackingController.h"
#include "game/popup/GetHamListPopup.h"
#include "game/popup/GetHamResultPopup.h"
#include "game/popup/ItemViewHelper.h"
#include "game/popup/LotteryConstants.h"
#include "game/popup/PopupManager.h"
#include "game/popup/ShopConstants.h"
#include "game/rules/CageExtension.h"
#include "game/rules/HamGacha.h"
#include "game/scene/shop/ShopHeader.h"
#include "game/tutorial/TutorialManager.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"
#include "game/util/Localization.h"
#include "game/util/MessageFormat.h"
#include "game/util/StringUtil.h"
#include "game/util/TutorialState.h"

using engine::ui::NodeLookup;
using namespace LotteryConstants;

namespace {

const engine::Color4B kYellow(255, 255, 0, 255);
const engine::Color4B kRed(255, 0, 0, 255);

// A tab button that lets the list scroll when a drag starts on it.
engine::ui::Button* bindListButton(engine::Node* layout, const char* name, const char* on,
                                   const char* off) {
    auto* button = NodeLookup::seekByName<engine::ui::Button>(layout, name);
    if (!button) {
        return nullptr;
    }
    // One picture serves the normal and the pressed state; a null off picture, as the list button
    // passes, falls back to it too.
    button->loadTextures(getFilePath(on), getFilePath(on), getFilePath(off ? off : on));
    button->setPressedActionEnabled(true);
    button->setPropagateTouchEvents(true);
    button->setSwallowTouches(false);
    return button;
}

// The buttons pass their touches on, so the panel below hears the same tap: only the first
// of the two asks. (Other popups on the stack do not count: the tutorial's overlay is one, and
// it lifts the lottery button above itself to have it pressed.)
bool isAsking() { return PopupManager::getInstance()->isRequested(POPUP_COMMON_YES_NO); }

}  // namespace

engine::RefPtr<HamsterView> HamsterView::create() {
    engine::RefPtr<HamsterView> view(new HamsterView());
    return view->initView() ? view : nullptr;
}

bool HamsterView::initView() {
    if (!ListView::init()) {
        return false;
    }
    setDirection(Direction::VERTICAL);
    setGravity(Gravity::CENTER_HORIZONTAL);
    // Both must be set before the show methods below: a null priceRow_ means no price to show, a
    // null extendItem_ no further extension to sell.
    priceRow_ = HamGacha::getPriceRow();
    extendItem_ = getNextExtendItem();
    engine::RefPtr<engine::Node> layout = engine::ui::LayoutLoader::createNode(kItemShopHamLayout);
    if (!layout) {
        engine::log("HamsterView: no layout \"%s\"; the tab stays empty", kItemShopHamLayout);
        // Still counts as built: create returns the view, the button pointers stay null and the
        // later methods check for that.
        return true;
    }
    ItemViewHelper::setImage(layout.get(), kNodeGachaBase, kGachaPanel);
    showLottery(layout.get());
    showPrice(layout.get());
    showExtension(layout.get());
    bindHamList(layout.get());
    engine::RefPtr<engine::ui::Layout> item = engine::ui::Layout::create();
    item->setContentSize(layout->getContentSize());
    item->addChild(layout);
    pushBackCustomItem(item);
    return true;
}

void HamsterView::showLottery(engine::Node* layout) {
    UserData* user = UserData::getInstance();
    const int have = user->getHaveHamNum();
    const int freePlaces = HamGacha::getFreePlaces();
    // One flag decides both the bubble text and the button state, so the two agree. With 3 kinds
    // left and 0 free places it is false.
    const bool offered = HamGacha::getKindsLeft() > 0 && freePlaces > 0;
    showBubble(layout, have, freePlaces, offered);
    bindLottery(layout, offered);
}

void HamsterView::showBubble(engine::Node* layout, int have, int freePlaces, bool offered) {
    std::string text;
    if (offered) {
        text = formatMessage(LocalizedString(kHaveHamStatus, ""),
                             {std::to_string(have), std::to_string(freePlaces)});
    } else {
        // Kinds left decide the wording: 3 kinds and 0 places give kCannotHaveHam, while 0 kinds
        // give kMaxHaveHam whatever the places.
        text = LocalizedString(HamGacha::getKindsLeft() > 0 ? kCannotHaveHam : kMaxHaveHam, "");
    }
    engine::ui::Text* bubble = ItemViewHelper::setText(layout, kNodeBubble, text);
    // The letter positions used for colouring are fixed offsets into the Japanese sentence, so
    // other languages keep a plain bubble.
    if (bubble && offered && isLocalizedJapan()) {
        colorBubbleNumbers(bubble, have, freePlaces);
    }
}

// Colours by letter index, so the sentence and the offsets must change together. Each run spans 2
// letters for a count up to 9 and 3 from 10 on, one more than the digits of a one- or two-digit
// count. With have 12 and freePlaces 5, three letters turn yellow and two red, the red ones
// starting at kBubbleHaveStart + 3 + kBubbleFreeOffset.
void HamsterView::colorBubbleNumbers(engine::ui::Text* bubble, int have, int freePlaces) {
    engine::Label* label = bubble->getVirtualRenderer();
    if (!label) {
        return;
    }
    const int haveEnd = kBubbleHaveStart + (have > 9 ? 3 : 2);
    for (int letter = kBubbleHaveStart; letter < haveEnd; ++letter) {
        label->setLetterColor(letter, kYellow);
    }
    const int freeStart = haveEnd + kBubbleFreeOffset;
    const int freeEnd = freeStart + (freePlaces > 9 ? 3 : 2);
    for (int letter = freeStart; letter < freeEnd; ++letter) {
        label->setLetterColor(letter, kRed);
    }
}

void HamsterView::bindLottery(engine::Node* layout, bool offered) {
    gachaButton_ = bindListButton(layout, kNodeGachaButton, kGachaButtonOn, kGachaButtonOff);
    engine::ui::Widget* base = NodeLookup::seekWidgetByName(layout, kNodeGachaBase);
    // Button and panel get the same handler, so a tap beside the button also starts the draw. A
    // node absent from the layout is skipped.
    for (engine::ui::Widget* widget : {static_cast<engine::ui::Widget*>(gachaButton_), base}) {
        if (!widget) {
            continue;
        }
        widget->setTouchEnabled(offered);
        widget->addClickEventListener([this](engine::Ref* sender) { onGachaClicked(sender); });
    }
    if (gachaButton_) {
        gachaButton_->setBright(offered);
    }
}

void HamsterView::showPrice(engine::Node* layout) {
    if (!priceRow_) {
        ItemViewHelper::setText(layout, kNodeGachaPrice, kNoPrice);
        return;
    }
    ItemViewHelper::setText(layout, kNodeGachaPrice, formatString("%d", priceRow_->price));
    if (!priceRow_->isNormalCoin) {
        ItemViewHelper::setImage(layout, kNodeGachaPriceBase, kGoldPriceBase);
    }
}

void HamsterView::showExtension(engine::Node* layout) {
    // These stand when no extension is left; an available item overwrites both below.
    std::string title = LocalizedString(kCageTitleMax, "");
    std::string description = LocalizedString(kCageDescMax, "");
    if (extendItem_) {
        ItemViewHelper::setText(layout, kNodeExtendPrice, formatString("%d", extendItem_->price));
        if (!extendItem_->isNormalCoin) {
            ItemViewHelper::setImage(layout, kNodeExtendPriceBase, kGoldPriceBase);
        }
        ItemViewHelper::setImage(
            layout, kNodeExtendImage,
            formatString(ShopConstants::kItemPictureFormat, extendItem_->image.c_str()));
        title = extendItem_->name;
        description = extendItem_->description;
    } else {
        ItemViewHelper::setText(layout, kNodeExtendPrice, kNoPrice);
    }
    ItemViewHelper::setText(layout, kNodeExtendTitle, title);
    // Each description line has its own text node, numbered from 1, so lines[0] goes to node 1.
    // Lines past kExtendDescLines are dropped, and with fewer lines the remaining nodes keep the
    // layout's text.
    const std::vector<std::string> lines = splitUtil(replaceKaigyoCode(description), '\n');
    for (int i = 0; i < kExtendDescLines && i < static_cast<int>(lines.size()); ++i) {
        ItemViewHelper::setText(layout, formatString(kNodeExtendDescFormat, i + 1), lines[i]);
    }
    bindExtension(layout);
}

// Works as bindLottery does, with extendItem_ deciding: once nothing is left to buy, button and
// panel both stop taking touches.
void HamsterView::bindExtension(engine::Node* layout) {
    extendButton_ = bindListButton(layout, kNodeExtendButton, kExtendButtonOn, kExtendButtonOff);
    const bool available = extendItem_ != nullptr;
    engine::ui::Widget* base = NodeLookup::seekWidgetByName(layout, kNodeExtendBase);
    for (engine::ui::Widget* widget : {static_cast<engine::ui::Widget*>(extendButton_), base}) {
        if (!widget) {
            continue;
        }
        widget->setTouchEnabled(available);
        widget->addClickEventListener([this](engine::Ref* sender) { onExtendClicked(sender); });
    }
    if (extendButton_) {
        extendButton_->setBright(available);
    }
}

void HamsterView::bindHamList(engine::Node* layout) {
    hamListButton_ = bindListButton(layout, kNodeHamListButton, kHamListButton, nullptr);
    if (!hamListButton_) {
        return;
    }
    hamListButton_->setPositionX(kHamListHiddenX);
    hamListButton_->setRotation(kHamListHiddenRotation);
    hamListButton_->addClickEventListener(
        [this](engine::Ref* sender) { onHamListClicked(sender); });
}

void HamsterView::setVisible(bool visible) {
    ListView::setVisible(visible);
    if (visible) {
        startHamListAnimation();
    } else {
        stopHamListAnimation();
    }
}

// After the delay the button reaches kHamListX in 0.3 seconds, tilted by 10 degrees, swings 5
// units to either side and settles upright, 0.7 seconds of movement in all. The reset comes first
// so that a second call does not stack two sequences.
void HamsterView::startHamListAnimation() {
    if (!hamListButton_) {
        return;
    }
    stopHamListAnimation();
    const float y = hamListButton_->getPositionY();
    auto moveTurn = [y](float seconds, float x, float degrees) {
        return engine::Spawn::create(engine::MoveTo::create(seconds, engine::Vec2(x, y)),
                                     engine::RotateTo::create(seconds, degrees));
    };
    hamListButton_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kHamListSlideDelay),
        engine::EaseOut::create(moveTurn(0.3f, kHamListX, 10.0f), 1.5f),
        moveTurn(0.1f, kHamListX - 5.0f, -5.0f), moveTurn(0.2f, kHamListX + 5.0f, 5.0f),
        moveTurn(0.1f, kHamListX, 0.0f),
        engine::CallFunc::create([this]() { startHamListWiggle(); })));
}

// Started by the callback at the end of the slide, because an endless repeat has no end a sequence
// could wait for. Each round pauses, then rocks for 0.4 seconds: 0.1 to −5 degrees, 0.2 to 5 and
// 0.1 back to 0.
void HamsterView::startHamListWiggle() {
    hamListButton_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kHamListWigglePause), engine::RotateTo::create(0.1f, -5.0f),
        engine::RotateTo::create(0.2f, 5.0f), engine::RotateTo::create(0.1f, 0.0f))));
}

void HamsterView::stopHamListAnimation() {
    if (!hamListButton_) {
        return;
    }
    // Drops a slide still under way together with its closing callback, so no wiggle can start on
    // a hidden button.
    hamListButton_->stopAllActions();
    hamListButton_->setPositionX(kHamListHiddenX);
    hamListButton_->setRotation(kHamListHiddenRotation);
}

int HamsterView::getGacha() const { return HamGacha::getGacha(); }

const MasterItemData* HamsterView::getNextExtendItem() const {
    return CageExtension::getNextExtendItem();
}

// Gives a localization key rather than a display text; callers put it through LocalizedString.
const char* HamsterView::coinName(bool isNormalCoin) {
    return isNormalCoin ? PurchaseOffer::kFreeCoinName : PurchaseOffer::kGoldCoinName;
}

void HamsterView::onGachaClicked(engine::Ref* sender) {
    // Tested before tracking and sound, so the second hearing of one tap leaves no trace.
    if (isAsking() || isOnHamListButton(dynamic_cast<engine::ui::Widget*>(sender))) {
        return;
    }
    TrackingController::sendEventTracking(EVENT_SHOP_GACHA_BEFORE);
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    if (!priceRow_) {
        return;
    }
    if (!HamGacha::canPay(*priceRow_)) {
        popupShortSeed(priceRow_->isNormalCoin);
        return;
    }
    PopupManager::getInstance()->showPopup(
        POPUP_COMMON_YES_NO, PopupManager::memberCallback(this, &HamsterView::onGachaConfirmOk),
        PopupManager::memberCallback(this, &HamsterView::onGachaConfirmCancel),
        formatMessage(LocalizedString(kConfirmGacha, ""),
                      {LocalizedString(coinName(priceRow_->isNormalCoin), ""),
                       std::to_string(priceRow_->price)}));
}

// The purchase itself is HamGacha::buyGacha. A negative id means no hamster came of it, and then
// the sound, the event, the seed refresh and the result popup are all left out.
void HamsterView::onGachaConfirmOk(engine::Ref*) {
    removeYesNoPopup();
    if (!TutorialState::isFinished()) {
        TutorialManager::getInstance()->runNextTutorial();
    }
    const int eventValue = priceRow_ ? priceRow_->eventValue : 0;
    const int id = HamGacha::buyGacha();
    if (id < 0) {
        return;
    }
    AudioManager::getInstance()->playSE(SE_USE_SEED);
    TrackingController::sendEventTracking(EVENT_SHOP_GACHA_BUY, eventValue, "");
    ShopHeader::updateSeeds();
    if (engine::RefPtr<GetHamResultPopup> popup = GetHamResultPopup::createWithHamId(id)) {
        popup->setTutorialStep([]() { TutorialManager::getInstance()->runNextTutorial(); });
        popup->show();
    }
}

void HamsterView::onGachaConfirmCancel(engine::Ref*) { removeYesNoPopup(); }

// Compares the point where the touch ended, not where it began. A sender that is no widget arrives
// as null from the cast and gives false.
bool HamsterView::isOnHamListButton(const engine::ui::Widget* sender) const {
    // The list button lies over the lottery panel and passes its touches on; a tap on it is
    // not a tap on the panel.
    return sender && hamListButton_ && hamListButton_->isVisible() &&
           ItemViewHelper::containsWorldPoint(hamListButton_, sender->getTouchEndPosition());
}

void HamsterView::onExtendClicked(engine::Ref*) {
    if (isAsking()) {
        return;
    }
    TrackingController::sendEventTracking(EVENT_SHOP_CAGE_EXTENTION_BEFORE);
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    if (!extendItem_) {
        return;
    }
    UserData* user = UserData::getInstance();
    // The item's coin kind picks the balance that is checked. A balance equal to the price is
    // enough: at price 50, 50 goes on to the question and 49 to popupShortSeed.
    const int balance =
        extendItem_->isNormalCoin ? user->getFreeCoinNum() : user->getChargeCoinNum();
    if (balance < extendItem_->price) {
        popupShortSeed(extendItem_->isNormalCoin);
        return;
    }
    PopupManager::getInstance()->showPopup(
        POPUP_COMMON_YES_NO, PopupManager::memberCallback(this, &HamsterView::onExtendConfirmOk),
        PopupManager::memberCallback(this, &HamsterView::onExtendConfirmCancel),
        formatMessage(LocalizedString(kConfirmCageExtend, ""),
                      {LocalizedString(coinName(extendItem_->isNormalCoin), ""),
                       std::to_string(extendItem_->price)}));
}

// A negative page means the cage was not extended, and nothing is tracked or refreshed. Otherwise
// the page is also sent as the event's value.
void HamsterView::onExtendConfirmOk(engine::Ref*) {
    removeYesNoPopup();
    const int page = CageExtension::extend();
    if (page < 0) {
        return;
    }
    TrackingController::sendEventTracking(EVENT_SHOP_CAGE_EXTENTION_BUY, page, "");
    ShopHeader::updateSeeds();
    PopupManager::getInstance()->showCageExtensionFinishPopup();
}

void HamsterView::onExtendConfirmCancel(engine::Ref*) { removeYesNoPopup(); }

// Stops for whatever popup is showing, where the two purchase handlers look only for the yes/no
// question.
void HamsterView::onHamListClicked(engine::Ref*) {
    // One list at a time, however many parts of the button hear the tap.
    if (PopupManager::getInstance()->isShowingPopup()) {
        return;
    }
    TrackingController::sendEventTracking(EVENT_SHOP_HAM_LIST);
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    if (engine::RefPtr<GetHamListPopup> popup = GetHamListPopup::create()) {
        popup->show();
    }
}

void HamsterView::popupShortSeed(bool isNormalCoin) { offer_.offerShortSeeds(isNormalCoin); }

// Static because it runs in offer_'s member initializer, while the view is still being built. Only
// the shortage case is set, since this view calls nothing but offerShortSeeds on the offer.
PurchaseOffer::Policy HamsterView::shortSeedPolicy() {
    PurchaseOffer::Policy policy;
    policy.shortFree = PurchaseOffer::ShortFree::SHOP_EXCHANGE_TAB;
    return policy;
}

// isAsking looks for this same popup id, so OK and cancel both come through here before the panels
// react to taps again.
void HamsterView::removeYesNoPopup() {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES_NO);
}
