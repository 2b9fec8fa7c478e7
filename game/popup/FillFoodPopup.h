#pragma once

#include <functional>

#include "game/popup/BasePopup.h"

// The food refill of one cage page's bowl, opened from the bowl on the cage screen: the bowl's
// food, how full the bowl is and how many the player owns, with a refill by the same food
// (which the caller carries out) and the choice of another food in the layout editor.
class FillFoodPopup : public BasePopup {
public:
    // Null for a page outside the cage. The refill callback may be empty. The caller shows it.
    static engine::RefPtr<FillFoodPopup> createWithParam(int page, std::function<void()> refill);

    engine::RefPtr<engine::ui::Layout> popupView() override;
    bool isOutAreaGray() override { return true; }
    bool isOutAreaCancelable() override { return false; }
    bool withRectangleAD() override { return true; }

    int getPage() const { return page_; }
    // Where the layout editor opens for another food of `page`: scrolled to that page.
    static engine::Vec2 getEditorPosition(int page);

    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    FillFoodPopup() = default;

private:
    void bindButtons(engine::Node* layout, int foodNo);
    void onOtherFood(int foodNo);
    void onRefill();

    int page_ = 0;
    std::function<void()> refill_;
};
