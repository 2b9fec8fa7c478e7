#include "game/util/CSCacheManager.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/LayoutLoader.h"

namespace {

const char* const kListCellLayouts[] = {
    "ItemShop.csb",      "ItemItem.csb",       "ItemLibraryList.csb",
    "ItemAlbumList.csb", "ItemActionList.csb", "ItemGetHam.csb",
};

}  // namespace

CSCacheManager* CSCacheManager::getInstance() {
    static CSCacheManager instance;
    return &instance;
}

engine::Node* CSCacheManager::getCSView(const std::string& fileName) {
    const auto found = views_.find(fileName);
    if (found != views_.end()) {
        return found->second.get();
    }
    engine::RefPtr<engine::Node> view = engine::ui::LayoutLoader::createNode(fileName);
    if (!view) {
        return nullptr;
    }
    engine::Node* raw = view.get();
    views_.emplace(fileName, std::move(view));
    return raw;
}

void CSCacheManager::loadCSViews() {
    // Only the cells that ship are built ahead; the list of a screen whose cell is absent asks
    // through getCSView, which reports it then. Their pictures are read when a clone is first
    // drawn, not while the splash screen waits to show.
    engine::TextureCache::ReadWhenDrawnScope readWhenShown;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const char* fileName : kListCellLayouts) {
        if (files->isFileExist(engine::ui::LayoutLoader::layoutFileFor(fileName))) {
            getCSView(fileName);
        }
    }
}
