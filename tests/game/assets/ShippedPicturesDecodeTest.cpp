// Every picture the game ships decodes, by the engine's fast PNG decoder, to exactly the pixels
// SDL_image gives for it.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/render/PngDecoder.h"

namespace {

// The file by SDL_image, in the layout textures keep.
SDL_Surface* decodedBySdlImage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* converted =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    // SDL_FreeSurface accepts null, so a failed load passes through and returns null. The
    // converted surface is a separate one that the caller must free.
    SDL_FreeSurface(loaded);
    return converted;
}

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    // The format must match too, since equal bytes mean equal pixels only in the same layout.
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) {
        return false;
    }
    const auto* rowA = static_cast<const unsigned char*>(a->pixels);
    const auto* rowB = static_cast<const unsigned char*>(b->pixels);
    for (int y = 0; y < a->h; ++y, rowA += a->pitch, rowB += b->pitch) {
        // Compares the 4 bytes of each pixel row by row, because pitch may include padding that
        // differs between the surfaces.
        if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a->w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

TEST(ShippedPicturesDecodeTest, EveryPictureHasTheSamePixelsAsFromSdlImage) {
    int compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HAMCAGE_BUILT_ASSETS)) {
        if (entry.path().extension() != ".png") {
            continue;
        }
        const std::string path = entry.path().string();
        SDL_Surface* ours = nullptr;
        // Any result but Decoded ends the test here, before ours is used.
        ASSERT_EQ(engine::PngDecoder::decodeFile(path, &ours), engine::PngDecoder::Result::Decoded)
            << path << ": " << SDL_GetError();
        SDL_Surface* theirs = decodedBySdlImage(path);
        ASSERT_NE(theirs, nullptr) << path << ": " << SDL_GetError();
        ++compared;
        // Does not stop the loop, so one run lists every picture that differs.
        EXPECT_TRUE(samePixels(ours, theirs)) << path;
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }
    // An empty tree would otherwise pass without comparing anything.
    EXPECT_GT(compared, 0) << "no pictures under " << HAMCAGE_BUILT_ASSETS;
}

}  // namespace
