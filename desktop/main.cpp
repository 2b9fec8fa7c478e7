/*
 * Picks the command to run from the first argument: save, data or balance, and play for anything
 * else or no argument. The first three get the arguments after their name, play gets them all, and
 * the command's result is the exit code.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "desktop/BalanceCommand.h"
#include "desktop/PlayCommand.h"
#include "desktop/SaveCommand.h"

// Buffering may only be changed before a stream is first used, so this comes before any command.
int main(int argc, char** argv) {
    // Whole lines, in the order written, when stdout and stderr share a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    std::setvbuf(stderr, nullptr, _IOLBF, BUFSIZ);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "save") {
        return runSaveCommand({arguments.begin() + 1, arguments.end()}, std::cin, std::cout,
                              std::cerr);
    }
    if (!arguments.empty() && arguments.front() == "data") {
        return runDataCommand({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
    }
    if (!arguments.empty() && arguments.front() == "balance") {
        return runBalanceCommand({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
    }
    return runPlayCommand(arguments, std::cout, std::cerr);
}
