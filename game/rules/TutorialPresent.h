#pragma once

// The present at the end of the main tutorial: 1000 free and 10 gold seeds, and the tutorial
// marked finished, in one write. It is paid once: a tutorial already finished gets nothing.
class TutorialPresent {
public:
    static constexpr int kFreeSeeds = 1000;
    static constexpr int kGoldSeeds = 10;

    // True when the present and the finished state reached the store; false when the tutorial
    // was already finished or the write failed (then nothing of it was written).
    static bool give();

    TutorialPresent() = delete;
};
