/*
 * Checks that CSCacheManager builds a view from a JSON layout, hands out that same node on later
 * requests, and tries again after a layout was not found. The tests write small layout files into
 * the resource root and ask for them by their .csb name, so they also fix the mapping from
 * ItemShop.csb to ItemShop.json.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FileUtils.h"
#include "game/util/CSCacheManager.h"
#include "support/ShellFixture.h"

namespace {

namespace fs = std::filesystem;

class CSCacheManagerTest : public ShellFixture {
protected:
    void writeLayout(const std::string& name) const {
        const fs::path path = fs::path(engine::FileUtils::getInstance()->getResourceRoot()) / name;
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the cache looks for it.
        std::ofstream(path) << R"({"format": "hamcage-layout", "version": 1, "node":
            {"type": "node", "children": [
                {"type": "layout", "name": "root", "size": [600, 120], "children": [
                    {"type": "text", "name": "label", "text": "cell"}]}]}})";
    }
};

TEST_F(CSCacheManagerTest, ALayoutIsBuiltOnceAndKept) {
    writeLayout("ItemShop.json");
    CSCacheManager* cache = CSCacheManager::getInstance();
    engine::Node* view = cache->getCSView("ItemShop.csb");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(cache->getCSView("ItemShop.csb"), view);
    EXPECT_NE(view->getChildByName("root"), nullptr);
}

TEST_F(CSCacheManagerTest, TheSplashLoadsTheSixCellLayoutsAndRetriesMissingOnes) {
    const char* const layouts[] = {"ItemShop", "ItemItem", "ItemLibraryList", "ItemAlbumList",
                                   "ItemActionList"};
    for (const char* name : layouts) {
        writeLayout(std::string(name) + ".json");
    }
    CSCacheManager* cache = CSCacheManager::getInstance();
    cache->loadCSViews();
    for (const char* name : layouts) {
        EXPECT_TRUE(cache->isCached(std::string(name) + ".csb")) << name;
    }
    // ItemGetHam has no file yet. A failed load must not be remembered, or the last request would
    // still give null.
    EXPECT_FALSE(cache->isCached("ItemGetHam.csb"));
    EXPECT_EQ(cache->getCSView("ItemGetHam.csb"), nullptr);
    writeLayout("ItemGetHam.json");
    EXPECT_NE(cache->getCSView("ItemGetHam.csb"), nullptr);
}

}  // namespace
