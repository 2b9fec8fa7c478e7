/*
 * Greys a picture by decoding its file again, weighting each pixel and making a new texture of the
 * result, which is kept in a map under the source texture's address. Failures are stored as well,
 * as an entry without a grey copy, so later requests for the same texture return null from the map
 * without logging or reading the file again, until clear() empties it.
 */
#include "engine/ui/GreyTextures.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace ui {
namespace {

// Luminance with the usual weights of the three primaries; alpha is kept.
void makeGrey(SDL_Surface* surface) {
    for (int row = 0; row < surface->h; ++row) {
        // Rows are stepped by pitch, in bytes, since a row can be padded beyond its pixels.
        auto* pixel =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + row * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 p = pixel[x];
            const Uint32 r = (p >> 16) & 0xFF;
            const Uint32 g = (p >> 8) & 0xFF;
            const Uint32 b = p & 0xFF;
            // The weights add up to 1000, and the 500 rounds to the nearest: r 200, g 100, b 50
            // gives 124700 / 1000 = 124.
            const Uint32 grey = (r * 299 + g * 587 + b * 114 + 500) / 1000;
            pixel[x] = (p & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
        }
    }
}

}  // namespace

GreyTextures* GreyTextures::getInstance() {
    static auto* instance = new GreyTextures();
    return instance;
}

RefPtr<Texture2D> GreyTextures::greyOf(Texture2D* texture) {
    if (!texture) {
        return nullptr;
    }
    auto found = entries_.find(texture);
    if (found != entries_.end()) {
        return found->second.grey;
    }
    if (texture->getPath().empty()) {
        log("GreyTextures: a picture without a file cannot be greyed; it is shown as it is");
        entries_[texture] = Entry{texture, nullptr};
        return nullptr;
    }
    SDL_Surface* surface = Texture2D::decodeImageFile(texture->getPath());
    if (!surface) {
        log("GreyTextures: cannot read %s again to grey it: %s", texture->getPath().c_str(),
            SDL_GetError());
        entries_[texture] = Entry{texture, nullptr};
        return nullptr;
    }
    makeGrey(surface);
    RefPtr<Texture2D> grey = Texture2D::createWithSurface(surface);
    entries_[texture] = Entry{texture, grey};
    return grey;
}

}  // namespace ui
}  // namespace engine
