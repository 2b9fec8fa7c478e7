#pragma once

#include <functional>

#include "engine/ui/ListView.h"
#include "game/scene/common/PurchaseOffer.h"

struct HamGachaPriceData;
struct MasterItemData;

namespace engine {
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The shop's hamster tab: the hamster lottery, with the player's hamsters and free places in
// a speech bubble and the price of the next draw, and the cage extension below it. A button
// sliding in from the side opens the list of every hamster kind. The numbers are those of the
// moment the tab is built; a draw or an extension leaves the shop, so they never go stale.
class HamsterView : public engine::ui::ListView {
public:
    static engine::RefPtr<HamsterView> create();

    // Showing the tab slides the list button in; hiding it puts the button back off screen.
    void setVisible(bool visible) override;

    // The weighted draw for the player: a hamster id, or −1 when no kind can be drawn.
    int getGacha() const;
    const MasterItemData* getNextExtendItem() const;
    // The player is short of seeds: free seeds lead to the exchange tab, gold seeds to the coin
    // purchase (the shared purchase offer).
    void popupShortSeed(bool isNormalCoin);
    PurchaseOffer& getOffer() { return offer_; }
    // The lottery button (the tutorial points at it).
    engine::ui::Button* getHamGachaBtn() const { return gachaButton_; }
    engine::ui::Button* getHamListBtn() const { return hamListButton_; }
    engine::ui::Button* getExtendBtn() const { return extendButton_; }

    // --- Handlers -------------------------------------------------------------------------
    void onGachaClicked(engine::Ref* sender);
    void onExtendClicked(engine::Ref* sender);
    void onHamListClicked(engine::Ref* sender);
    void onGachaConfirmOk(engine::Ref* sender);
    void onGachaConfirmCancel(engine::Ref* sender);
    void onExtendConfirmOk(engine::Ref* sender);
    void onExtendConfirmCancel(engine::Ref* sender);

private:
    HamsterView() = default;
    bool initView();
    void showLottery(engine::Node* layout);
    void showBubble(engine::Node* layout, int have, int freePlaces, bool offered);
    void showPrice(engine::Node* layout);
    void showExtension(engine::Node* layout);
    void bindLottery(engine::Node* layout, bool offered);
    void bindExtension(engine::Node* layout);
    void bindHamList(engine::Node* layout);
    void startHamListAnimation();
    void stopHamListAnimation();
    void startHamListWiggle();
    void removeYesNoPopup();
    bool isOnHamListButton(const engine::ui::Widget* sender) const;
    static void colorBubbleNumbers(engine::ui::Text* bubble, int have, int freePlaces);
    static const char* coinName(bool isNormalCoin);
    static PurchaseOffer::Policy shortSeedPolicy();

    const HamGachaPriceData* priceRow_ = nullptr;
    const MasterItemData* extendItem_ = nullptr;
    engine::ui::Button* gachaButton_ = nullptr;
    engine::ui::Button* extendButton_ = nullptr;
    engine::ui::Button* hamListButton_ = nullptr;
    PurchaseOffer offer_{this, shortSeedPolicy()};
};
