#pragma once

#include "game/scene/common/TabbedScreen.h"
#include "game/ui/ScreenNavigator.h"

// The shop: four tabs, each a scrolling list (food, toys, the hamster lottery with the cage
// extension, the seed exchange), under the header with both seed counters. Only the chosen
// tab's list is built before the screen has faded in; the other three follow hidden.
// Other screens find it in its scene by tag 1000006.
class ShopScene : public TabbedScreen {
public:
    // A new scene holding the shop with `tab` chosen; the flags ask for the entry popups 21
    // (the cage is full) and 22 (food is needed). Null when the shop cannot be built.
    static engine::RefPtr<engine::Scene> createScene(int tab, bool capacityMessage,
                                                     bool foodMessage);
    static engine::RefPtr<engine::Scene> createScene(bool capacityMessage, bool foodMessage);
    static engine::RefPtr<ShopScene> create(bool capacityMessage, bool foodMessage);

    using engine::Layer::init;
    virtual bool init(bool capacityMessage, bool foodMessage);

    // --- Tabs -----------------------------------------------------------------------------
    void createContent(int tab);
    void createContentOther(int tab);
    // The tab's view, or null before it is built.
    engine::Node* getContentItemView(int tab) const { return getTabView(tab); }

    // --- Handlers -------------------------------------------------------------------------
    // Removes the popup numbered by the sender's tag.
    void onNoEffectBtn(engine::Ref* sender);

    // --- Lifecycle ------------------------------------------------------------------------
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void update(float delta) override;

protected:
    ShopScene();

    // The tutorial leads the player through the hamster tab: until it is over, only that
    // tab's button hears clicks, and the hamster tab's landing runs the next tutorial step.
    bool tabHearsClicks(int tab) const override;
    std::function<void()> onTabLanded(int tab) const override;

private:
    engine::RefPtr<engine::Node> createTabView(int tab) const;

    bool capacityMessage_ = false;
    bool foodMessage_ = false;
};
