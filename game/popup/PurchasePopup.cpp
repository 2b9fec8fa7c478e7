/*
 * Lists the coin packs from the purchase table and turns a tap on one into a store purchase.
 * popupView() loads the layout, wires its buttons and calls addRow() for each listed pack; a row's
 * listener hands the tap to onRowClicked(), which asks the store. The result comes back through
 * onPurchase(), for which onEnter() registers the popup with MessageManager and onExit() takes it
 * out again. The ad banners are switched on only after the enter transition.
 */
#include "game/popup/PurchasePopup.h"

#include "engine/action/CallFunc.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/NodeLookup.h"
#include "game/data/DataTable.h"
#include "game/data/PurchaseData.h"
#include "game/platform/AdManager.h"
#include "game/platform/BrowserLauncher.h"
#include "game/platform/IAPBridge.h"
#include "game/platform/MessageManager.h"
#include "game/platform/TrackingController.h"
#include "game/platform/WebPages.h"
#include "game/popup/ItemViewHelper.h"
#include "game/popup/PurchaseConstants.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"
#include "game/util/StringUtil.h"

using engine::ui::NodeLookup;
using namespace PurchaseConstants;

namespace {

// Packs 1 to 3 map to kRowBases[0] to [2]; pack 0, a negative number or pack 4 gets kRowBaseOther.
// The bound comes from the array's size, so a picture added there is picked up here.
const char* rowBaseOf(int packNo) {
    constexpr int kOwnBases = static_cast<int>(sizeof kRowBases / sizeof kRowBases[0]);
    return packNo >= 1 && packNo <= kOwnBases ? kRowBases[packNo - 1] : kRowBaseOther;
}

}  // namespace

engine::RefPtr<PurchasePopup> PurchasePopup::create() {
    engine::RefPtr<PurchasePopup> popup(new PurchasePopup());
    return popup->init() ? popup : nullptr;
}

bool PurchasePopup::isListed(const PurchaseData& pack) {
    // The buy count is read only for one-time packs; such a pack is listed at count 0 and left out
    // from 1 on.
    return !pack.isOnce || UserData::getInstance()->getBuyCount(pack.packNo) < 1;
}

engine::RefPtr<engine::ui::Layout> PurchasePopup::popupView() {
    engine::RefPtr<engine::ui::Layout> container = engine::ui::Layout::create();
    engine::RefPtr<engine::Node> layout =
        engine::ui::LayoutLoader::createNode(kPopupPurchaseLayout);
    // Without the layout the view is an empty container rather than null: it has no rows and no
    // close button.
    if (!layout) {
        return container;
    }
    bindButtons(layout.get());
    ItemViewHelper::setImage(layout.get(), kNodeTitle, kTitle);
    if (auto* list = NodeLookup::seekByName<engine::ui::ListView>(layout.get(), kNodeList)) {
        for (const auto& entry : DataTable::getInstance()->getPurchaseMap()) {
            if (isListed(entry.second)) {
                addRow(list, entry.second);
            }
        }
    }
    container->setContentSize(layout->getContentSize());
    container->addChild(layout);
    return container;
}

void PurchasePopup::bindButtons(engine::Node* layout) {
    bindCloseButton(layout, kNodeClose, kCloseButton);
    if (auto* seller = NodeLookup::seekByName<engine::ui::Button>(layout, kNodeSellerInfo)) {
        const std::string picture = getFilePath(kSellerInfoButton);
        seller->loadTextures(picture, picture, picture);
        seller->addClickEventListener([](engine::Ref*) {
            AudioManager::getInstance()->playSE(SE_ON_BTN);
            BrowserLauncher::launchUrl(getSellerInfoUrl());
        });
    }
}

void PurchasePopup::addRow(engine::ui::ListView* list, const PurchaseData& pack) {
    engine::RefPtr<engine::Node> row = engine::ui::LayoutLoader::createNode(kItemPurchaseLayout);
    if (!row) {
        engine::log("PurchasePopup: no row layout \"%s\"; pack %d is not listed",
                    kItemPurchaseLayout, pack.packNo);
        return;
    }
    ItemViewHelper::setImage(row.get(), kNodeIcon,
                             formatString(kPackPictureFormat, pack.image.c_str()));
    // Read once per row, so the price sent to tracking on a tap is the same text the row shows.
    const std::string priceText = IAPBridge::getPriceText(pack.productId);
    ItemViewHelper::setText(row.get(), kNodePrice, priceText);
    if (pack.salePercent > 0) {
        if (engine::Node* sale = NodeLookup::seekNodeByName(row.get(), kNodeSale)) {
            sale->setVisible(true);
            ItemViewHelper::setText(sale, kNodeSaleText,
                                    formatString(kSaleFormat, pack.salePercent));
        }
    }
    if (engine::ui::ImageView* base =
            ItemViewHelper::setImage(row.get(), kNodeBase, rowBaseOf(pack.packNo))) {
        base->setTouchEnabled(true);
        // The list still scrolls when a drag starts on a pack.
        base->setSwallowTouches(false);
        // The listener runs after this call has returned, so it takes copies of the id and price
        // instead of holding the reference to `pack`.
        const std::string productId = pack.productId;
        base->addClickEventListener([this, list, productId, priceText](engine::Ref* sender) {
            onRowClicked(list, dynamic_cast<engine::ui::Widget*>(sender), productId, priceText);
        });
    }
    engine::RefPtr<engine::ui::Layout> cell = engine::ui::Layout::create();
    cell->setContentSize(row->getContentSize());
    cell->addChild(row);
    list->pushBackCustomItem(cell);
}

void PurchasePopup::onRowClicked(engine::ui::ListView* list, engine::ui::Widget* base,
                                 const std::string& productId, const std::string& priceText) {
    // The null test comes first because the other two tests use `base`. As rows do not swallow
    // touches, a touch may end outside the list or belong to a scroll, and neither may start a
    // purchase.
    if (!base || !ItemViewHelper::containsWorldPoint(list, base->getTouchEndPosition()) ||
        !ItemViewHelper::isTap(base)) {
        return;
    }
    TrackingController::sendEventTracking(EVENT_PURCHASE, 0, priceText);
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    IAPBridge::purchase(productId, kPurchaseRequestCode);
}

// Product and request code are ignored: any success reported while the popup is registered closes
// it, and a failure leaves it open for another try.
void PurchasePopup::onPurchase(std::string, int, bool success) {
    // The store answers on the rendering thread; the popup reacts on its next frame.
    runAction(engine::CallFunc::create([this, success]() {
        if (success) {
            // dismiss() may drop the last other reference to the popup while this lambda still
            // runs; `self` keeps it alive until the block ends.
            engine::RefPtr<PurchasePopup> self(this);
            dismiss();
        }
    }));
}

std::string PurchasePopup::getSellerInfoUrl() { return WebPages::sellerInformation(); }

void PurchasePopup::onEnter() {
    BasePopup::onEnter();
    TrackingController::sendScreenTracking(SCREEN_PURCHASE_POP, "");
    MessageManager::getInstance()->addObserver(this);
}

void PurchasePopup::onEnterTransitionDidFinish() {
    BasePopup::onEnterTransitionDidFinish();
    AdManager::getInstance()->showHeaderBanner(true);
    AdManager::getInstance()->showFooterBanner(true);
    AdManager::getInstance()->showMainIcon(false);
}

// Sets fixed ad states instead of restoring earlier ones, so the result is the same if the popup
// leaves before its enter transition has finished.
void PurchasePopup::onExit() {
    MessageManager::getInstance()->removeObserver(this);
    AdManager::getInstance()->showHeaderBanner(false);
    AdManager::getInstance()->showFooterBanner(false);
    AdManager::getInstance()->showMainIcon(true);
    BasePopup::onExit();
}
