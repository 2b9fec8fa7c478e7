#pragma once

namespace engine {
namespace ui {

// Where a widget's picture comes from: a file found through the search paths, or a frame of
// the sprite frame cache known by its name.
enum class TextureResType { LOCAL, PLIST };

}  // namespace ui
}  // namespace engine
