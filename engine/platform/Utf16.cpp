/*
 * Converts text one code point at a time: fromUtf8 decodes UTF-8 and splits values above U+FFFF
 * into surrogate pairs, and toUtf8 joins pairs and encodes them again. Malformed input becomes a
 * replacement character and the loop goes on, so neither direction reports an error.
 */
#include "engine/platform/Utf16.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// One code point from text at index (moved past what it used). Overlong forms, surrogates
// and values above U+10FFFF are not UTF-8: each bad sequence yields one replacement.
char32_t decodeUtf8(const std::string& text, std::size_t& index) {
    // The index moves past the lead byte before any check, so each call uses at least one byte and
    // the loop in fromUtf8 ends on any input. The caller must pass an index below text.size().
    const unsigned char lead = static_cast<unsigned char>(text[index++]);
    if (lead < 0x80) {
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < length; ++i) {
        // The offending byte is not consumed, so it is decoded afresh as the next lead: E2 41
        // gives U+FFFD and then "A".
        if (index >= text.size() || !isContinuation(static_cast<unsigned char>(text[index]))) {
            return kReplacement;
        }
        value = (value << 6) | (static_cast<unsigned char>(text[index++]) & 0x3F);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return kReplacement;
    }
    return value;
}

void appendUtf8(std::string& out, char32_t value) {
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (value >> 18));
        out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::u16string Utf16::fromUtf8(const std::string& text) {
    std::u16string out;
    // Enough for any input: one to three bytes give at most one unit each, four bytes give two.
    out.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size()) {
        const char32_t value = decodeUtf8(text, index);
        if (value >= 0x10000) {
            // The 20 bits left after the subtraction are shared between the halves: U+1F600 has
            // offset 0xF600, giving D83D and DE00.
            const char32_t offset = value - 0x10000;
            out += static_cast<char16_t>(0xD800 + (offset >> 10));
            out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        } else {
            out += static_cast<char16_t>(value);
        }
    }
    return out;
}

std::string Utf16::toUtf8(const std::u16string& text) { return toUtf8(text.data(), text.size()); }

std::string Utf16::toUtf8(const char16_t* text, std::size_t length) {
    std::string out;
    // An upper bound: a single unit needs at most three bytes, and a pair needs four for its two
    // units.
    out.reserve(length * 3);
    for (std::size_t i = 0; i < length; ++i) {
        const char16_t unit = text[i];
        // The length check comes before the look ahead, so a high surrogate at the very end is not
        // paired with memory past the text but replaced below.
        if (isHighSurrogate(unit) && i + 1 < length && isLowSurrogate(text[i + 1])) {
            const char32_t value =
                0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            appendUtf8(out, value);
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace engine
