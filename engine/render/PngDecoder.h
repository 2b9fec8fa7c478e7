#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace engine {

// Reads the PNG pictures the game ships (8 bits a channel, RGB or RGBA, not interlaced, with no
// transparent colour) straight into the layout textures keep (ARGB8888, straight alpha), with
// libdeflate's inflater. The pixels are those SDL_image gives for the same file; it is the
// faster way to them, as the large backgrounds are mostly long runs that zlib copies a byte at
// a time. Any other PNG, and any file that is not one, is left to SDL_image.
class PngDecoder {
public:
    enum class Result {
        Decoded,
        NotHandled,  // not a PNG of the kind above: another decoder should read it
        Damaged,     // a PNG of that kind whose data is cut short or corrupt
    };

    // The pixels of the PNG in `bytes`; `surface` is set (and owned by the caller) only when
    // Decoded. A picture with no translucent pixel comes with SDL_BLENDMODE_NONE (blitting it
    // copies it, which is what blending it gives), so that nothing needs to look for one again.
    // Safe on any thread.
    static Result decode(const std::uint8_t* bytes, std::size_t size, SDL_Surface** surface);
    // The same for a file; NotHandled when it cannot be read.
    static Result decodeFile(const std::string& fullPath, SDL_Surface** surface);
    // The width and height a PNG file's header gives (of any kind of PNG), without reading its
    // pixels; false when the file cannot be read or does not start as a PNG.
    static bool pictureSize(const std::string& fullPath, int* width, int* height);
};

}  // namespace engine
