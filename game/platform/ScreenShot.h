#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

// Pictures of what a node shows on screen, saved as PNG (with alpha) in the writable directory,
// and their copy into the device's picture folder. Only the given node and what is on it is
// drawn, so nothing above it (menus, header, popups) gets into a picture.
class ScreenShot {
public:
    // Receives the drawn picture and the saved file's full path (empty when saving failed).
    using Done = std::function<void(engine::RenderTexture* texture, const std::string& fullPath)>;

    // The picture folder's name under the external storage directory.
    static constexpr const char* kGalleryFolder = "Pellomir";

    // `node` into a picture of the visible size.
    static bool captureScreen(engine::Node* node, const std::string& fileName, const Done& done);
    // `node` into a picture of `size`, its parent's origin at the picture's bottom-left corner.
    static bool captureScreen(engine::Node* node, const engine::Size& size,
                              const std::string& fileName, const Done& done);
    // The part of the screen of `size` centred on `centre` (screen points), as `node` draws it.
    static bool captureScreen(engine::Node* node, const engine::Vec2& centre,
                              const engine::Size& size, const std::string& fileName,
                              const Done& done);

    // Copies the file into the picture folder and asks the platform to list it in the gallery;
    // false when it cannot be read or the copy cannot be written.
    static bool saveScreenShot(const std::string& path);

    // "YYYYMMDDhhmmss" of the local time `t`, as photo file names carry it.
    static std::string timeStamp(std::time_t t);

    ScreenShot() = delete;
};
