#pragma once

namespace engine {
class Node;
}

// What the back key does on a screen.
enum _e_transition_scene {
    TRANSITION_MAIN = 0,      // to the cage screen
    TRANSITION_MENU = 1,      // to the menu screen
    TRANSITION_HELP = 2,      // to the help screen
    TRANSITION_HAM_LIST = 3,  // to the hamster list
    TRANSITION_EXIT_AD = 4,   // no screen change: the exit ad
};

// Binds the Android back key (Escape on a desktop) to a screen: released while no popup is
// open, it performs the screen's transition.
class BackEventController {
public:
    static void setBackEventLisner(engine::Node* node, int transition);
    // The transition itself, as the key performs it.
    static void performTransition(int transition);

    BackEventController() = delete;
};
