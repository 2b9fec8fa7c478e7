#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A picture that nodes draw: one pixel per point. It lives in memory until a window's renderer
// first draws it, then on that renderer (a picture from a file gives its memory copy up then and
// is read again if another renderer needs it). Headless renderers draw from and into the memory
// copy, which stays once one has asked for it. A render target drawn by a window's renderer
// exists only there; one drawn headless, only in memory.
class Texture2D : public Ref {
public:
    // Takes the surface, whatever its format; null when it is null or cannot be converted.
    static RefPtr<Texture2D> createWithSurface(SDL_Surface* surface);
    // A picture file (PNG and what else SDL_image reads); null when it cannot be read, the
    // reason left in SDL's error.
    static RefPtr<Texture2D> createWithImageFile(const std::string& fullPath);
    // The pixels of a picture file in the layout textures keep, for createWithDecodedFile; null
    // as createWithImageFile. Safe on any thread (making textures is not).
    static SDL_Surface* decodeImageFile(const std::string& fullPath);
    // A picture file whose pixels are read only when something first draws it (or asks for
    // them); its size comes from the PNG header at once. Null when the file does not start as
    // a PNG.
    static RefPtr<Texture2D> createReadWhenDrawn(const std::string& fullPath);
    // The texture of a surface decodeImageFile gave for `fullPath` (it takes the surface).
    static RefPtr<Texture2D> createWithDecodedFile(SDL_Surface* decoded,
                                                   const std::string& fullPath);
    // A texture to draw into, transparent black at first; null for an empty size.
    static RefPtr<Texture2D> createRenderTarget(int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const {
        return Size(static_cast<float>(width_), static_cast<float>(height_));
    }
    // The file it was read from; empty otherwise.
    const std::string& getPath() const { return path_; }
    bool isRenderTarget() const { return renderTarget_; }

    // The texture on `renderer`, made there on first use; null (with a log line the first
    // time) when it cannot be made. Making a render target switches the renderer's target and
    // back, which drops its clip rectangle.
    SDL_Texture* deviceTexture(SDL_Renderer* renderer);
    // Every texture forgets what it made on `renderer`, which is going away.
    static void releaseDeviceTextures(SDL_Renderer* renderer);
    // The picture in memory (ARGB8888, straight alpha; a render target's colours multiplied by
    // alpha), read again from its file when it was given up; a render target's starts
    // transparent black. Null (with a log line the first time) when it cannot be had.
    SDL_Surface* memoryPixels();
    // Every pixel of the picture in memory is fully opaque (worked out once, on first asking,
    // unless its surface blends with SDL_BLENDMODE_NONE, as a decoder marks a picture with no
    // translucent pixel). Never so for a render target, whose pixels change.
    bool isOpaque();

protected:
    Texture2D(int width, int height);
    ~Texture2D() override;

private:
    SDL_Surface* loadSurface() const;
    void destroyDeviceTexture();

    int width_;
    int height_;
    std::string path_;
    bool renderTarget_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    // Where making the texture failed, so that the failure is logged once, not every frame.
    SDL_Renderer* failedOn_ = nullptr;
    bool keepMemoryPixels_ = false;
    bool memoryFailed_ = false;
    enum class Opacity { Unknown, Opaque, NotOpaque };
    Opacity opacity_ = Opacity::Unknown;
};

}  // namespace engine
