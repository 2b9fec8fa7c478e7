/*
 * Two plain colour values that convert into each other: widening to Color4B takes an alpha from
 * the caller, while narrowing to Color3B drops it.
 */
#pragma once

#include <cstdint>

namespace engine {

// Declared early so that Color3B can name it in a constructor before its definition below.
struct Color4B;

// 8-bit RGB; node colour.
struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : r(red), g(green), b(blue) {}
    // Explicit because alpha is lost: (10, 20, 30, 0) and (10, 20, 30, 255) both become (10, 20,
    // 30).
    explicit Color3B(const Color4B& color);

    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
};

// 8-bit RGBA; colour layers and overlays.
struct Color4B {
    // A default colour is opaque white.
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    Color4B(const Color3B& color, std::uint8_t alpha)
        : r(color.r), g(color.g), b(color.b), a(alpha) {}

    // Alpha counts too, so two colours with the same RGB can still be unequal.
    constexpr bool operator==(const Color4B& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B BLACK;
};

}  // namespace engine
