#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// A PNG picture's rows of 8-bit RGB or RGBA bytes: their filters undone, and the bytes turned
// into ARGB8888 pixels. Vector instructions are used where the processor has them (SSE2 on
// x86-64, and SSSE3 for RGB pixels); the portable loops give the same bytes.
class PngRows {
public:
    explicit PngRows(int channels) : channels_(channels) {}

    // `row` gets the `bytes` bytes of `filtered` with the prediction `filter` names added back,
    // from the row's bytes to the left and those of `above` (zeros above the first row). False
    // for a filter PNG does not have. `row` shares no byte with `filtered` or `above`.
    bool unfilter(std::uint8_t filter, const std::uint8_t* filtered, const std::uint8_t* above,
                  std::uint8_t* row, std::size_t bytes) const;
    // The same for two rows in a row, `second` below `first`: quicker than one after the other
    // where both use the Paeth filter, whose every pixel waits on the one to its left (the
    // rows' two chains then go side by side). `first` and `second` share no byte with the rest.
    bool unfilterTwo(std::uint8_t filterFirst, std::uint8_t filterSecond,
                     const std::uint8_t* filteredFirst, const std::uint8_t* filteredSecond,
                     const std::uint8_t* above, std::uint8_t* first, std::uint8_t* second,
                     std::size_t bytes) const;
    // `width` pixels of `row` as ARGB8888 (RGB ones opaque).
    void toArgb(const std::uint8_t* row, std::uint32_t* pixels, std::size_t width) const;
    // Whether every one of the `width` pixels of `row` is fully opaque (RGB ones always are).
    bool isOpaque(const std::uint8_t* row, std::size_t width) const;

    // Whether vector instructions are used (for tests comparing both ways; on by default).
    static void useVectors(bool use);

private:
    int channels_;
};

}  // namespace engine
