#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// `hamcage balance [options]`: days of play simulated on a throw-away save through the real
// catch-up and daily bookkeeping, one row a day. Returns the process exit code (0, or 2 after
// a message on err).
int runBalanceCommand(const std::vector<std::string>& arguments, std::ostream& out,
                      std::ostream& err);

extern const char* const kBalanceUsage;
