/*
 * Turns relative file names into full paths by trying the search paths in order and then the
 * resource root, and reads, writes and removes files. A remembered path is checked on disk again
 * before use, so the table saves the search but not the check. Whatever can change which copy wins
 * (a new root or search path, a write, a removal) empties the table. The mutex guards that table
 * alone; set the root, search paths and writable path while no other thread uses them.
 */
#include "engine/platform/FileUtils.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Empty stays empty: with no resource root, "a.png" must stay relative to the current directory,
// not become "/a.png".
std::string withTrailingSlash(std::string directory) {
    if (!directory.empty() && directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

// A variable that is set but empty counts as unset.
std::string defaultWritablePath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return withTrailingSlash(std::string(data) + "/hamcage");
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return withTrailingSlash(std::string(home) + "/.local/share/hamcage");
    }
    return "./";
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setResourceRoot(const std::string& directory) {
    resourceRoot_ = withTrailingSlash(directory);
    forgetWhereFound();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
    forgetWhereFound();
}

// Even a path added at the back can change an answer, because the root is tried after all search
// paths.
void FileUtils::addSearchPath(const std::string& path, bool front) {
    forgetWhereFound();
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), path);
    } else {
        searchPaths_.push_back(path);
    }
}

// With root "/opt/game/", "hd" gives "/opt/game/hd/" and an empty search path gives the root
// itself.
std::string FileUtils::resolveSearchPath(const std::string& searchPath) const {
    if (!searchPath.empty() && searchPath.front() == '/') {
        return withTrailingSlash(searchPath);
    }
    return resourceRoot_ + withTrailingSlash(searchPath);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    if (name.front() == '/') {
        return isRegularFile(name) ? name : std::string();
    }
    // The path is copied out under the lock; the disk checks run without it, so a slow disk does
    // not hold up other threads' lookups.
    std::string path;
    {
        std::lock_guard<std::mutex> lock(foundMutex_);
        if (const auto known = found_.find(name); known != found_.end()) {
            path = known->second;
        }
    }
    if (!path.empty() && isRegularFile(path)) {
        return path;
    }
    path = searchFor(name);
    // Only hits are stored, so a missing name costs a full search each time.
    std::lock_guard<std::mutex> lock(foundMutex_);
    if (path.empty()) {
        found_.erase(name);  // gone since: searched again next time
    } else {
        found_[name] = path;
    }
    return path;
}

// The first search path that has the file, then the root.
std::string FileUtils::searchFor(const std::string& name) const {
    for (const std::string& searchPath : searchPaths_) {
        std::string candidate = resolveSearchPath(searchPath) + name;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    std::string atRoot = resourceRoot_ + name;
    return isRegularFile(atRoot) ? atRoot : std::string();
}

void FileUtils::forgetWhereFound() const {
    std::lock_guard<std::mutex> lock(foundMutex_);
    found_.clear();
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

// A missing file and an empty one give the same result; isFileExist() tells them apart.
std::string FileUtils::getStringFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// The path is used as given, without the search paths, and its folder must exist already.
bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    forgetWhereFound();  // it may be an earlier search path's copy of a file found elsewhere
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    if (!out) {
        log("FileUtils: cannot write %s", fullPath.c_str());
        return false;
    }
    out << data;
    // Flushing here lets a late write error reach the return value; the destructor would swallow
    // it.
    return static_cast<bool>(out.flush());
}

// False also covers a removal that failed; the error is not reported.
bool FileUtils::removeFile(const std::string& fullPath) const {
    forgetWhereFound();
    std::error_code error;
    return fs::remove(fullPath, error);
}

void FileUtils::setWritablePath(const std::string& directory) {
    // Kept as a full path: files written there are named by it (photo records, the store).
    std::error_code error;
    // An empty directory stays empty, which brings back the default path. From /home/me,
    // "a/../saves" becomes "/home/me/saves/".
    const fs::path full = directory.empty() ? fs::path() : fs::absolute(directory, error);
    writablePath_ = withTrailingSlash(error ? directory : full.lexically_normal().string());
}

// The path is returned even when it could not be created; a later write then fails.
std::string FileUtils::getWritablePath() const {
    std::string path = writablePath_.empty() ? defaultWritablePath() : writablePath_;
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        log("FileUtils: cannot create the writable directory %s: %s", path.c_str(),
            error.message().c_str());
    }
    return path;
}

}  // namespace engine
