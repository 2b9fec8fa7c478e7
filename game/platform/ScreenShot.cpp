/*
 * Draws a node into a texture and saves it, or copies a saved picture into the gallery folder. The
 * captureScreen overloads differ only in the rectangle they draw; all of them end in save, which
 * also handles a missing texture. saveScreenShot works on a file that already exists, so a new
 * picture can be copied only after its save has finished.
 */
#include "game/platform/ScreenShot.h"

#include <fstream>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "game/platform/CommonBridge.h"
#include "game/util/StringUtil.h"

namespace {

bool save(engine::RenderTexture* texture, const std::string& fileName,
          const ScreenShot::Done& done) {
    if (!texture) {
        // No picture could be made; the caller still hears of it.
        engine::log("ScreenShot: nothing was drawn for %s", fileName.c_str());
        // The callback is optional. Here it runs before captureScreen returns, with a null texture
        // and an empty path, so it must check both.
        if (done) {
            done(nullptr, std::string());
        }
        return false;
    }
    return texture->saveToFile(fileName, done);
}

// "photos/a.png" gives "a.png"; a path without a slash is returned whole.
std::string lastPathPart(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool ScreenShot::captureScreen(engine::Node* node, const std::string& fileName, const Done& done) {
    return captureScreen(node, engine::Director::getInstance()->getVisibleSize(), fileName, done);
}

bool ScreenShot::captureScreen(engine::Node* node, const engine::Size& size,
                               const std::string& fileName, const Done& done) {
    engine::RefPtr<engine::RenderTexture> texture =
        engine::RenderTexture::captureNode(node, engine::Rect(0.0f, 0.0f, size.width, size.height));
    return save(texture.get(), fileName, done);
}

bool ScreenShot::captureScreen(engine::Node* node, const engine::Vec2& centre,
                               const engine::Size& size, const std::string& fileName,
                               const Done& done) {
    engine::RefPtr<engine::RenderTexture> texture;
    // A null node leaves the texture empty, so save reports the failure to the caller.
    if (node) {
        // The corner is a screen point; the node draws in its parent's space.
        const engine::Vec2 corner(centre.x - size.width / 2.0f, centre.y - size.height / 2.0f);
        // A centre of (320, 480) and a size of 200 by 100 give the corner (220, 430), which is
        // then converted. Only the corner is converted; width and height are used as given.
        engine::Node* parent = node->getParent();
        const engine::Vec2 origin = parent ? parent->convertToNodeSpace(corner) : corner;
        texture = engine::RenderTexture::captureNode(
            node, engine::Rect(origin.x, origin.y, size.width, size.height));
    }
    return save(texture.get(), fileName, done);
}

bool ScreenShot::saveScreenShot(const std::string& path) {
    const std::string directory =
        CommonBridge::getExternalStorageDirectory() + "/" + kGalleryFolder;
    // The output stream creates no folders, so the directory has to exist before the copy is
    // opened.
    CommonBridge::mkdirs(directory);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string bytes = files->getStringFromFile(files->fullPathForFilename(path));
    // An empty file is treated like an unreadable one, since both leave no bytes to copy.
    if (bytes.empty()) {
        engine::log("ScreenShot: %s cannot be read; nothing copied to the gallery", path.c_str());
        return false;
    }
    const std::string copy = directory + "/" + lastPathPart(path);
    // An earlier copy of the same name is overwritten.
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, because buffered bytes may fail to reach the disk only then. The gallery
    // hears of the file only once this check has passed.
    if (!out) {
        engine::log("ScreenShot: %s cannot be written; nothing copied to the gallery",
                    copy.c_str());
        return false;
    }
    CommonBridge::updateGallery(copy);
    return true;
}

// tm_year counts from 1900 and tm_mon from 0: 5 March 2024, 07:08:09 has 124 and 2 and gives
// "20240305070809". The zero padding keeps the fields at fixed positions.
std::string ScreenShot::timeStamp(std::time_t t) {
    const std::tm local = engine::Clock::localTime(t);
    return formatString("%d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                        local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}
