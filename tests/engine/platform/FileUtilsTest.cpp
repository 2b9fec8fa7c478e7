#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../TempDir.h"

namespace enginetest {
namespace {

using engine::FileUtils;
namespace fs = std::filesystem;

// A resource root with two search paths, "first/" before "second/", restored afterwards.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files_ = FileUtils::getInstance();
        savedRoot_ = files_->getResourceRoot();
        savedPaths_ = files_->getSearchPaths();
        fs::create_directories(root_.file("first/pictures"));
        fs::create_directories(root_.file("second/pictures"));
        fs::create_directories(root_.file("pictures"));
        files_->setResourceRoot(root_.path());
        files_->setSearchPaths({"first", "second"});
    }
    void TearDown() override {
        files_->setResourceRoot(savedRoot_);
        files_->setSearchPaths(savedPaths_);
    }
    void put(const std::string& relative) { std::ofstream(root_.file(relative)) << relative; }

    TempDir root_;
    FileUtils* files_ = nullptr;
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

// Where a name was found is looked at first next time, but never returned once the file is
// gone, and a copy written or a search path set anew is found where the search finds it.
TEST_F(FileUtilsTest, ANameIsFoundWhereTheSearchFindsItEvenAfterFilesComeAndGo) {
    const std::string name = "pictures/a.png";
    put("second/" + name);
    put(name);  // at the root too
    EXPECT_EQ(files_->fullPathForFilename(name), root_.file("second/" + name));
    EXPECT_EQ(files_->fullPathForFilename(name), root_.file("second/" + name));

    // Removed behind the lookup's back: the root's copy, then nothing.
    fs::remove(root_.file("second/" + name));
    EXPECT_EQ(files_->fullPathForFilename(name), root_.file(name));
    fs::remove(root_.file(name));
    EXPECT_EQ(files_->fullPathForFilename(name), "");
    EXPECT_FALSE(files_->isFileExist(name));
    // And back again.
    put("second/" + name);
    EXPECT_EQ(files_->fullPathForFilename(name), root_.file("second/" + name));

    // A copy written into the first search path comes first from then on.
    ASSERT_TRUE(files_->writeStringToFile("new", root_.file("first/" + name)));
    EXPECT_EQ(files_->fullPathForFilename(name), root_.file("first/" + name));
    EXPECT_EQ(files_->getStringFromFile(name), "new");

    // Search paths set anew are searched anew.
    files_->setSearchPaths({"second", "first"});
    EXPECT_EQ(files_->fullPathForFilename(name), root_.file("second/" + name));
    files_->addSearchPath("first", true);
    EXPECT_EQ(files_->fullPathForFilename(name), root_.file("first/" + name));
}

}  // namespace
}  // namespace enginetest
