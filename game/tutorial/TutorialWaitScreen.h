#pragma once

// The screen shown while the tutorial hamster is on its way: it forces the hamster's visit to
// the first food placement, shows an animated hamster that swallows every tap, and after 3.5 s
// changes to a new cage screen, which shows the hamster there.
class TutorialWaitScreen {
public:
    static void createWaitScreen();
    // The first placement (lowest position) holding a food gets the tutorial hamster's action
    // and a full stay; false when the cage holds no food.
    static bool forceTutorialVisit();

    TutorialWaitScreen() = delete;
};
