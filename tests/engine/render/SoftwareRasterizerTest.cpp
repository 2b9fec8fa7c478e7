#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/SoftwareRasterizer.h"

namespace {

using engine::SoftwareRasterizer;

constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

// A 32-bit ARGB picture in memory, freed at the end.
struct Picture {
    Picture(int width, int height, std::uint32_t fill = kOpaqueBlack)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
        for (int row = 0; row < height; ++row) {
            for (int x = 0; x < width; ++x) {
                at(x, row) = fill;
            }
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    std::uint32_t& at(int x, int row) {
        return static_cast<std::uint32_t*>(surface->pixels)[row * (surface->pitch / 4) + x];
    }
    std::vector<std::uint32_t> pixels() {
        std::vector<std::uint32_t> all;
        for (int row = 0; row < surface->h; ++row) {
            for (int x = 0; x < surface->w; ++x) {
                all.push_back(at(x, row));
            }
        }
        return all;
    }

    SDL_Surface* surface;
};

SDL_Vertex vertex(float x, float y, SDL_Color color = {255, 255, 255, 255}, float u = 0,
                  float v = 0) {
    SDL_Vertex result;
    result.position = SDL_FPoint{x, y};
    result.color = color;
    result.tex_coord = SDL_FPoint{u, v};
    return result;
}

// Whether the pixel centre (x + 0.5, row + 0.5) is inside triangle a b c by the rule graphics
// cards follow, worked out on its own per pixel: corners snapped to 1/256 of a pixel, a centre
// on an edge counting only for a top or a left edge.
bool coversCentre(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int x, int row) {
    auto snap = [](float value) { return std::llround(value * 256.0); };
    std::int64_t px[3] = {snap(a.position.x), snap(b.position.x), snap(c.position.x)};
    std::int64_t py[3] = {snap(a.position.y), snap(b.position.y), snap(c.position.y)};
    const std::int64_t area = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
    if (area == 0) {
        return false;
    }
    if (area < 0) {
        std::swap(px[1], px[2]);
        std::swap(py[1], py[2]);
    }
    const std::int64_t cx = x * 256 + 128;
    const std::int64_t cy = row * 256 + 128;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const std::int64_t dx = px[j] - px[i];
        const std::int64_t dy = py[j] - py[i];
        const std::int64_t value = dx * (cy - py[i]) - dy * (cx - px[i]);
        // Inside lies to the right of a left edge (going up) and below a top edge.
        const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
        if (value < 0 || (value == 0 && !topLeft)) {
            return false;
        }
    }
    return true;
}

TEST(SoftwareRasterizerTest, CoversExactlyThePixelCentresInsideEachTriangle) {
    std::mt19937 random(7);
    // Corners on whole pixels, half pixels (centres exactly on edges) and anywhere.
    std::uniform_int_distribution<int> halfSteps(-4, 80);
    std::uniform_real_distribution<float> anywhere(-2.0f, 42.0f);
    for (int round = 0; round < 300; ++round) {
        auto corner = [&]() {
            return round % 2 == 0 ? vertex(halfSteps(random) / 2.0f, halfSteps(random) / 2.0f)
                                  : vertex(anywhere(random), anywhere(random));
        };
        const SDL_Vertex v[3] = {corner(), corner(), corner()};
        const int indices[3] = {0, 1, 2};
        Picture frame(40, 40);
        SoftwareRasterizer rasterizer;
        rasterizer.setTarget(frame.surface, nullptr);
        rasterizer.drawTriangles(nullptr, v, 3, indices, 3);
        for (int row = 0; row < 40; ++row) {
            for (int x = 0; x < 40; ++x) {
                const bool drawn = frame.at(x, row) != kOpaqueBlack;
                ASSERT_EQ(drawn, coversCentre(v[0], v[1], v[2], x, row))
                    << "round " << round << " pixel " << x << ", " << row << " triangle ("
                    << v[0].position.x << ", " << v[0].position.y << ") (" << v[1].position.x
                    << ", " << v[1].position.y << ") (" << v[2].position.x << ", "
                    << v[2].position.y << ")";
            }
        }
    }
}

// A fan of half-transparent triangles around a point off the pixel grid: each pixel of the
// disc is blended exactly once, none twice, none left out.
TEST(SoftwareRasterizerTest, TrianglesSharingEdgesDrawEachPixelOnce) {
    constexpr int kSpokes = 12;
    std::vector<SDL_Vertex> v;
    std::vector<int> indices;
    const SDL_Color halfWhite{255, 255, 255, 128};
    v.push_back(vertex(20.5f, 19.5f, halfWhite));
    for (int i = 0; i < kSpokes; ++i) {
        const double angle = 2.0 * M_PI * i / kSpokes;
        v.push_back(vertex(static_cast<float>(20.5 + 15.0 * std::cos(angle)),
                           static_cast<float>(19.5 + 15.0 * std::sin(angle)), halfWhite));
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % kSpokes});
    }
    Picture frame(41, 41);
    SoftwareRasterizer rasterizer;
    rasterizer.setTarget(frame.surface, nullptr);
    rasterizer.drawTriangles(nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                             static_cast<int>(indices.size()));

    const std::uint32_t once = 0xFF808080u;  // 255 * 128 / 255 over black
    int drawn = 0;
    for (int row = 0; row < 41; ++row) {
        for (int x = 0; x < 41; ++x) {
            const std::uint32_t pixel = frame.at(x, row);
            ASSERT_TRUE(pixel == kOpaqueBlack || pixel == once)
                << std::hex << pixel << " at " << std::dec << x << ", " << row;
            drawn += pixel == once;
            bool inFan = false;
            for (int i = 0; i < kSpokes && !inFan; ++i) {
                inFan = coversCentre(v[0], v[1 + i], v[1 + (i + 1) % kSpokes], x, row);
            }
            EXPECT_EQ(pixel == once, inFan) << x << ", " << row;
        }
    }
    EXPECT_GT(drawn, 600);  // about 15 * 15 * 3.1
}

// Quads are walked whole when they can be; that must give what the two triangles give.
TEST(SoftwareRasterizerTest, AQuadDrawsWhatItsTwoTrianglesDraw) {
    Picture texture(8, 8);
    for (int row = 0; row < 8; ++row) {
        for (int x = 0; x < 8; ++x) {
            const std::uint32_t alpha = 40u + 25u * static_cast<std::uint32_t>(x);
            texture.at(x, row) = (alpha << 24) | (static_cast<std::uint32_t>(row) * 30u << 16) |
                                 (static_cast<std::uint32_t>(x) * 30u << 8) | 0x40u;
        }
    }
    std::mt19937 random(11);
    std::uniform_real_distribution<float> angle(0.0f, 6.3f), scale(0.7f, 4.0f);
    const SDL_Color tint{200, 255, 120, 180};
    for (int round = 0; round < 50; ++round) {
        const float a = angle(random);
        const float s = scale(random);
        const float c = std::cos(a) * s * 4.0f;
        const float n = std::sin(a) * s * 4.0f;
        // A turned, scaled square about (24.3, 23.7), corners bottom-left first, on the
        // 1/256 pixel grid and an exact parallelogram there, so that both halves map the
        // picture exactly alike. (Off the grid the halves' mappings differ by rounding, and a
        // sample a hair from a texel's edge may then fall either side.)
        auto snap = [](float value) { return std::round(value * 256.0f) / 256.0f; };
        const float lx[3] = {-1, 1, 1};
        const float ly[3] = {1, 1, -1};
        float px[4], py[4];
        for (int i = 0; i < 3; ++i) {
            px[i] = snap(24.3f + lx[i] * c - ly[i] * n);
            py[i] = snap(23.7f + lx[i] * n + ly[i] * c);
        }
        px[3] = px[0] + px[2] - px[1];
        py[3] = py[0] + py[2] - py[1];
        const float tu[4] = {0, 1, 1, 0};
        const float tv[4] = {1, 1, 0, 0};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            v[i] = vertex(px[i], py[i], tint, tu[i], tv[i]);
        }
        const int quad[6] = {0, 1, 2, 0, 2, 3};
        Picture whole(48, 48, 0xFF203040u);
        Picture halves(48, 48, 0xFF203040u);
        SoftwareRasterizer rasterizer;
        rasterizer.setTarget(whole.surface, nullptr);
        rasterizer.drawTriangles(texture.surface, v, 4, quad, 6);
        rasterizer.setTarget(halves.surface, nullptr);
        rasterizer.drawTriangles(texture.surface, v, 4, quad, 3);
        rasterizer.drawTriangles(texture.surface, v, 4, quad + 3, 3);
        ASSERT_EQ(whole.pixels(), halves.pixels()) << "round " << round;
    }
}

// Every alpha blends by s * a + d * (1 - a), rounded once, whether a pixel falls in a group of
// four or in a row's tail; a tint multiplies first.
TEST(SoftwareRasterizerTest, BlendsEveryAlphaByOneFormula) {
    constexpr int kWidth = 256 + 3;
    Picture texture(kWidth, 1);
    for (int x = 0; x < kWidth; ++x) {
        texture.at(x, 0) = (static_cast<std::uint32_t>(x % 256) << 24) | 0x00F08010u;
    }
    auto divide = [](int value) { return (value + 127) / 255; };
    for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{128, 255, 64, 200}}) {
        Picture frame(kWidth, 1, 0x8040A0C0u);
        SoftwareRasterizer rasterizer;
        rasterizer.setTarget(frame.surface, nullptr);
        const SDL_Vertex v[4] = {vertex(0, 1, tint, 0, 1), vertex(kWidth, 1, tint, 1, 1),
                                 vertex(kWidth, 0, tint, 1, 0), vertex(0, 0, tint, 0, 0)};
        const int quad[6] = {0, 1, 2, 0, 2, 3};
        rasterizer.drawTriangles(texture.surface, v, 4, quad, 6);
        for (int x = 0; x < kWidth; ++x) {
            const int a = divide((x % 256) * tint.a);
            const int r = divide(0xF0 * tint.r);
            const int g = divide(0x80 * tint.g);
            const int b = divide(0x10 * tint.b);
            const std::uint32_t expected =
                (static_cast<std::uint32_t>(divide(255 * a + 0x80 * (255 - a))) << 24) |
                (static_cast<std::uint32_t>(divide(r * a + 0x40 * (255 - a))) << 16) |
                (static_cast<std::uint32_t>(divide(g * a + 0xA0 * (255 - a))) << 8) |
                static_cast<std::uint32_t>(divide(b * a + 0xC0 * (255 - a)));
            ASSERT_EQ(frame.at(x, 0), expected) << "x " << x << " tint alpha " << int(tint.a);
        }
    }
    // A plain colour of every alpha (row by row) over pixels of every value, in groups of
    // sixteen, of eight, of four and pixel by pixel: drawn as a quad over the pixels, and laid
    // over a copy of them into a frame whose own pixels must not show.
    for (const int vectorBits : {512, 256, 0}) {
        constexpr int kRows = 256;
        const auto below = [](int x, int row) {
            return (static_cast<std::uint32_t>((x * 7 + row) % 256) << 24) |
                   (static_cast<std::uint32_t>(x % 256) << 16) |
                   (static_cast<std::uint32_t>((255 - x) % 256) << 8) |
                   static_cast<std::uint32_t>((x * row) % 256);
        };
        Picture frame(kWidth, kRows);
        Picture copy(kWidth, kRows);
        for (int row = 0; row < kRows; ++row) {
            for (int x = 0; x < kWidth; ++x) {
                frame.at(x, row) = below(x, row);
                copy.at(x, row) = below(x, row);
            }
        }
        Picture laidOver(kWidth, kRows, 0x5A3C96E1u);
        SoftwareRasterizer::limitVectorBits(vectorBits);
        SoftwareRasterizer rasterizer;
        SoftwareRasterizer layer;
        rasterizer.setTarget(frame.surface, nullptr);
        for (int row = 0; row < kRows; ++row) {
            const SDL_Color colour{0xF0, 0x80, 0x10, static_cast<Uint8>(row)};
            const auto top = static_cast<float>(row);
            const SDL_Vertex v[4] = {
                vertex(0, top + 1, colour, 0, 0), vertex(kWidth, top + 1, colour, 0, 0),
                vertex(kWidth, top, colour, 0, 0), vertex(0, top, colour, 0, 0)};
            const int quad[6] = {0, 1, 2, 0, 2, 3};
            rasterizer.drawTriangles(nullptr, v, 4, quad, 6);
            const SDL_Rect line{0, row, kWidth, 1};
            layer.setTarget(laidOver.surface, &line);
            layer.fillOver(copy.surface->pixels, colour);
        }
        SoftwareRasterizer::limitVectorBits(512);
        for (int row = 0; row < kRows; ++row) {
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t d = below(x, row);
                const auto channel = [&](int shift, int c) {
                    const int under = static_cast<int>((d >> shift) & 0xFF);
                    return static_cast<std::uint32_t>(divide(c * row + under * (255 - row)))
                           << shift;
                };
                const std::uint32_t expected =
                    channel(24, 255) | channel(16, 0xF0) | channel(8, 0x80) | channel(0, 0x10);
                ASSERT_EQ(frame.at(x, row), expected)
                    << "x " << x << ", alpha " << row << ", " << vectorBits << " bits";
                ASSERT_EQ(laidOver.at(x, row), expected)
                    << "laid over, x " << x << ", alpha " << row << ", " << vectorBits << " bits";
            }
        }
    }
}

// A disc whose alpha falls from opaque to transparent over `edge` texels out to `radius`, with
// transparent corners, in colours that change from texel to texel (red x * red, green
// row * green, blue x * row * blue), so that a texel read from the wrong place shows.
struct SoftDisc {
    double centreX, centreY, radius, edge;
    int red, green, blue;
};

void paintSoftDisc(Picture& picture, const SoftDisc& disc) {
    for (int row = 0; row < picture.surface->h; ++row) {
        for (int x = 0; x < picture.surface->w; ++x) {
            const double distance = std::hypot(x - disc.centreX, row - disc.centreY);
            const auto alpha = static_cast<std::uint32_t>(
                std::clamp(255.0 * (disc.radius - distance) / disc.edge, 0.0, 255.0));
            picture.at(x, row) = (alpha << 24) | (static_cast<std::uint32_t>(x * disc.red) << 16) |
                                 (static_cast<std::uint32_t>(row * disc.green) << 8) |
                                 static_cast<std::uint32_t>((x * row * disc.blue) & 0xFF);
        }
    }
}

// Rows drawn eight or sixteen pixels at a time give the pixels the baseline loops give, for
// pictures turned every way, mirrored, scaled down and up, drawn as they are, faded and tinted.
TEST(SoftwareRasterizerTest, WideRowsDrawWhatTheBaselineLoopsDraw) {
    Picture texture(23, 19);
    paintSoftDisc(texture, SoftDisc{11.0, 9.0, 10.5, 2.5, 11, 13, 7});
    const auto background = [](Picture& frame) {
        for (int row = 0; row < 64; ++row) {
            for (int x = 0; x < 64; ++x) {
                frame.at(x, row) = (static_cast<std::uint32_t>(128 + row) << 24) |
                                   (static_cast<std::uint32_t>(x * 4) << 16) |
                                   (static_cast<std::uint32_t>(row * 4) << 8) | 0x5Au;
            }
        }
    };
    const float angles[] = {0, 90, 180, 270, 23, 131, 222, 318};
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 140}, {200, 90, 255, 180}};
    for (const float degrees : angles) {
        for (const int flip : {0, 1, 2}) {  // none, mirrored left to right, upside down
            for (const SDL_Color tint : tints) {
                for (const float scale : {0.45f, 1.0f, 2.2f}) {
                    const float a = degrees * 3.14159265f / 180.0f;
                    const float c = std::cos(a), n = std::sin(a);
                    const float w = 11.5f * scale, h = 9.5f * scale;
                    const float lx[4] = {-w, w, w, -w};
                    const float ly[4] = {h, h, -h, -h};
                    float tu[4] = {0, 1, 1, 0};
                    float tv[4] = {1, 1, 0, 0};
                    if (flip == 1) {
                        std::swap(tu[0], tu[1]);
                        std::swap(tu[2], tu[3]);
                    } else if (flip == 2) {
                        std::swap(tv[0], tv[3]);
                        std::swap(tv[1], tv[2]);
                    }
                    SDL_Vertex v[4];
                    for (int i = 0; i < 4; ++i) {
                        v[i] = vertex(31.3f + lx[i] * c - ly[i] * n, 30.6f + lx[i] * n + ly[i] * c,
                                      tint, tu[i], tv[i]);
                    }
                    const int quad[6] = {0, 1, 2, 0, 2, 3};
                    const auto draw = [&](int vectorBits) {
                        Picture frame(64, 64);
                        background(frame);
                        SoftwareRasterizer::limitVectorBits(vectorBits);
                        SoftwareRasterizer rasterizer;
                        rasterizer.setTarget(frame.surface, nullptr);
                        rasterizer.drawTriangles(texture.surface, v, 4, quad, 6);
                        SoftwareRasterizer::limitVectorBits(512);
                        return frame.pixels();
                    };
                    const std::vector<std::uint32_t> baseline = draw(0);
                    ASSERT_NE(baseline, [&] {
                        Picture untouched(64, 64);
                        background(untouched);
                        return untouched.pixels();
                    }()) << "nothing drawn";
                    for (const int bits : {256, 512}) {
                        ASSERT_EQ(draw(bits), baseline)
                            << bits << " bits, " << degrees << " degrees, flip " << flip
                            << ", tint alpha " << int(tint.a) << ", scale " << scale;
                    }
                }
            }
        }
    }
}

TEST(SoftwareRasterizerTest, DrawsNothingOutsideTheClipOrFromBadInput) {
    Picture frame(20, 20);
    SoftwareRasterizer rasterizer;
    const SDL_Rect clip{5, 6, 7, 8};
    rasterizer.setTarget(frame.surface, &clip);
    const SDL_Vertex v[4] = {vertex(-100, -100), vertex(100, -100), vertex(100, 100),
                             vertex(-100, 100)};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    rasterizer.drawTriangles(nullptr, v, 4, quad, 6);
    int drawn = 0;
    for (int row = 0; row < 20; ++row) {
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 5 && x < 12 && row >= 6 && row < 14;
            EXPECT_EQ(frame.at(x, row) != kOpaqueBlack, inside) << x << ", " << row;
            drawn += inside;
        }
    }
    EXPECT_EQ(drawn, 7 * 8);

    Picture untouched(20, 20);
    rasterizer.setTarget(untouched.surface, nullptr);
    const int missing[3] = {0, 1, 7};
    rasterizer.drawTriangles(nullptr, v, 4, missing, 3);
    const SDL_Vertex far[3] = {vertex(NAN, 0), vertex(1e30f, 5), vertex(5, 5)};
    rasterizer.drawTriangles(nullptr, far, 3, quad, 3);
    EXPECT_EQ(untouched.pixels(), std::vector<std::uint32_t>(400, kOpaqueBlack));
}

}  // namespace

namespace {

// FNV-1a over the pixels.
std::uint64_t hashOf(Picture& picture) {
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint32_t pixel : picture.pixels()) {
        for (int byte = 0; byte < 4; ++byte) {
            hash = (hash ^ ((pixel >> (8 * byte)) & 0xFFu)) * 1099511628211ull;
        }
    }
    return hash;
}

// A frame of many sprite quads, upright and turned, scaled, tinted, faded, partly off the frame
// and clipped, over pictures with soft edges and transparent corners: the faster inner loops
// must draw exactly the pixels the first, plain ones drew (whose frame this hash is).
TEST(SoftwareRasterizerTest, AFrameOfManySpritesKeepsItsPixels) {
    Picture texture(37, 29);
    paintSoftDisc(texture, SoftDisc{18.0, 14.0, 15.5, 3.0, 7, 9, 1});
    Picture frame(203, 157, 0xFF102030u);
    SoftwareRasterizer rasterizer;
    const SDL_Rect clip{3, 2, 190, 150};
    rasterizer.setTarget(frame.surface, &clip);
    std::mt19937 random(2024);
    std::uniform_real_distribution<float> x(-20.0f, 220.0f), y(-20.0f, 175.0f), angle(0.0f, 6.3f),
        scale(0.3f, 3.5f);
    std::uniform_int_distribution<int> channel(0, 255), kind(0, 3);
    for (int sprite = 0; sprite < 400; ++sprite) {
        const float cx = x(random), cy = y(random), s = scale(random);
        const float a = kind(random) == 0 ? angle(random) : 0.0f;  // a quarter turned
        const float w = 18.5f * s, h = 14.5f * s;
        const float c = std::cos(a), n = std::sin(a);
        const float lx[4] = {-w, w, w, -w};
        const float ly[4] = {h, h, -h, -h};
        const float tu[4] = {0, 1, 1, 0};
        const float tv[4] = {1, 1, 0, 0};
        SDL_Color tint{255, 255, 255, 255};
        const int look = kind(random);
        if (look == 1) {
            tint.a = static_cast<Uint8>(channel(random));
        } else if (look == 2) {
            tint =
                SDL_Color{static_cast<Uint8>(channel(random)), static_cast<Uint8>(channel(random)),
                          static_cast<Uint8>(channel(random)), static_cast<Uint8>(channel(random))};
        }
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            v[i] =
                vertex(cx + lx[i] * c - ly[i] * n, cy + lx[i] * n + ly[i] * c, tint, tu[i], tv[i]);
        }
        const int quad[6] = {0, 1, 2, 0, 2, 3};
        rasterizer.drawTriangles(sprite % 9 == 0 ? nullptr : texture.surface, v, 4, quad, 6);
    }
    int drawn = 0;
    for (std::uint32_t pixel : frame.pixels()) {
        drawn += pixel != 0xFF102030u ? 1 : 0;
    }
    EXPECT_GT(drawn, 157 * 203 / 2);
    EXPECT_EQ(hashOf(frame), 0xc3b3ef457159b16eull) << std::hex << hashOf(frame);
}

}  // namespace
