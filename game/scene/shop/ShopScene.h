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

// The shop: four tabs, each a scrolling list (food, toys, the hamster lottery with the cage
// extension, the seed exchange), under the header with both seed counters. Only the chosen
// tab's list is built before the screen has faded in; the other three follow hidden.
// Other screens find it in its scene by tag 1000006.
class ShopScene : public engine::Layer, public NativeObserver {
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
    engine::Node* getContentItemView(int tab) const;
    void initTab();
    void setTabClickEvent();
    void actionTab(int tab, bool show, bool animate);
    int getSelectedTab() const { return selectedTab_; }
    engine::ui::Widget* getContent() const { return content_; }
    engine::ui::Button* getTabButton(int tab) const;

    // --- Handlers -------------------------------------------------------------------------
    void onTabClicked(int tab);
    // Removes the popup numbered by the sender's tag.
    void onNoEffectBtn(engine::Ref* sender);
    // A coin pack bought through the store: credited at the next frame, on success only.
    void onPurchase(std::string productId, int requestCode, bool success) override;

    // --- Lifecycle ------------------------------------------------------------------------
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void update(float delta) override;

protected:
    ShopScene() = default;

private:
    void setSelectedTab(int tab);
    void createBanner();
    void createBackground();
    bool createLayout();
    engine::RefPtr<engine::Node> createTabView(int tab) const;
    static bool isValidTab(int tab);

    int selectedTab_ = SHOP_TAB_FOOD;
    bool capacityMessage_ = false;
    bool foodMessage_ = false;
    engine::ui::Widget* content_ = nullptr;
    engine::Node* listHeader_ = nullptr;
    engine::Node* listBackground_ = nullptr;
    std::array<engine::ui::Button*, SHOP_TAB_MAX> tabButtons_{};
    std::array<engine::Node*, SHOP_TAB_MAX> decorations_{};
    std::array<engine::Node*, SHOP_TAB_MAX> views_{};
};
