#pragma once

#include <string>

#include "game/popup/ModalLayer.h"

// The notice after a cage extension (popup 19): the new hamster capacity, and an OK button
// that leads to the hamster tab of the shop. Always laid out for the rectangle ad.
class CageExtentionFinishPopup : public ModalLayer {
public:
    // `messageFormat` takes the new capacity as its one %d.
    static engine::RefPtr<CageExtentionFinishPopup> create(int popupNo, int bodyHeight,
                                                           const std::string& messageFormat);

    void exec() override;
    void remove() override;
    void closeCallback(engine::Ref* sender);
    void onGoShopHam(engine::Ref* sender);

    int getPopupNo() const { return popupNo_; }
    // 5 places, and 5 more per bought extension page.
    static int hamsterCapacity();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    CageExtentionFinishPopup() = default;

private:
    bool initWithFormat(int popupNo, int bodyHeight, const std::string& messageFormat);
    void addMessage(const std::string& message, int capacity);

    int popupNo_ = 0;
};
