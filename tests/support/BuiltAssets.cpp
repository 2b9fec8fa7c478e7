/*
 * Switches the process-wide file access to the built asset tree for as long as an object lives,
 * and offers static readers that work without an object. The constructor saves root and search
 * paths before replacing them; the language override is not saved but cleared at the end. Nested
 * objects must therefore end in reverse order of creation.
 */
#include "support/BuiltAssets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/GameEnvironment.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Language.h"
#include "game/util/Localization.h"

BuiltAssets::BuiltAssets(const std::string& language) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    savedRoot_ = files->getResourceRoot();
    savedSearchPaths_ = files->getSearchPaths();
    files->setResourceRoot(root());
    // The two pointers mark a range of exactly four entries, so the number has to follow the
    // length of the array.
    files->setSearchPaths({kResourceSearchPaths, kResourceSearchPaths + 4});
    engine::Language::setOverride(language);
    resetLocalizedStrings();
}

BuiltAssets::~BuiltAssets() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(savedRoot_);
    files->setSearchPaths(savedSearchPaths_);
    engine::Language::setOverride("");
    resetLocalizedStrings();
}

std::string BuiltAssets::root() { return HAMCAGE_BUILT_ASSETS; }

std::string BuiltAssets::read(const std::string& relative) {
    std::ifstream in(std::filesystem::path(root()) / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool BuiltAssets::exists(const std::string& relative) {
    return std::filesystem::is_regular_file(std::filesystem::path(root()) / relative);
}

std::vector<std::vector<std::string>> BuiltAssets::sourceTable(const std::string& relative) {
    std::ifstream in(std::filesystem::path(HAMCAGE_TEST_ASSETS) / relative);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> cells;
        std::string::size_type start = 0;
        // Each tab closes one cell, so empty cells are kept and the column numbers hold: a line
        // with two tabs in a row gets an empty cell between them.
        for (std::string::size_type tab; (tab = line.find('\t', start)) != std::string::npos;
             start = tab + 1) {
            cells.push_back(line.substr(start, tab - start));
        }
        // The text after the last tab, or the whole line if it has no tab. A line that ends in a
        // tab gets an empty last cell.
        cells.push_back(line.substr(start));
        rows.push_back(cells);
    }
    return rows;
}
