#pragma once

// Connects the review prompt's decisions to the popup registry: popup 32 with the message
// (a hamster's name filled in), "review now" on the right and "later" on the left.
class ReviewPrompt {
public:
    static void install();

    ReviewPrompt() = delete;
};
