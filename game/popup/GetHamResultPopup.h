#pragma once

#include <functional>

#include "game/popup/BasePopup.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

// The lottery's result: a capsule drops and opens, the screen flashes white, and behind the
// flash the new hamster stands in front of its rank's background with its profile and stars.
// Its two buttons lead to the cage or back to the shop's hamster tab (both hidden while the
// tutorial runs, which moves on by itself).
class GetHamResultPopup : public BasePopup {
public:
    // Null for a hamster the master data does not have. The caller shows it.
    static engine::RefPtr<GetHamResultPopup> createWithHamId(int hamsterId);

    engine::RefPtr<engine::ui::Layout> popupView() override;
    bool isOutAreaGray() override { return false; }
    bool isOutAreaCancelable() override { return false; }
    bool withRectangleAD() override { return false; }

    int getHamsterId() const { return hamsterId_; }
    // What advances the tutorial two seconds after the reveal while it runs (the screen that
    // draws hands it in).
    void setTutorialStep(std::function<void()> step) { tutorialStep_ = std::move(step); }
    // The cage (or the shop) opened from here shows the "cage is full" message: the player
    // has just filled the first page and has no extension yet.
    static bool isCageFullMessageDue();

    void onEnter() override;
    void onExit() override;

protected:
    GetHamResultPopup() = default;

private:
    void fillResult(engine::Node* layout);
    void bindButton(engine::Node* layout, const char* name, const char* picture,
                    void (GetHamResultPopup::*handler)());
    void runCapsule();
    void reveal();
    void onRevealed();
    void onToCage();
    void onToShop();

    int hamsterId_ = 0;
    std::function<void()> tutorialStep_;
    engine::Node* result_ = nullptr;
    engine::Sprite* capsule_ = nullptr;
    engine::LayerColor* white_ = nullptr;
};
