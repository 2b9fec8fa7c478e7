/*
 * Builds small PNG files in memory and holds the decoder to three outcomes: the same pixels as
 * SDL_image, a file left to SDL_image, or a damaged file refused with a reason. The helpers
 * assemble rows, compress them and wrap them in chunks with correct checksums, so each test
 * changes just the property it is about. Pixel comparisons bring both pictures to ARGB8888 first.
 * Some tests run with the vector code on and then off; that switch is shared state, so they turn
 * it on again at the end.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/PngRows.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::PngDecoder;
using Bytes = std::vector<std::uint8_t>;

// --- Making small PNG files byte by byte ---------------------------------------------------

void putBigEndian32(Bytes& out, std::uint32_t value) {
    // PNG stores its numbers with the highest byte first: 0x01020304 is written as 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Writes length, type, data and checksum. The length counts the data alone, while the checksum
// covers the type and the data but not the length, which is why those two are joined first.
void putChunk(Bytes& out, const char* type, const Bytes& data) {
    putBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBigEndian32(out,
                   static_cast<std::uint32_t>(libdeflate_crc32(0, typed.data(), typed.size())));
}

// Reserves the largest size the result can have, then cuts the buffer to the bytes really written.
Bytes zlibCompressed(const Bytes& raw) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    Bytes out(libdeflate_zlib_compress_bound(compressor, raw.size()));
    out.resize(
        libdeflate_zlib_compress(compressor, raw.data(), raw.size(), out.data(), out.size()));
    libdeflate_free_compressor(compressor);
    return out;
}

// The defaults describe an RGBA picture of 13 x 5 with 8 bits a channel; the rows must be filled
// in to match whatever width, depth and colour a test sets, since nothing here checks that.
struct PngParts {
    std::uint32_t width = 13;
    std::uint32_t height = 5;
    std::uint8_t depth = 8;
    std::uint8_t colour = 6;  // RGBA
    std::uint8_t interlace = 0;
    Bytes filteredRows;  // a filter byte and the row's bytes, row after row
    std::vector<std::pair<const char*, Bytes>> chunksBeforeData;
};

Bytes pngFile(const PngParts& parts) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    putBigEndian32(header, parts.width);
    putBigEndian32(header, parts.height);
    // After the eight bytes of width and height come depth, colour type, compression method,
    // filter method and interlacing: 13 bytes in all.
    header.insert(header.end(), {parts.depth, parts.colour, 0, 0, parts.interlace});
    putChunk(out, "IHDR", header);
    for (const auto& chunk : parts.chunksBeforeData) {
        putChunk(out, chunk.first, chunk.second);
    }
    const Bytes compressed = zlibCompressed(parts.filteredRows);
    // Two data chunks, as encoders split them.
    const auto half = static_cast<std::ptrdiff_t>(compressed.size() / 2);
    // The halves are one zlib stream cut at an arbitrary byte, so a decoder has to join the data
    // chunks before or while it inflates them.
    putChunk(out, "IDAT", Bytes(compressed.begin(), compressed.begin() + half));
    putChunk(out, "IDAT", Bytes(compressed.begin() + half, compressed.end()));
    putChunk(out, "IEND", {});
    return out;
}

// Rows of random bytes, each with the filter of its own row number from `filters`.
Bytes randomRows(std::uint32_t width, std::uint32_t height, int channels,
                 const std::vector<std::uint8_t>& filters, unsigned seed) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(seed);
    Bytes rows;
    for (std::uint32_t y = 0; y < height; ++y) {
        // The list starts over when there are more rows than filters, so a list of one gives all
        // rows the same filter.
        rows.push_back(filters[y % filters.size()]);
        // The count is in bytes, so `channels` means bytes a pixel: a picture with four channels
        // of 16 bits passes 8.
        for (std::uint32_t i = 0; i < width * static_cast<std::uint32_t>(channels); ++i) {
            rows.push_back(static_cast<std::uint8_t>(random()));
        }
    }
    return rows;
}

// --- Comparing with SDL_image ----------------------------------------------------------------

SDL_Surface* decodedBySdlImage(const Bytes& file) {
    // The last argument lets SDL_image close the stream, whether or not it can read the picture.
    SDL_Surface* loaded =
        IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (!loaded) {
        return nullptr;
    }
    // SDL_image picks a format to suit the file; converting it makes the pixels comparable as
    // 32-bit values. The caller frees the result, which is null if the conversion fails.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

// Empty when the two surfaces hold the same pixels, else where they first differ.
std::string firstDifference(SDL_Surface* ours, SDL_Surface* theirs) {
    if (ours->w != theirs->w || ours->h != theirs->h) {
        return "the sizes differ";
    }
    if (ours->format->format != SDL_PIXELFORMAT_ARGB8888) {
        return "ours is not ARGB8888";
    }
    for (int y = 0; y < ours->h; ++y) {
        // The pitch is in bytes and may include padding at the end of a row, so rows are found
        // through it and not through the width; dividing by 4 turns it into pixels.
        const auto* a = static_cast<const std::uint32_t*>(ours->pixels) + y * ours->pitch / 4;
        const auto* b = static_cast<const std::uint32_t*>(theirs->pixels) + y * theirs->pitch / 4;
        for (int x = 0; x < ours->w; ++x) {
            if (a[x] != b[x]) {
                char text[96];
                std::snprintf(text, sizeof text, "pixel (%d, %d): %08x against %08x", x, y, a[x],
                              b[x]);
                return text;
            }
        }
    }
    return "";
}

// Returns an empty text on success, so a failed expectation prints the reason itself. A picture
// that both decoders refuse still counts as a failure.
std::string compareWithSdlImage(const Bytes& file) {
    SDL_Surface* ours = nullptr;
    if (PngDecoder::decode(file.data(), file.size(), &ours) != PngDecoder::Result::Decoded) {
        return std::string("ours did not decode it: ") + SDL_GetError();
    }
    SDL_Surface* theirs = decodedBySdlImage(file);
    const std::string difference = theirs ? firstDifference(ours, theirs) : "SDL_image failed";
    SDL_FreeSurface(ours);
    // May be null when SDL_image failed; SDL_FreeSurface ignores that.
    SDL_FreeSurface(theirs);
    return difference;
}

TEST(PngDecoderTest, EveryFilterOnBothChannelCountsGivesSdlImagesPixelsWithAndWithoutVectors) {
    // Both paths must give the same pixels, and SDL_image serves as the common measure for them.
    for (bool vectors : {true, false}) {
        engine::PngRows::useVectors(vectors);
        for (int channels : {3, 4}) {
            for (std::uint8_t filter = 0; filter <= 4; ++filter) {
                SCOPED_TRACE(std::to_string(channels) + " channels, filter " +
                             std::to_string(filter) + (vectors ? ", vectors" : ", portable"));
                PngParts parts;
                // Colour type 6 is RGBA and 2 is RGB, which must agree with the number of bytes a
                // pixel in the rows.
                parts.colour = channels == 4 ? 6 : 2;
                // Every row with this filter, then the filters mixed, on an odd width.
                parts.filteredRows =
                    randomRows(parts.width, parts.height, channels, {filter}, filter);
                // Here the first row has the filter too, where there is no row above and the
                // missing neighbours count as zero. With 13 pixels a row there is also a remainder
                // after groups of four.
                EXPECT_EQ(compareWithSdlImage(pngFile(parts)), "");
                parts.filteredRows =
                    randomRows(parts.width, parts.height, channels, {filter, 4, 0, 3, 1, 2}, 9);
                // In this mix the five rows take the chosen filter, then 4, 0, 3 and 1, so a row
                // is rebuilt from one above that used a different filter.
                EXPECT_EQ(compareWithSdlImage(pngFile(parts)), "");
            }
        }
    }
    engine::PngRows::useVectors(true);
}

// Rows with no filter whose every alpha byte is 255 but for the one at pixel `translucent`
// (none when negative), which is 254.
Bytes rowsWithAlpha(std::uint32_t width, std::uint32_t height, int translucent) {
    Bytes rows;
    for (std::uint32_t y = 0; y < height; ++y) {
        rows.push_back(0);
        for (std::uint32_t x = 0; x < width; ++x) {
            // Pixels are numbered row by row: 9 is in the first row at x 9, and 64 = 4 * 13 + 12
            // is the last pixel of the fifth row. A negative number matches none.
            const bool faint = static_cast<int>(y * width + x) == translucent;
            // Alpha 254 is the closest to opaque that still isn't, so a test for opacity that
            // rounds or samples would miss it.
            rows.insert(rows.end(), {static_cast<std::uint8_t>(x), 40, static_cast<std::uint8_t>(y),
                                     static_cast<std::uint8_t>(faint ? 254 : 255)});
        }
    }
    return rows;
}

TEST(PngDecoderTest, APictureWithNoTranslucentPixelIsMarkedSoAndItsTextureIsOpaque) {
    struct Case {
        const char* name;
        int channels;
        int translucent;  // the pixel with alpha 254, or -1
        bool opaque;
    };
    // 13 x 5: pixel 9 is in a row's group of four, pixel 64 the last of the picture.
    const Case cases[] = {{"RGB", 3, -1, true},
                          {"RGBA all opaque", 4, -1, true},
                          {"RGBA, one faint pixel in a group", 4, 9, false},
                          {"RGBA, the last pixel faint", 4, 64, false}};
    for (bool vectors : {true, false}) {
        engine::PngRows::useVectors(vectors);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (vectors ? ", vectors" : ", portable"));
            PngParts parts;
            parts.colour = c.channels == 4 ? 6 : 2;
            parts.filteredRows = c.channels == 4
                                     ? rowsWithAlpha(parts.width, parts.height, c.translucent)
                                     : randomRows(parts.width, parts.height, 3, {0, 1, 4}, 3);
            const Bytes file = pngFile(parts);
            SDL_Surface* decoded = nullptr;
            ASSERT_EQ(PngDecoder::decode(file.data(), file.size(), &decoded),
                      PngDecoder::Result::Decoded);
            // Starts as blending, so if the mode couldn't be read, the picture would not pass for
            // an opaque one.
            SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
            SDL_GetSurfaceBlendMode(decoded, &blending);
            // The decoder reports an opaque picture through the surface's blend mode, and the
            // texture made from that surface below has to agree.
            EXPECT_EQ(blending == SDL_BLENDMODE_NONE, c.opaque);
            engine::RefPtr<engine::Texture2D> texture =
                engine::Texture2D::createWithDecodedFile(decoded, "picture.png");
            ASSERT_TRUE(texture);
            EXPECT_EQ(texture->isOpaque(), c.opaque);
        }
    }
    engine::PngRows::useVectors(true);
}

TEST(PngDecoderTest, OtherKindsOfPngAreLeftToSdlImageWhichTheTextureStillReads) {
    struct Case {
        const char* name;
        PngParts parts;
    };
    // Each of these is a valid file differing in one respect from what the decoder takes: one grey
    // channel, 16 bits a channel, or a colour that stands for transparent.
    PngParts grey;
    grey.colour = 0;
    grey.filteredRows = randomRows(grey.width, grey.height, 1, {0}, 1);
    PngParts deep;
    deep.depth = 16;
    // Four channels of two bytes make 8 bytes a pixel.
    deep.filteredRows = randomRows(deep.width, deep.height, 8, {2}, 2);
    PngParts keyed;
    keyed.colour = 2;
    // For an RGB picture the chunk holds one 16-bit sample for each channel, here 1, 2 and 3.
    keyed.chunksBeforeData = {{"tRNS", {0, 1, 0, 2, 0, 3}}};
    keyed.filteredRows = randomRows(keyed.width, keyed.height, 3, {1}, 3);
    const Case cases[] = {
        {"grey", grey}, {"16 bits a channel", deep}, {"a transparent colour", keyed}};
    enginetest::TempDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = pngFile(c.parts);
        SDL_Surface* surface = nullptr;
        EXPECT_EQ(PngDecoder::decode(file.data(), file.size(), &surface),
                  PngDecoder::Result::NotHandled);
        // The output must stay null, because a caller that falls back to another decoder has
        // nothing to free.
        EXPECT_EQ(surface, nullptr);
        const std::string path = folder.file("picture.png");
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(file.data(), 1, file.size(), out);
        // Closed before the texture opens the file, since buffered bytes might not have been
        // written yet.
        std::fclose(out);
        engine::RefPtr<engine::Texture2D> texture = engine::Texture2D::createWithImageFile(path);
        ASSERT_NE(texture, nullptr) << SDL_GetError();
        SDL_Surface* theirs = decodedBySdlImage(file);
        ASSERT_NE(theirs, nullptr);
        EXPECT_EQ(firstDifference(texture->memoryPixels(), theirs), "");
        SDL_FreeSurface(theirs);
    }
    const Bytes text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    SDL_Surface* surface = nullptr;
    // Bytes without the PNG signature are somebody else's format, not a damaged PNG, so the result
    // differs from that of the next test.
    EXPECT_EQ(PngDecoder::decode(text.data(), text.size(), &surface),
              PngDecoder::Result::NotHandled);
}

TEST(PngDecoderTest, ADamagedPictureIsRefusedWithTheReason) {
    PngParts parts;
    parts.filteredRows = randomRows(parts.width, parts.height, 4, {4, 1}, 5);
    const Bytes whole = pngFile(parts);
    // 8 bytes of signature, 25 of the header chunk (4 length, 4 type, 13 data, 4 checksum) and 8
    // for the length and type of the data chunk: 41.
    const std::size_t firstData = 8 + 25 + 8;  // the first byte of the first IDAT's data

    // Keeps three bytes of the first chunk's data, so the file stops inside a chunk that announces
    // more.
    Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(firstData + 3));
    Bytes flipped = whole;
    // One changed bit inside the data, with the stored checksum left as it was.
    flipped[firstData + 2] ^= 0x10;
    PngParts unknownFilter = parts;
    // The filters are numbered 0 to 4. The file is built from the changed rows, so its checksums
    // are right and the filter is the sole fault.
    unknownFilter.filteredRows[0] = 5;
    PngParts short_ = parts;
    // The rows should inflate to 5 * (1 + 13 * 4) = 265 bytes; this leaves 264.
    short_.filteredRows.resize(short_.filteredRows.size() - 1);
    PngParts huge;  // a few hundred bytes claiming a picture of a gigabyte
    // At 4 bytes a pixel, 16384 x 16384 takes 2^30 bytes, while the data inflates to 65536, one
    // byte less than a single row of 1 + 65536. The refusal must come from comparing sizes.
    huge.width = 16384;
    huge.height = 16384;
    huge.filteredRows = Bytes(64 * 1024, 0);
    struct Case {
        const char* name;
        Bytes file;
        const char* reason;
    };
    const Case cases[] = {
        {"cut short", cut, "ends before its last chunk"},
        {"a byte changed", flipped, "checksum"},
        {"an unknown filter", pngFile(unknownFilter), "unknown filter"},
        {"a pixel missing", pngFile(short_), "does not inflate"},
        {"a huge size for its data", pngFile(huge), "too short for its size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* surface = nullptr;
        EXPECT_EQ(PngDecoder::decode(c.file.data(), c.file.size(), &surface),
                  PngDecoder::Result::Damaged);
        EXPECT_EQ(surface, nullptr);
        // Searches for a part of the message, so its exact wording may change around the words
        // that tell the cases apart.
        EXPECT_NE(std::string(SDL_GetError()).find(c.reason), std::string::npos) << SDL_GetError();
    }
}

}  // namespace
