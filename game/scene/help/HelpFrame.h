#pragma once

#include <string>

#include "engine/base/RefPtr.h"

namespace engine {
class Label;
class Node;
}  // namespace engine
class ModalLayer;

// The furniture both help screens share: the banner, the header, the drifting background and
// a frame used as a plain panel. The panel is no popup: it leaves the popup stack at once, so
// the back key still works on these screens.
class HelpFrame {
public:
    // Builds it all on `screen` with the header of `headerScreen`; the panel, or null when it
    // cannot be built.
    static ModalLayer* build(engine::Node* screen, int headerScreen);
    // A topic title in the help screens' look, centred where it is placed.
    static engine::RefPtr<engine::Label> createTitle(const std::string& text);

    HelpFrame() = delete;
};
