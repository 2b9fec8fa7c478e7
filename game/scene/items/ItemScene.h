#pragma once

#include "game/scene/common/TabbedScreen.h"
#include "game/ui/ScreenNavigator.h"

// The owned items: the food and the toys the player has, as two tabbed grids under the header
// with both seed counters. Other screens find it in its scene by tag 1000008.
class ItemScene : public TabbedScreen {
public:
    static engine::RefPtr<engine::Scene> createScene();
    // Null when the screen cannot be built.
    static engine::RefPtr<engine::Scene> createScene(int tab);
    static engine::RefPtr<ItemScene> create();

    bool init() override;

    // The tab's grid.
    engine::Node* getGridView(int tab) const { return getTabView(tab); }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void update(float delta) override;

protected:
    ItemScene();

private:
    void createGrids();
};
