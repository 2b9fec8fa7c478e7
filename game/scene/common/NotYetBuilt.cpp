/*
 * Both log calls end in write, which logs the line or, when quiet, adds to a counter.
 */
#include "game/scene/common/NotYetBuilt.h"

#include <atomic>
#include <set>

#include "engine/base/Log.h"

namespace {

std::set<std::string>& loggedOnce() {
    static std::set<std::string> calls;
    return calls;
}

std::atomic<bool> g_quiet{false};
std::atomic<int> g_quietCount{0};

void write(const std::string& line) {
    if (g_quiet) {
        ++g_quietCount;
        return;
    }
    engine::log("not built yet: %s", line.c_str());
}

}  // namespace

void NotYetBuilt::log(const std::string& call) { write(call); }

void NotYetBuilt::logOnce(const std::string& call) {
    // insert reports true only for a new name, so a repeat is neither written nor counted, and a
    // first call made while quiet uses up its one line.
    if (loggedOnce().insert(call).second) {
        write(call + " (logged once)");
    }
}

void NotYetBuilt::setQuiet(bool quiet) { g_quiet = quiet; }

int NotYetBuilt::quietCount() { return g_quietCount; }

void NotYetBuilt::resetLogOnce() { loggedOnce().clear(); }
