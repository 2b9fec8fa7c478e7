#pragma once

#include <string>
#include <vector>

// Points file access at the asset tree the build assembled, with the game's own search paths
// and a device language, for its lifetime; then puts the previous root, paths and language back
// and drops the loaded message table.
class BuiltAssets {
public:
    explicit BuiltAssets(const std::string& language = "ja");
    ~BuiltAssets();
    BuiltAssets(const BuiltAssets&) = delete;
    BuiltAssets& operator=(const BuiltAssets&) = delete;

    static std::string root();
    // A file of the tree by its path below the root, e.g. "fonts/uzura.ttf"; empty if missing.
    static std::string read(const std::string& relative);
    static bool exists(const std::string& relative);

    // The tab-separated rows of a file below the asset sources, without blank and '#' lines.
    static std::vector<std::vector<std::string>> sourceTable(const std::string& relative);

private:
    std::string savedRoot_;
    std::vector<std::string> savedSearchPaths_;
};
