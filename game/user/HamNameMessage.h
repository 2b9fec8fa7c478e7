#pragma once

#include <string>

// Texts that name one of the player's hamsters (the review prompt, social posts, the lists).

// The name the player gave the hamster, or its kind's name when it is not owned; empty for
// an unknown id.
std::string hamsterName(int hamsterId);

// Every "[NAME]" becomes the name of one owned hamster chosen with lrand48; with no hamster
// owned the text stays as it is.
std::string replaceHamNameMessage(const std::string& text);
// Line feeds as replaceKaigyoCode, then the hamster's name.
std::string replaceReviewMessage(const std::string& text);
