/*
 * Lets the player choose how many pieces of one item to take and reports the choice through
 * callbacks; it moves no seeds or items itself. createWithParam looks up the item and fixes the
 * highest count, and popupView fills the loaded layout and binds its buttons. Touches on plus and
 * minus go to the QuantitySelector, which update() advances while a button is held, and
 * showCount() copies its count and the resulting price into the labels. Both ways out run their
 * callback first and dismiss the popup afterwards.
 */
#include "game/popup/BuyConfirmPopup.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/data/DataTable.h"
#include "game/data/MasterItemData.h"
#include "game/platform/AdManager.h"
#include "game/popup/ItemViewHelper.h"
#include "game/popup/ShopConstants.h"
#include "game/rules/ItemPurchase.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"
#include "game/util/Localization.h"
#include "game/util/StringUtil.h"

using engine::ui::NodeLookup;
using namespace ShopConstants;

engine::RefPtr<BuyConfirmPopup> BuyConfirmPopup::create() {
    engine::RefPtr<BuyConfirmPopup> popup(new BuyConfirmPopup());
    return popup->init() ? popup : nullptr;
}

engine::RefPtr<BuyConfirmPopup> BuyConfirmPopup::createWithParam(int itemNo, DecideCallback decide,
                                                                 CancelCallback cancel) {
    engine::RefPtr<BuyConfirmPopup> popup = create();
    if (!popup || !popup->initWithParam(itemNo, std::move(decide), std::move(cancel))) {
        return nullptr;
    }
    return popup;
}

bool BuyConfirmPopup::initWithParam(int itemNo, DecideCallback decide, CancelCallback cancel) {
    // Borrowed from the data table, not owned: the entry has to outlive this popup, which reads it
    // until it closes.
    item_ = DataTable::getInstance()->getMasterItemData(itemNo);
    if (!item_) {
        engine::log("BuyConfirmPopup: item %d is not in the master data; no confirmation", itemNo);
        return false;
    }
    // The limit is worked out once, before the view exists. A balance that changes while the popup
    // is open does not move it.
    selector_ = QuantitySelector(ItemPurchase::getMaxCount(*item_));
    decide_ = std::move(decide);
    cancel_ = std::move(cancel);
    return true;
}

int BuyConfirmPopup::getItemNo() const { return item_ ? item_->itemNo : 0; }

engine::RefPtr<engine::ui::Layout> BuyConfirmPopup::popupView() {
    engine::RefPtr<engine::ui::Layout> container = engine::ui::Layout::create();
    engine::RefPtr<engine::Node> layout =
        engine::ui::LayoutLoader::createNode(kPopupBuyConfirmLayout);
    if (!layout || !item_) {
        return container;
    }
    // Each title node shows the message of its own name.
    for (const char* title : kConfirmTitles) {
        ItemViewHelper::setText(layout.get(), title, LocalizedString(title, ""));
    }
    ItemViewHelper::setItemImage(layout.get(), *item_);
    ItemViewHelper::setText(layout.get(), kNodeName, item_->name);
    // Both labels belong to the layout and are null if it lacks these nodes; showCount() checks
    // for that.
    priceLabel_ = NodeLookup::seekByName<engine::ui::Text>(layout.get(), kNodeTotal);
    countLabel_ = NodeLookup::seekByName<engine::ui::Text>(layout.get(), kNodeCount);
    showSeedKind(layout.get());
    showOwned(layout.get());
    // The small button and the larger area around it drive the same selector button, so either one
    // can be held to change the count.
    bindHoldButton(layout.get(), kNodeMinus, QuantitySelector::Button::MINUS);
    bindHoldButton(layout.get(), kNodeMinusArea, QuantitySelector::Button::MINUS);
    bindHoldButton(layout.get(), kNodePlus, QuantitySelector::Button::PLUS);
    bindHoldButton(layout.get(), kNodePlusArea, QuantitySelector::Button::PLUS);
    bindButton(layout.get(), kNodeOk, kButtonYes, [this]() { onDecide(); });
    bindButton(layout.get(), kNodeCancel, kButtonNo, [this]() { onCancel(); });
    okButton_ = NodeLookup::seekByName<engine::ui::Button>(layout.get(), kNodeOk);
    if (okButton_ && selector_.getMaxCount() < 1) {
        // Nothing can be paid for: only the cancel button leads out.
        okButton_->setEnabled(false);
    }
    // Needs the labels looked up above; it replaces the layout's own texts with the starting count
    // and price.
    showCount();
    // show() positions the container by its anchor point, so it needs the layout's size to end up
    // centred.
    container->setContentSize(layout->getContentSize());
    container->addChild(layout);
    return container;
}

void BuyConfirmPopup::showSeedKind(engine::Node* layout) {
    const bool free = item_->isNormalCoin;
    ItemViewHelper::setImage(layout, kNodeItemBack, free ? kConfirmNormalBase : kConfirmGoldBase);
    ItemViewHelper::setImage(layout, kNodeSeedIcon, free ? kConfirmNormalSeed : kConfirmGoldSeed);
    ItemViewHelper::setImage(layout, kNodeHeaderFrame,
                             free ? kConfirmNormalFrame : kConfirmGoldFrame);
    ItemViewHelper::setText(layout, kNodeHaveSeeds,
                            formatString("%d", ItemPurchase::getBalance(*item_)));
}

void BuyConfirmPopup::showOwned(engine::Node* layout) {
    // A shop-kind item is an exchange of seeds: what the player "has" is then the balance of the
    // other seed kind, not a number of owned pieces, and no size badge is shown.
    if (item_->kind == ITEM_KIND_SHOP) {
        ItemViewHelper::setText(layout, kNodeHaveItems,
                                formatString("%d", ItemPurchase::getOtherBalance(*item_)));
        ItemViewHelper::setText(layout, kNodeConfirm, LocalizedString(kConfirmExchange, ""));
        return;
    }
    ItemViewHelper::setText(
        layout, kNodeHaveItems,
        formatString("%d", UserData::getInstance()->getPossessingItemNum(item_->itemNo)));
    ItemViewHelper::setText(layout, kNodeConfirm, LocalizedString(kConfirmBuy, ""));
    ItemViewHelper::showSizeBadge(layout, *item_, true);
}

void BuyConfirmPopup::bindHoldButton(engine::Node* layout, const char* name,
                                     QuantitySelector::Button button) {
    auto* widget = NodeLookup::seekByName<engine::ui::Button>(layout, name);
    if (!widget) {
        return;
    }
    widget->setPressedActionEnabled(true);
    // BEGAN hands the press to the selector and starts the per-frame update. CANCELED has to
    // release just as ENDED does, or the count would run on after the finger has slid off the
    // button. The labels are refreshed on release too, since a quick tap can end before update()
    // has run.
    widget->addTouchEventListener(
        [this, button](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            switch (type) {
                case engine::ui::Widget::TouchEventType::BEGAN:
                    AudioManager::getInstance()->playSE(SE_ON_BTN);
                    selector_.press(button);
                    scheduleUpdate();
                    break;
                case engine::ui::Widget::TouchEventType::ENDED:
                case engine::ui::Widget::TouchEventType::CANCELED:
                    selector_.release(button);
                    showCount();
                    break;
                default:
                    break;
            }
        });
}

void BuyConfirmPopup::bindButton(engine::Node* layout, const char* name, const char* picture,
                                 std::function<void()> action) {
    auto* widget = NodeLookup::seekByName<engine::ui::Button>(layout, name);
    if (!widget) {
        return;
    }
    const std::string file = getFilePath(picture);
    widget->loadTextures(file, file, file);
    widget->setPressedActionEnabled(true);
    widget->addClickEventListener([action](engine::Ref*) {
        AudioManager::getInstance()->playSE(SE_ON_BTN);
        action();
    });
}

void BuyConfirmPopup::update(float delta) {
    // False from the selector means it needs no more frames, so the update stops itself; the next
    // press schedules it again. The labels are still written below, so the last step is not lost.
    if (!selector_.update(delta)) {
        unscheduleUpdate();
    }
    showCount();
}

void BuyConfirmPopup::showCount() {
    // The result is dropped on purpose of simplicity: the labels are rewritten whether or not the
    // count has changed.
    selector_.takeChanged();
    if (!item_) {
        return;
    }
    if (priceLabel_) {
        // The total, not the price of one piece: 3 pieces at 120 show 360. onDecide() computes the
        // same product for its callback.
        priceLabel_->setString(formatString("%d", selector_.getCount() * item_->price));
    }
    if (countLabel_) {
        countLabel_->setString(formatString("%d", selector_.getCount()));
    }
}

void BuyConfirmPopup::onDecide() {
    // The callback may open other popups or change the scene; this popup stays alive until
    // it has dismissed itself.
    engine::RefPtr<BuyConfirmPopup> self(this);
    // With a count of 0 the purchase callback is skipped, but the popup still closes.
    if (decide_ && item_ && selector_.getCount() >= 1) {
        decide_(item_->itemNo, selector_.getCount(), selector_.getCount() * item_->price,
                item_->isNormalCoin);
    }
    dismiss();
}

void BuyConfirmPopup::onCancel() {
    // Same precaution as in onDecide(): the callback may drop the last outside reference before
    // dismiss() is reached.
    engine::RefPtr<BuyConfirmPopup> self(this);
    if (cancel_ && item_) {
        cancel_(item_->itemNo);
    }
    dismiss();
}

void BuyConfirmPopup::onEnterTransitionDidFinish() {
    BasePopup::onEnterTransitionDidFinish();
    // Banners are requested here rather than in onEnter(), so they appear after the scene
    // transition. onExit() undoes this in reverse order, before the base class leaves.
    AdManager::getInstance()->showHeaderBanner(true);
    AdManager::getInstance()->showFooterBanner(true);
}

void BuyConfirmPopup::onExit() {
    AdManager::getInstance()->showHeaderBanner(false);
    AdManager::getInstance()->showFooterBanner(false);
    BasePopup::onExit();
}
