#include "engine/base/Utf8.h"

namespace engine {
namespace utf8 {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed sequence at `pos`, or 0 when the bytes there form none.
std::size_t sequenceLength(const std::string& text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t count = 0;
    unsigned int codePoint = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        count = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (pos + count > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(byte)) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not characters.
    static const unsigned int kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[count] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return count;
}

// How far the character at `pos` reaches; a broken byte is a character of its own.
std::size_t step(const std::string& text, std::size_t pos) {
    const std::size_t count = sequenceLength(text, pos);
    return count == 0 ? 1 : count;
}

}  // namespace

std::size_t length(const std::string& text) {
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += step(text, pos)) {
        ++characters;
    }
    return characters;
}

std::string truncate(const std::string& text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i) {
        pos += step(text, pos);
    }
    return text.substr(0, pos);
}

std::string dropLast(const std::string& text) {
    std::size_t last = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += step(text, pos)) {
        last = pos;
    }
    return text.substr(0, last);
}

std::string sanitize(const std::string& text) {
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t count = sequenceLength(text, pos);
        if (count == 0) {
            ++pos;
            continue;
        }
        clean.append(text, pos, count);
        pos += count;
    }
    return clean;
}

}  // namespace utf8
}  // namespace engine
