// Decoding the largest pictures the cage opens with (1920 x 1136, RGB and RGBA), by the engine's
// PNG decoder and, for comparison, by SDL_image with the conversion to the textures' layout.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/PngDecoder.h"

namespace {

const std::string kBackground =
    std::string(HAMCAGE_BENCH_BUILT_ASSETS) + "/ja/res/Background/bk1.png";
const std::string kCage = std::string(HAMCAGE_BENCH_BUILT_ASSETS) + "/ja/res/Background/cage1.png";

void BM_DecodeByEngine(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        SDL_Surface* surface = nullptr;
        // On success the surface belongs to this loop, which frees it in every pass so that memory
        // does not grow with the iteration count.
        if (engine::PngDecoder::decodeFile(path, &surface) != engine::PngDecoder::Result::Decoded) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        SDL_FreeSurface(surface);
    }
}

void BM_DecodeBySdlImage(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        // Conversion creates a second surface, so both need freeing. If loading fails, converted
        // stays null and the check below reports the error; SDL_FreeSurface accepts null.
        SDL_Surface* converted =
            loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_FreeSurface(loaded);
        if (!converted) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        SDL_FreeSurface(converted);
    }
}

// The second argument names the case, as in BM_DecodeByEngine/BackgroundRgb. Both decoders get the
// same file under the same case name, so their times compare directly.
BENCHMARK_CAPTURE(BM_DecodeByEngine, BackgroundRgb, kBackground)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeBySdlImage, BackgroundRgb, kBackground)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeByEngine, CageRgba, kCage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeBySdlImage, CageRgba, kCage)->Unit(benchmark::kMillisecond);

}  // namespace
