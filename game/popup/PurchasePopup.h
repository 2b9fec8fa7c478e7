#pragma once

#include <string>

#include "game/platform/NativeObserver.h"
#include "game/popup/BasePopup.h"

struct PurchaseData;

namespace engine {
namespace ui {
class ListView;
}  // namespace ui
}  // namespace engine

// The coin packs the store sells, each with the store's own price text and, where there is
// one, its sale badge; a one-time pack is gone once bought. A tap on a pack (not a drag of
// the list) starts the store purchase. The popup stays open while the store works and closes
// itself after a success; the screen that opened it credits the seeds.
class PurchasePopup : public BasePopup, public NativeObserver {
public:
    static engine::RefPtr<PurchasePopup> create();

    engine::RefPtr<engine::ui::Layout> popupView() override;
    bool isOutAreaGray() override { return true; }
    bool isOutAreaCancelable() override { return false; }
    bool withRectangleAD() override { return false; }

    // The store's answer; a success closes the popup at the next frame.
    void onPurchase(std::string productId, int requestCode, bool success) override;

    // A pack is listed unless it is a one-time pack already bought.
    static bool isListed(const PurchaseData& pack);
    // The seller information page (a build setting's host and the page's path).
    static std::string getSellerInfoUrl();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    PurchasePopup() = default;

private:
    void bindButtons(engine::Node* layout);
    void addRow(engine::ui::ListView* list, const PurchaseData& pack);
    void onRowClicked(engine::ui::ListView* list, engine::ui::Widget* base,
                      const std::string& productId, const std::string& priceText);
};
