#pragma once

#include <functional>

#include "game/popup/BasePopup.h"
#include "game/popup/QuantitySelector.h"

struct MasterItemData;

namespace engine {
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The confirmation of a purchase or a seed exchange, with the number of pieces to take: the
// shop's lists, the exchange, the cage and the layout editor open it once the balance pays
// one piece. The count can never pass what the balance pays and the owning limit allows.
class BuyConfirmPopup : public BasePopup {
public:
    // (item number, count, total price, paid with free seeds)
    using DecideCallback = std::function<void(int, int, int, bool)>;
    // (item number)
    using CancelCallback = std::function<void(int)>;

    // Null for an unknown item. Either callback may be empty. The caller shows it.
    static engine::RefPtr<BuyConfirmPopup> createWithParam(int itemNo, DecideCallback decide,
                                                           CancelCallback cancel);
    static engine::RefPtr<BuyConfirmPopup> create();

    engine::RefPtr<engine::ui::Layout> popupView() override;
    bool isOutAreaGray() override { return true; }
    bool isOutAreaCancelable() override { return false; }
    bool withRectangleAD() override { return false; }

    int getItemNo() const;
    int getCount() const { return selector_.getCount(); }
    int getMaxCount() const { return selector_.getMaxCount(); }

    // Runs only while plus or minus is held.
    void update(float delta) override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    BuyConfirmPopup() = default;

private:
    bool initWithParam(int itemNo, DecideCallback decide, CancelCallback cancel);
    void showSeedKind(engine::Node* layout);
    void showOwned(engine::Node* layout);
    void bindHoldButton(engine::Node* layout, const char* name, QuantitySelector::Button button);
    void bindButton(engine::Node* layout, const char* name, const char* picture,
                    std::function<void()> action);
    void showCount();
    void onDecide();
    void onCancel();

    const MasterItemData* item_ = nullptr;
    QuantitySelector selector_;
    DecideCallback decide_;
    CancelCallback cancel_;
    engine::ui::Text* priceLabel_ = nullptr;
    engine::ui::Text* countLabel_ = nullptr;
    engine::ui::Button* okButton_ = nullptr;
};
