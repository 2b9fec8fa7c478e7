#pragma once

#include <string>

namespace engine {

// Conversions between the engine's UTF-8 text and UTF-16, the form Java strings hold. Java's
// own "modified UTF-8" writes characters outside the Basic Multilingual Plane (emoji) as two
// three-byte surrogates and NUL as two bytes, so text crossing JNI goes through UTF-16 instead.
// Bytes that are not UTF-8 and unpaired surrogates become U+FFFD; nothing is dropped silently.
class Utf16 {
public:
    static std::u16string fromUtf8(const std::string& text);
    static std::string toUtf8(const std::u16string& text);
    static std::string toUtf8(const char16_t* text, std::size_t length);

    Utf16() = delete;
};

}  // namespace engine
