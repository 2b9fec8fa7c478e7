#pragma once

#include <string>

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

// The layout the shop and the owned-items screen share: hung below the header, a content
// area for the lists above the footer banner, a list header and background, and a row of
// tabs, each a button with a hamster decoration behind it.
class TabbedScreenLayout {
public:
    // One tab's node names and its button picture.
    struct Tab {
        const char* buttonName;
        const char* decorationName;
        const char* picture;
    };

    // The banner picture along the bottom, behind the footer ad.
    static void addFooterBanner(engine::Node* screen);
    // The list screens' background: `picture` (localized) tiled and drifting.
    static void addDriftingBackground(engine::Node* screen, const char* picture);
    // Loads `file`, anchored at its top-left corner and hung below the header, into `screen`.
    // Null, with a log line naming `screenName`, when it cannot be read.
    static engine::RefPtr<engine::Node> attach(engine::Node* screen, const char* file,
                                               const char* screenName);
    // Finds the tab's button and decoration below `layout`; the button gets its picture for
    // every state and the press zoom. Either may come back null when the layout lacks it.
    static void bindTab(engine::Node* layout, const Tab& tab, engine::ui::Button** button,
                        engine::Node** decoration);
    // Shrinks the content area from below so that the lists end above the footer banner.
    static void fitContentAboveBanner(engine::ui::Widget* content);

    TabbedScreenLayout() = delete;
};
