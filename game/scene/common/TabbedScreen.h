#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/platform/NativeObserver.h"

namespace engine {
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

// A screen of tabs over one content area (the shop, the owned items): the tabbed layout under
// the header with both seed counters, the chosen tab, the tab buttons and the slide of the
// tabs' views. The first tab is the food tab. Each screen makes its tabs' views and hangs them
// in the content area.
class TabbedScreen : public engine::Layer, public NativeObserver {
public:
    void initTab();
    void setTabClickEvent();
    void actionTab(int tab, bool show, bool animate);
    void onTabClicked(int tab);
    int getSelectedTab() const { return selectedTab_; }
    engine::ui::Widget* getContent() const { return content_; }
    engine::ui::Button* getTabButton(int tab) const;

    // A coin pack bought through the store: credited at the next frame, on success only.
    void onPurchase(std::string productId, int requestCode, bool success) override;

protected:
    // What tells one tabbed screen from another.
    struct Look {
        // The screen's name in log lines, and what a layout without a content area leaves out.
        const char* screenName;
        const char* missingWhat;
        // The screen's tag in its scene and its number for the header.
        int layerTag;
        int headerScreen;
        const char* layoutFile;
        const char* background;
        // Per tab: the button's and the decoration's node names and the button's picture.
        const char* const* tabNames;
        const char* const* decorationNames;
        const char* const* tabPictures;
        int tabCount;
        // The list background is raised after the list header, so it draws above it where
        // the two meet.
        bool backgroundAboveHeader;
    };

    explicit TabbedScreen(const Look& look);

    // A new scene holding `screen` with `tab` chosen, or null without a screen.
    static engine::RefPtr<engine::Scene> inScene(engine::RefPtr<TabbedScreen> screen, int tab);
    // The banner, the header, the drifting background and the layout; false when the layout
    // cannot be read or has no content area.
    bool buildScreen();
    bool isValidTab(int tab) const { return tab >= 0 && tab < look_.tabCount; }
    // Hangs `view` in the content area, as large as it, as the tab's view.
    void addTabView(int tab, engine::RefPtr<engine::Node> view);
    // The tab's view, or null before it is built.
    engine::Node* getTabView(int tab) const;

    // Whether the tab's button hears clicks (asked as the clicks are bound).
    virtual bool tabHearsClicks(int tab) const { return true; }
    // What runs once the tab's decoration has landed in front after the tab was shown.
    virtual std::function<void()> onTabLanded(int tab) const { return nullptr; }

private:
    void setSelectedTab(int tab);
    bool createLayout();

    Look look_;
    int selectedTab_ = 0;
    engine::ui::Widget* content_ = nullptr;
    engine::Node* listHeader_ = nullptr;
    engine::Node* listBackground_ = nullptr;
    std::vector<engine::ui::Button*> tabButtons_;
    std::vector<engine::Node*> decorations_;
    std::vector<engine::Node*> views_;
};
