/*
 * Keeps the previous resource root and search paths as members and puts a fresh directory in their
 * place, so each instance hands back what it found. Nested instances must therefore end in reverse
 * order of creation.
 */
#include "support/TempResourceRoot.h"

#include <cstdlib>
#include <fstream>

#include "engine/platform/FileUtils.h"
#include "game/data/DataTable.h"

namespace fs = std::filesystem;

TempResourceRoot::TempResourceRoot() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    savedRoot_ = files->getResourceRoot();
    savedSearchPaths_ = files->getSearchPaths();
    std::string pattern = (fs::temp_directory_path() / "hamcage-res-XXXXXX").string();
    // mkdtemp fills in the X's in place; on failure root_ stays empty.
    if (mkdtemp(&pattern[0])) {
        root_ = pattern;
    }
    files->setResourceRoot(root_.string());
    files->setSearchPaths({});
}

TempResourceRoot::~TempResourceRoot() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(savedRoot_);
    files->setSearchPaths(savedSearchPaths_);
    std::error_code error;
    fs::remove_all(root_, error);
    // Must follow the restored root, so the table is not read from the deleted directory.
    DataTable::getInstance()->load();
}

void TempResourceRoot::write(const std::string& fileName, const std::string& text,
                             const std::string& folder) const {
    const fs::path path = root_ / folder / "res" / fileName;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
