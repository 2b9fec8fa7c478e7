#include "game/scene/common/NotYetBuilt.h"

#include <set>

#include "engine/base/Log.h"

namespace {

std::set<std::string>& loggedOnce() {
    static std::set<std::string> calls;
    return calls;
}

}  // namespace

void NotYetBuilt::log(const std::string& call) { engine::log("not built yet: %s", call.c_str()); }

void NotYetBuilt::logOnce(const std::string& call) {
    if (loggedOnce().insert(call).second) {
        engine::log("not built yet: %s (logged once)", call.c_str());
    }
}

void NotYetBuilt::resetLogOnce() { loggedOnce().clear(); }
