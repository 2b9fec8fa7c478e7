#pragma once

#include <string>

// The log lines of screen features whose calls are in place but whose bodies are not written
// yet: each such call writes one line naming itself, and does nothing else.
class NotYetBuilt {
public:
    static void log(const std::string& call);
    // For calls made on every refresh or scroll: only their first time is written.
    static void logOnce(const std::string& call);
    // The calls that logged once are forgotten; tests start afresh.
    static void resetLogOnce();
    // Quiet: the calls are counted instead of written (the desktop program's start stays
    // short; it reports the count once). Tests keep the lines.
    static void setQuiet(bool quiet);
    static int quietCount();

    NotYetBuilt() = delete;
};
