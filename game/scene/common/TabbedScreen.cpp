/*
 * Assembles a tabbed screen and switches between its tabs. buildScreen has to succeed first,
 * because it finds the content area that addTabView fills. initTab then sets the drawing order,
 * binds the clicks and raises the tab held in selectedTab_, so inScene must have chosen the tab
 * before that. Buttons, decorations and views lie in parallel vectors under the same tab index.
 */
#include "game/scene/common/TabbedScreen.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeLookup.h"
#include "game/popup/ShopConstants.h"
#include "game/scene/common/CoinPackCredit.h"
#include "game/scene/common/TabAnimation.h"
#include "game/scene/common/TabbedScreenLayout.h"
#include "game/ui/MenuController.h"
#include "game/util/AudioManager.h"

using engine::ui::NodeLookup;
using namespace ShopConstants;

namespace {

void setLocalZOrderOf(engine::Node* node, int z) {
    if (node) {
        node->setLocalZOrder(z);
    }
}

}  // namespace

// Every vector starts with tabCount null entries, so a tab's slot can be written and read by index
// before its node exists.
TabbedScreen::TabbedScreen(const Look& look)
    : look_(look),
      tabButtons_(look.tabCount, nullptr),
      decorations_(look.tabCount, nullptr),
      views_(look.tabCount, nullptr) {}

engine::RefPtr<engine::Scene> TabbedScreen::inScene(engine::RefPtr<TabbedScreen> screen, int tab) {
    if (!screen) {
        return nullptr;
    }
    screen->setSelectedTab(tab);
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(screen, 0, screen->look_.layerTag);
    return scene;
}

void TabbedScreen::setSelectedTab(int tab) {
    // A number out of range falls back to the first tab instead of failing: with three tabs, both
    // 3 and -1 open tab 0.
    if (!isValidTab(tab)) {
        engine::log("%s: there is no tab %d; the food tab opens", look_.screenName, tab);
        tab = 0;
    }
    selectedTab_ = tab;
}

bool TabbedScreen::buildScreen() {
    TabbedScreenLayout::addFooterBanner(this);
    MenuController::getInstance()->createHeaderMenu(this, look_.headerScreen);
    TabbedScreenLayout::addDriftingBackground(this, look_.background);
    return createLayout();
}

bool TabbedScreen::createLayout() {
    engine::RefPtr<engine::Node> layout =
        TabbedScreenLayout::attach(this, look_.layoutFile, look_.screenName);
    if (!layout) {
        return false;
    }
    content_ = NodeLookup::seekWidgetByName(layout.get(), kNodeContent);
    listHeader_ = NodeLookup::seekNodeByName(layout.get(), kNodeListHeader);
    listBackground_ = NodeLookup::seekNodeByName(layout.get(), kNodeListBackground);
    for (int tab = 0; tab < look_.tabCount; ++tab) {
        TabbedScreenLayout::bindTab(
            layout.get(), {look_.tabNames[tab], look_.decorationNames[tab], look_.tabPictures[tab]},
            &tabButtons_[tab], &decorations_[tab]);
    }
    // Only the content area is required. The list nodes, buttons and decorations may be null, and
    // the steps that use them skip those.
    if (!content_) {
        engine::log("%s: the layout has no \"%s\"; no %s", look_.screenName, kNodeContent,
                    look_.missingWhat);
        return false;
    }
    TabbedScreenLayout::fitContentAboveBanner(content_);
    return true;
}

void TabbedScreen::addTabView(int tab, engine::RefPtr<engine::Node> view) {
    if (!view) {
        return;
    }
    // Reads content_ without a test, so views can be added only after the layout was built.
    view->setContentSize(content_->getContentSize());
    // Only a bare pointer is kept; the content area holds the reference once the view is its
    // child.
    views_[tab] = view.get();
    content_->addChild(view);
}

engine::Node* TabbedScreen::getTabView(int tab) const {
    return isValidTab(tab) ? views_[tab] : nullptr;
}

engine::ui::Button* TabbedScreen::getTabButton(int tab) const {
    return isValidTab(tab) ? tabButtons_[tab] : nullptr;
}

void TabbedScreen::initTab() {
    setLocalZOrderOf(content_, kContentZ);
    // The list header and background stand at the same height: the later one draws above.
    if (look_.backgroundAboveHeader) {
        setLocalZOrderOf(listHeader_, kListHeaderZ);
        setLocalZOrderOf(listBackground_, kListBackgroundZ);
    } else {
        setLocalZOrderOf(listBackground_, kListBackgroundZ);
        setLocalZOrderOf(listHeader_, kListHeaderZ);
    }
    for (int tab = 0; tab < look_.tabCount; ++tab) {
        setLocalZOrderOf(tabButtons_[tab], kTabButtonZ);
        setLocalZOrderOf(decorations_[tab], kDecorationBehindZ);
    }
    setTabClickEvent();
    // Only the chosen tab is moved; the others stay as the layout and their builders left them.
    actionTab(selectedTab_, true, false);
}

void TabbedScreen::setTabClickEvent() {
    for (int tab = 0; tab < look_.tabCount; ++tab) {
        engine::ui::Button* button = tabButtons_[tab];
        if (!button || !tabHearsClicks(tab)) {
            continue;
        }
        button->addClickEventListener([this, tab](engine::Ref*) { onTabClicked(tab); });
    }
}

void TabbedScreen::onTabClicked(int tab) {
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    // The sound plays even for the tab already open, but the motion is skipped, since its relative
    // steps would lift that tab again.
    if (tab == selectedTab_ || !isValidTab(tab)) {
        return;
    }
    const int old = selectedTab_;
    // With tab 0 open and tab 2 clicked, 2 rises while 0 sinks. selectedTab_ changes last, so
    // onTabLanded, asked during the first call, still sees the old tab, while the callback it
    // returns runs later and sees the new one.
    actionTab(tab, true, true);
    actionTab(old, false, true);
    selectedTab_ = tab;
}

void TabbedScreen::actionTab(int tab, bool show, bool animate) {
    if (!isValidTab(tab)) {
        return;
    }
    // onTabLanded is asked for its callback on a hide too, but TabAnimation runs it only for a
    // show.
    TabAnimation::actionTab(views_[tab], tabButtons_[tab], decorations_[tab], show, animate,
                            onTabLanded(tab));
}

void TabbedScreen::onPurchase(std::string productId, int, bool success) {
    // The header is found by the tag inScene gave this screen. If the running scene has no such
    // child by then, the credit still stands and only the refresh is left out.
    CoinPackCredit::creditOnNextFrame(this, productId, success,
                                      CoinPackCredit::runningScreenHeader(look_.layerTag));
}
