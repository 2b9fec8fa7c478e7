#include "engine/render/PngDecoder.h"

#include <SDL.h>
#include <libdeflate.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/PngRows.h"

namespace engine {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Larger pictures are left to SDL_image (and are far beyond any the game draws).
constexpr std::uint32_t kMaxSide = 1u << 16;
constexpr std::uint64_t kMaxPixels = 1ull << 28;

// Deflate writes at most 258 bytes for two bits of its stream.
constexpr std::size_t kMaxInflation = 1032;

constexpr std::uint8_t kColourRgb = 2;
constexpr std::uint8_t kColourRgba = 6;

std::uint32_t bigEndian32(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

bool isType(const std::uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

// A chunk whose name starts with a capital letter must be understood to read the picture.
bool isCritical(const std::uint8_t* type) { return (type[0] & 0x20) == 0; }

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int channels = 0;  // 3 or 4
};

// What the chunks say: the header, and the compressed pixel data of every IDAT chunk in order.
struct Chunks {
    Header header;
    std::vector<std::uint8_t> compressed;
};

PngDecoder::Result damaged(const char* reason) {
    SDL_SetError("damaged PNG: %s", reason);
    return PngDecoder::Result::Damaged;
}

// The header, when it is one this decoder handles.
bool readHeader(const std::uint8_t* data, std::uint32_t length, Header& header) {
    if (length != 13) {
        return false;
    }
    header.width = bigEndian32(data);
    header.height = bigEndian32(data + 4);
    const std::uint8_t depth = data[8];
    const std::uint8_t colour = data[9];
    const bool plain = data[10] == 0 && data[11] == 0 && data[12] == 0;  // deflate, no interlace
    if (depth != 8 || (colour != kColourRgb && colour != kColourRgba) || !plain) {
        return false;
    }
    if (header.width == 0 || header.height == 0 || header.width > kMaxSide ||
        header.height > kMaxSide || std::uint64_t{header.width} * header.height > kMaxPixels) {
        return false;
    }
    header.channels = colour == kColourRgba ? 4 : 3;
    return true;
}

PngDecoder::Result readChunks(const std::uint8_t* bytes, std::size_t size, Chunks& chunks) {
    if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) {
        return PngDecoder::Result::NotHandled;
    }
    std::size_t at = sizeof kSignature;
    bool headerRead = false;
    while (true) {
        if (size - at < 12) {
            return headerRead ? damaged("the file ends before its last chunk")
                              : PngDecoder::Result::NotHandled;
        }
        const std::uint32_t length = bigEndian32(bytes + at);
        const std::uint8_t* type = bytes + at + 4;
        const std::uint8_t* data = type + 4;
        if (length > size - at - 12) {
            return damaged("a chunk is longer than the file");
        }
        const bool first = at == sizeof kSignature;
        at += 12 + std::size_t{length};
        if (first != isType(type, "IHDR")) {
            return PngDecoder::Result::NotHandled;  // no header first: not a PNG we know
        }
        if (!isCritical(type)) {
            if (isType(type, "tRNS")) {
                return PngDecoder::Result::NotHandled;  // a transparent colour
            }
            continue;  // text, background colour, ...: nothing that changes the pixels
        }
        const std::uint32_t crc = bigEndian32(data + length);
        if (libdeflate_crc32(0, type, 4 + std::size_t{length}) != crc) {
            return damaged("a chunk's checksum is wrong");
        }
        if (isType(type, "IHDR")) {
            if (!readHeader(data, length, chunks.header)) {
                return PngDecoder::Result::NotHandled;
            }
            headerRead = true;
        } else if (isType(type, "IDAT")) {
            chunks.compressed.insert(chunks.compressed.end(), data, data + length);
        } else if (isType(type, "IEND")) {
            return chunks.compressed.empty() ? damaged("it has no pixel data")
                                             : PngDecoder::Result::Decoded;
        } else if (!isType(type, "PLTE")) {  // a palette is only a hint for RGB pictures
            return PngDecoder::Result::NotHandled;
        }
    }
}

// Turns the filtered rows at `filtered` into pixels at `pixels`, row by row, and finds whether
// every pixel is opaque. The two may share one buffer with the filtered rows at its end: a
// row's pixels never reach past the start of the next filtered row, so every row is read
// before anything is written over it.
bool unfilterToPixels(const Header& header, const std::uint8_t* filtered, std::uint8_t* pixels,
                      bool& opaque) {
    const PngRows rowsOf(header.channels);
    const std::size_t rowBytes = std::size_t{header.width} * header.channels;
    std::vector<std::uint8_t> rows(3 * rowBytes, 0);
    std::uint8_t* above = rows.data();
    std::uint8_t* row = rows.data() + rowBytes;
    std::uint8_t* next = rows.data() + 2 * rowBytes;
    const auto filteredRow = [&](std::uint32_t y) {
        return filtered + std::size_t{y} * (rowBytes + 1);
    };
    const auto toPixels = [&](const std::uint8_t* unfiltered, std::uint32_t y) {
        rowsOf.toArgb(unfiltered,
                      reinterpret_cast<std::uint32_t*>(pixels + std::size_t{y} * 4 * header.width),
                      header.width);
        opaque = opaque && rowsOf.isOpaque(unfiltered, header.width);
    };
    std::uint32_t y = 0;
    // Two rows at a time: both are read before either's pixels are written.
    for (; y + 1 < header.height; y += 2) {
        const std::uint8_t* source = filteredRow(y);
        const std::uint8_t* below = filteredRow(y + 1);
        if (!rowsOf.unfilterTwo(source[0], below[0], source + 1, below + 1, above, row, next,
                                rowBytes)) {
            return false;
        }
        toPixels(row, y);
        toPixels(next, y + 1);
        std::swap(above, next);
    }
    if (y < header.height) {
        const std::uint8_t* source = filteredRow(y);
        if (!rowsOf.unfilter(source[0], source + 1, above, row, rowBytes)) {
            return false;
        }
        toPixels(row, y);
    }
    return true;
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* decompressor) const {
        libdeflate_free_decompressor(decompressor);
    }
};

PngDecoder::Result decodePixels(const Chunks& chunks, SDL_Surface** surface) {
    const Header& header = chunks.header;
    const std::size_t pixelBytes = std::size_t{header.width} * header.height * 4;
    const std::size_t filteredBytes =
        std::size_t{header.height} * (std::size_t{header.width} * header.channels + 1);
    if (filteredBytes > chunks.compressed.size() * kMaxInflation + 1024) {
        // Refused before anything is allocated: a small file cannot claim a huge picture.
        return damaged("its pixel data is too short for its size");
    }
    const std::size_t bufferBytes = std::max(pixelBytes, filteredBytes);
    // The surface's own pixel memory; SDL frees it with the surface.
    auto* buffer = static_cast<std::uint8_t*>(SDL_malloc(bufferBytes));
    std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
        libdeflate_alloc_decompressor());
    if (!buffer || !decompressor) {
        SDL_free(buffer);
        SDL_OutOfMemory();
        return PngDecoder::Result::Damaged;
    }
    std::uint8_t* filtered = buffer + (bufferBytes - filteredBytes);
    const libdeflate_result inflated =
        libdeflate_zlib_decompress(decompressor.get(), chunks.compressed.data(),
                                   chunks.compressed.size(), filtered, filteredBytes, nullptr);
    bool opaque = true;
    const bool unfiltered =
        inflated == LIBDEFLATE_SUCCESS && unfilterToPixels(header, filtered, buffer, opaque);
    if (!unfiltered) {
        SDL_free(buffer);
        return damaged(inflated == LIBDEFLATE_SUCCESS ? "a row has an unknown filter"
                                                      : "its pixel data does not inflate");
    }
    const int width = static_cast<int>(header.width);
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormatFrom(
        buffer, width, static_cast<int>(header.height), 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!made) {
        SDL_free(buffer);
        return PngDecoder::Result::Damaged;
    }
    made->flags &= ~SDL_PREALLOC;  // the surface owns the pixels from here
    if (opaque) {
        SDL_SetSurfaceBlendMode(made, SDL_BLENDMODE_NONE);
    }
    *surface = made;
    return PngDecoder::Result::Decoded;
}

}  // namespace

PngDecoder::Result PngDecoder::decode(const std::uint8_t* bytes, std::size_t size,
                                      SDL_Surface** surface) {
    *surface = nullptr;
    Chunks chunks;
    const Result read = readChunks(bytes, size, chunks);
    return read == Result::Decoded ? decodePixels(chunks, surface) : read;
}

PngDecoder::Result PngDecoder::decodeFile(const std::string& fullPath, SDL_Surface** surface) {
    *surface = nullptr;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fullPath.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        return Result::NotHandled;
    }
    // In one read when the size is known; what is beyond it (a file whose size is not known, or
    // one that grew meanwhile) block by block.
    std::vector<std::uint8_t> bytes;
    struct stat info {};
    if (fstat(fileno(file.get()), &info) == 0 && info.st_size > 0) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    }
    std::uint8_t block[4096];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) {
        bytes.insert(bytes.end(), block, block + got);
    }
    if (std::ferror(file.get())) {
        return Result::NotHandled;
    }
    return decode(bytes.data(), bytes.size(), surface);
}

bool PngDecoder::pictureSize(const std::string& fullPath, int* width, int* height) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fullPath.c_str(), "rb"),
                                                         &std::fclose);
    // The signature, then the header chunk's length and name, its width and its height.
    std::uint8_t start[24];
    if (!file || std::fread(start, 1, sizeof start, file.get()) != sizeof start ||
        std::memcmp(start, kSignature, sizeof kSignature) != 0 || !isType(start + 12, "IHDR")) {
        return false;
    }
    const std::uint32_t wide = bigEndian32(start + 16);
    const std::uint32_t high = bigEndian32(start + 20);
    if (wide == 0 || high == 0 || wide > kMaxSide || high > kMaxSide) {
        return false;
    }
    *width = static_cast<int>(wide);
    *height = static_cast<int>(high);
    return true;
}

}  // namespace engine
