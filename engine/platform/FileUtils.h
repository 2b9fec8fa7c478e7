#pragma once

#include <string>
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
    // is returned as it is when the file exists.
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

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace engine
