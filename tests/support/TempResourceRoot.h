#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Points file access at an empty temporary resource root (no search paths) for its lifetime;
// afterwards puts the old root and search paths back and reloads DataTable, so later tests see
// the data they would have seen.
class TempResourceRoot {
public:
    TempResourceRoot();
    ~TempResourceRoot();
    TempResourceRoot(const TempResourceRoot&) = delete;
    TempResourceRoot& operator=(const TempResourceRoot&) = delete;

    // Writes "<folder>/res/<fileName>" below the root.
    void write(const std::string& fileName, const std::string& text,
               const std::string& folder = "ja") const;
    const std::filesystem::path& path() const { return root_; }

private:
    std::filesystem::path root_;
    std::string savedRoot_;
    std::vector<std::string> savedSearchPaths_;
};
