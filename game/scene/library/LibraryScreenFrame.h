#pragma once

#include <string>

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

// What the encyclopedia's screens share: the footer banner's placeholder, the header without
// the hamster count, the drifting paw background and the back key; their layout hung below the
// header; and the fitting that keeps the layout's footer above the banner on short screens.
class LibraryScreenFrame {
public:
    // Banner, header for `screenName` (_e_screen_name_), background and back key
    // (_e_transition_scene) on `screen`.
    static void addCommonFrame(engine::Node* screen, int screenName, int backTransition);
    // Loads `file`, anchored at its top-left corner and hung below the header, into `screen`.
    // Null, with a log line naming `screenName`, when it cannot be read.
    static engine::RefPtr<engine::Node> hangLayout(engine::Node* screen, const std::string& file,
                                                   const char* screenName);
    // How far the footer's world y lies below where it belongs (negative: above it); 0 without
    // a footer.
    static float footerShortfall(const engine::Node* footer);
    // Moves the footer up by `d`.
    static void raiseFooter(engine::Node* footer, float d);
    // Makes `body` `d` shorter (never below 0), keeping its top edge where it was.
    static void shortenKeepingTop(engine::Node* body, float d);

    LibraryScreenFrame() = delete;
};
