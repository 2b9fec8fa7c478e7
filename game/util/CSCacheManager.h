#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"

// Keeps the layouts of list cells in memory for the life of the process, so that lists clone
// their cells from a built node instead of reading a layout file per cell. The cached nodes
// are never shown: callers clone their child "root".
class CSCacheManager {
public:
    static CSCacheManager* getInstance();

    // The cached layout of `fileName`, built and kept on first use; null when it cannot be
    // built (and then tried again on the next call).
    engine::Node* getCSView(const std::string& fileName);
    // Builds the cache of the six list-cell layouts.
    void loadCSViews();

    bool isCached(const std::string& fileName) const { return views_.count(fileName) > 0; }
    // Forgets every layout (tests).
    void clear() { views_.clear(); }

private:
    CSCacheManager() = default;

    std::map<std::string, engine::RefPtr<engine::Node>> views_;
};
