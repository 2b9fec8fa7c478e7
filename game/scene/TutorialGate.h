#pragma once

// What the shop and the owned-items screen ask of the tutorial. Many handlers do nothing, or
// something else, until the tutorial is finished; the tutorial itself is advanced from a few
// places of the shop. The tutorial is not built yet: runNextTutorial() writes a log line
// naming the call it stands for, and the tutorial's issue makes it the real call.
class TutorialGate {
public:
    // The saved "tutorial_state" is 13.
    static bool isComplete();
    // TutorialManager::runNextTutorial().
    static void runNextTutorial();

    TutorialGate() = delete;
};
