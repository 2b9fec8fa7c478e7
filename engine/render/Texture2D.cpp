/*
 * Holds a picture as a memory surface, as a texture on one SDL renderer, or as a mere file path
 * from which either can be made. The factories fill in what is known at the start; deviceTexture
 * and memoryPixels make the rest when asked, reading the file through loadSurface if the surface
 * is absent. Once deviceTexture has uploaded a picture that has a path, it frees the surface,
 * unless memoryPixels was called before. A registry of living textures lets releaseDeviceTextures
 * reach every one that belongs to a given renderer.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/render/PngDecoder.h"

namespace engine {
namespace {

// Every texture alive, so that a renderer going away can take its device textures along.
// Never destroyed: textures released during static destruction still find it.
std::unordered_set<Texture2D*>& liveTextures() {
    static auto* textures = new std::unordered_set<Texture2D*>();
    return *textures;
}

// The layout every renderer takes without conversion.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Takes over the surface: the result is either the same pointer or a new surface with the old one
// freed. On failure the input is freed too, so callers must go on with the returned pointer alone.
SDL_Surface* toPixelFormat(SDL_Surface* surface) {
    if (surface->format->format == kPixelFormat) {
        return surface;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// Pictures are sampled at the nearest pixel everywhere, so hardware and software renderers
// draw the same pixels; every picture blends with its alpha.
void prepare(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
}

}  // namespace

RefPtr<Texture2D> Texture2D::createWithSurface(SDL_Surface* surface) {
    if (!surface) {
        return nullptr;
    }
    surface = toPixelFormat(surface);
    if (!surface) {
        log("Texture2D: cannot convert a picture: %s", SDL_GetError());
        return nullptr;
    }
    RefPtr<Texture2D> texture(new Texture2D(surface->w, surface->h));
    texture->surface_ = surface;
    return texture;
}

RefPtr<Texture2D> Texture2D::createWithImageFile(const std::string& fullPath) {
    return createWithDecodedFile(decodeImageFile(fullPath), fullPath);
}

SDL_Surface* Texture2D::decodeImageFile(const std::string& fullPath) {
    // The PNGs the game ships by the engine's decoder, anything else by SDL_image.
    SDL_Surface* surface = nullptr;
    // A PNG the decoder calls damaged ends here with null; only a file it does not handle gets a
    // second try with SDL_image.
    switch (PngDecoder::decodeFile(fullPath, &surface)) {
        case PngDecoder::Result::Decoded:
            return surface;
        case PngDecoder::Result::Damaged:
            return nullptr;
        case PngDecoder::Result::NotHandled:
            break;
    }
    surface = IMG_Load(fullPath.c_str());
    return surface ? toPixelFormat(surface) : nullptr;
}

RefPtr<Texture2D> Texture2D::createReadWhenDrawn(const std::string& fullPath) {
    int width = 0;
    int height = 0;
    if (!PngDecoder::pictureSize(fullPath, &width, &height)) {
        return nullptr;
    }
    // Only the size and the path are set. With surface_ null, the first deviceTexture or
    // memoryPixels call reads the pixels through loadSurface.
    RefPtr<Texture2D> texture(new Texture2D(width, height));
    texture->path_ = fullPath;
    return texture;
}

RefPtr<Texture2D> Texture2D::createWithDecodedFile(SDL_Surface* decoded,
                                                   const std::string& fullPath) {
    RefPtr<Texture2D> texture = createWithSurface(decoded);
    if (texture) {
        // The path is what permits deviceTexture to free the surface after the upload; a texture
        // without one keeps its surface, having nowhere to read it from again.
        texture->path_ = fullPath;
    }
    return texture;
}

RefPtr<Texture2D> Texture2D::createRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("Texture2D: a render target of %d x %d pixels cannot be made", width, height);
        return nullptr;
    }
    RefPtr<Texture2D> texture(new Texture2D(width, height));
    texture->renderTarget_ = true;
    return texture;
}

Texture2D::Texture2D(int width, int height) : width_(width), height_(height) {
    liveTextures().insert(this);
}

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    destroyDeviceTexture();
    if (surface_) {
        SDL_FreeSurface(surface_);
    }
}

void Texture2D::destroyDeviceTexture() {
    if (texture_) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    owner_ = nullptr;
}

// Has to run while the renderer still exists, because SDL destroys a renderer's textures along
// with it and the pointers kept here would dangle. failedOn_ is cleared as well: a later renderer
// may get the same address and would otherwise be refused without a try.
void Texture2D::releaseDeviceTextures(SDL_Renderer* renderer) {
    for (Texture2D* texture : liveTextures()) {
        if (texture->owner_ == renderer) {
            texture->destroyDeviceTexture();
        }
        if (texture->failedOn_ == renderer) {
            texture->failedOn_ = nullptr;
        }
    }
}

SDL_Surface* Texture2D::loadSurface() const {
    if (path_.empty()) {
        return nullptr;
    }
    return decodeImageFile(path_);
}

SDL_Texture* Texture2D::deviceTexture(SDL_Renderer* renderer) {
    if (owner_ == renderer && texture_) {
        return texture_;
    }
    // A texture lives on one renderer at a time, so asking for another, or for null, first drops
    // the present one. What was drawn into a render target is lost with it.
    destroyDeviceTexture();
    if (!renderer || failedOn_ == renderer) {
        return nullptr;
    }
    if (renderTarget_) {
        texture_ =
            SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (texture_) {
            // A new target's contents are undefined, so it is cleared to transparent black before
            // anyone draws on it. The previous target is put back because this can happen in the
            // middle of a frame.
            SDL_Texture* previous = SDL_GetRenderTarget(renderer);
            SDL_SetRenderTarget(renderer, texture_);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            SDL_SetRenderTarget(renderer, previous);
        }
    } else {
        SDL_Surface* surface = surface_ ? surface_ : loadSurface();
        if (surface) {
            texture_ = SDL_CreateTextureFromSurface(renderer, surface);
            // A surface that is not surface_ was read just for this upload and is freed whether or
            // not the upload worked. The member is given up only after success, so a failed upload
            // loses no pixels.
            if (surface != surface_) {
                SDL_FreeSurface(surface);
            } else if (texture_ && !path_.empty() && !keepMemoryPixels_) {
                // The file can be read again should another renderer need the picture.
                SDL_FreeSurface(surface_);
                surface_ = nullptr;
            }
        }
    }
    if (!texture_) {
        failedOn_ = renderer;
        log("Texture2D: cannot make a %d x %d texture%s%s: %s", width_, height_,
            path_.empty() ? "" : " of ", path_.c_str(), SDL_GetError());
        return nullptr;
    }
    prepare(texture_);
    owner_ = renderer;
    return texture_;
}

SDL_Surface* Texture2D::memoryPixels() {
    // Set before anything else so that a later deviceTexture call leaves surface_ alone; the
    // returned pointer then stays valid as long as this texture lives. The texture owns it, and
    // callers must not free it.
    keepMemoryPixels_ = true;
    // After a failed attempt surface_ is null, and that null is returned from then on without
    // another read or log line.
    if (surface_ || memoryFailed_) {
        return surface_;
    }
    if (renderTarget_) {
        // Zeroed: transparent black.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, kPixelFormat);
    } else {
        surface_ = loadSurface();
    }
    if (!surface_) {
        memoryFailed_ = true;
        log("Texture2D: cannot have the %d x %d picture%s%s in memory: %s", width_, height_,
            path_.empty() ? "" : " of ", path_.c_str(), SDL_GetError());
    }
    return surface_;
}

bool Texture2D::isOpaque() {
    if (renderTarget_) {
        return false;
    }
    if (opacity_ == Opacity::Unknown) {
        SDL_Surface* surface = memoryPixels();
        if (!surface) {
            return false;  // not remembered: the picture may be had later
        }
        bool opaque = surface->w > 0 && surface->h > 0 && surface->pixels;
        SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
        if (opaque && SDL_GetSurfaceBlendMode(surface, &blending) == 0 &&
            blending == SDL_BLENDMODE_NONE) {
            // A decoder that found no translucent pixel said so.
            opacity_ = Opacity::Opaque;
            return true;
        }
        const auto* bytes = static_cast<const Uint8*>(surface->pixels);
        for (int row = 0; row < surface->h && opaque; ++row) {
            // Rows are stepped by pitch, which can be larger than four bytes times the width.
            const auto* pixels = reinterpret_cast<const Uint32*>(bytes + row * surface->pitch);
            Uint32 all = 0xFF000000u;
            for (int x = 0; x < surface->w; ++x) {
                // ANDing a row keeps an alpha bit only if every pixel has it: alphas FF, FF and 80
                // leave 80, so the row is not opaque and the outer loop stops.
                all &= pixels[x];
            }
            opaque = (all & 0xFF000000u) == 0xFF000000u;
        }
        opacity_ = opaque ? Opacity::Opaque : Opacity::NotOpaque;
    }
    return opacity_ == Opacity::Opaque;
}

}  // namespace engine
