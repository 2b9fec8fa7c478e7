#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// File access for assets and saved files. Relative names are looked up through the search
// paths, each of which is relative to the resource root unless it is absolute.
class FileUtils {
public:
    static FileUtils* getInstance();

    // Public surface: resource lookup
    void setResourceRoot(const std::string& directory);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The full path of a file, or the empty string when it exists nowhere. An absolute name
    // is returned as it is when the file exists. Where a relative name was found is kept and
    // looked at first next time while the file is still there; a copy that appears meanwhile
    // in an earlier search path is found after the search paths or the root are set again, or
    // a file is written or removed here.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // Public surface: contents
    // The whole file (looked up like fullPathForFilename); empty when missing or unreadable.
    std::string getStringFromFile(const std::string& name) const;
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    // Removing a file that does not exist is not an error and returns false.
    bool removeFile(const std::string& fullPath) const;

    // Public surface: the writable directory (ends with '/'; created on demand)
    void setWritablePath(const std::string& directory);
    std::string getWritablePath() const;

private:
    std::string resolveSearchPath(const std::string& searchPath) const;
    std::string searchFor(const std::string& name) const;
    void forgetWhereFound() const;

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    // Relative names and the full paths they were last found at (the loading worker looks up
    // files too).
    mutable std::mutex foundMutex_;
    mutable std::unordered_map<std::string, std::string> found_;
};

}  // namespace engine
