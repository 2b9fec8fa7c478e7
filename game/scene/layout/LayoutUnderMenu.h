#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// The sliding menu at the bottom of the layout editor: a strip with the food and toy tabs and
// their hamsters, and below it the menu background that holds the item table. Down, only the
// strip and the tabs show above the banner; up, the whole menu has slid up by the height of
// its background. The open tab stands raised while the menu is up, with its hamster hopped in
// front of the strip; the close tab shows only while the menu is up.
class LayoutUnderMenu {
public:
    enum Tab { FOOD_TAB = 0, TOY_TAB = 1, TAB_COUNT = 2 };
    using Handler = std::function<void(engine::Ref* sender)>;

    // Builds the under menu (tag 2014) into `buttonLayer`, the size of `size`.
    bool build(engine::Node* buttonLayer, const engine::Size& size, Handler foodTab, Handler toyTab,
               Handler closeTab);

    engine::Node* getNode() const { return node_; }
    // M: the height of the menu background, the distance the menu slides.
    float getSlideDistance() const { return slideDistance_; }
    float getMenuBackgroundWidth() const { return backgroundWidth_; }

    // --- Slides -----------------------------------------------------------------------------
    bool isOpen() const { return open_; }
    bool isMoving() const { return moving_; }
    // `moveUnderMenu`: up by M, or down by M while the cage layer moves back to y 100. Nothing
    // happens when the menu already is where it would go or is sliding. `finished` runs when
    // the slide ends.
    void slide(bool up, engine::Node* cageLayer, std::function<void()> finished);
    // The end of a slide: the menu is open or shut now; the next frame shows the close tab.
    void finishSlide();
    // True once after a slide ended (the per-frame update shows or hides the close tab then).
    bool takeSlid();
    void showCloseTab(bool shown);

    // --- Tabs -------------------------------------------------------------------------------
    // Raises the tab `openTab` and lowers the other while the menu is `up`; lowers both when
    // it is down. Tabs already where they belong stay.
    void setTabPictures(int openTab, bool up);
    bool isTabRaised(int tab) const;

    // Whether a world point lies on the menu background or the strip.
    bool isOnMenu(const engine::Vec2& worldPoint) const;

private:
    void moveTab(int tab, bool raise);

    engine::Node* node_ = nullptr;
    float slideDistance_ = 0.0f;
    float backgroundWidth_ = 0.0f;
    bool open_ = false;
    bool moving_ = false;
    bool slid_ = false;
    bool raised_[TAB_COUNT] = {false, false};
};
