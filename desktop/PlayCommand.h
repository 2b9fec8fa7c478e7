#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// `hamcage [options]`: plays the game from the splash screen, in a window or headless, driven
// by the player or by an input script. Returns the exit code: 0, 1 when the game cannot start,
// 2 after a message naming a bad argument or script line.
int runPlayCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// The options and script commands, for --help.
extern const char* const kPlayHelp;
