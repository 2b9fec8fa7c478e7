#pragma once

#include <array>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/platform/NativeObserver.h"
#include "game/ui/ScreenNavigator.h"

namespace engine {
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

// The owned items: the food and the toys the player has, as two tabbed grids under the header
// with both seed counters. Other screens find it in its scene by tag 1000008.
class ItemScene : public engine::Layer, public NativeObserver {
public:
    static engine::RefPtr<engine::Scene> createScene();
    // Null when the screen cannot be built.
    static engine::RefPtr<engine::Scene> createScene(int tab);
    static engine::RefPtr<ItemScene> create();

    bool init() override;

    void initTab();
    void setTabClickEvent();
    void actionTab(int tab, bool show, bool animate);
    void onTabClicked(int tab);
    int getSelectedTab() const { return selectedTab_; }
    // The tab's grid.
    engine::Node* getGridView(int tab) const;
    engine::ui::Button* getTabButton(int tab) const;

    // A coin pack bought through the store: credited at the next frame, on success only.
    void onPurchase(std::string productId, int requestCode, bool success) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void update(float delta) override;

protected:
    ItemScene() = default;

private:
    void setSelectedTab(int tab);
    void createBanner();
    void createBackground();
    bool createLayout();
    void createGrids();
    static bool isValidTab(int tab);

    int selectedTab_ = ITEM_TAB_FOOD;
    engine::ui::Widget* content_ = nullptr;
    engine::Node* listHeader_ = nullptr;
    engine::Node* listBackground_ = nullptr;
    std::array<engine::ui::Button*, ITEM_TAB_MAX> tabButtons_{};
    std::array<engine::Node*, ITEM_TAB_MAX> decorations_{};
    std::array<engine::Node*, ITEM_TAB_MAX> grids_{};
};
