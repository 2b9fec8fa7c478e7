#pragma once

#include <cstdint>
#include <vector>

struct SDL_Color;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

// One row of a textured one-colour triangle or quad whose samples all lie inside the picture:
// where it starts in the frame, how many pixels, and the texel position of its first pixel
// (32.32 fixed point).
struct RasterSpan {
    std::uint32_t* dst;
    int count;
    std::int64_t u;
    std::int64_t v;
};

// Draws triangles into a 32-bit ARGB picture in memory by the rules a graphics card follows,
// so that headless frames show what a window shows: a pixel is drawn when its centre lies in
// the triangle (on an edge shared by two triangles, only one of them draws it); a picture is
// sampled at the texel nearest that centre, multiplied by the vertex colour, and blended with
// its alpha over what is there (colour: s * a + d * (1 - a); alpha: a + d * (1 - a)).
// SDL's own software renderer is far slower at this (it re-encodes a picture whenever its
// opacity changes and scales pixel by pixel through a general path).
class SoftwareRasterizer {
public:
    // The widest vectors rows may be drawn with where the processor has them: 512 (sixteen
    // pixels at a time; the default), 256 (eight), 0 (the baseline loops). All draw the same
    // pixels; this lets them be compared on one machine.
    static void limitVectorBits(int bits);

    // Drawing goes into `target` (ARGB8888), inside `clip` when it is given.
    void setTarget(SDL_Surface* target, const SDL_Rect* clip);

    // Vertices in the target's pixels from its top-left corner; texture coordinates from
    // (0, 0) at the picture's top-left to (1, 1) at its bottom-right. `texture` (ARGB8888,
    // straight alpha) null fills with the vertex colours. Triangles naming a vertex that does
    // not exist, or lying absurdly far out, are left out.
    void drawTriangles(SDL_Surface* texture, const SDL_Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount);

    // Every pixel inside the clip becomes `colour` blended over the pixel at the same place in
    // `below`, laid out as the target (its size and pitch): what a quad of that colour over
    // the whole clip would leave on the target were its pixels those of `below`. One pass,
    // the target's pixels not read (a fade's cover over a kept copy of the frame).
    void fillOver(const void* below, const SDL_Color& colour);

private:
    // Corners a b c d of two triangles a b c and a c d of one colour; false when they are not
    // a convex quad that maps the picture alike in both halves.
    bool drawQuad(SDL_Surface* texture, const SDL_Vertex* const corner[4]);
    // A triangle (n 3) or a convex quad (n 4); false when a quad is not convex or not mapped
    // alike in its halves, nothing drawn then.
    bool drawConvex(SDL_Surface* texture, const SDL_Vertex* const corners[], int n);

    // Kept between draws, so that walking rows allocates nothing.
    std::vector<RasterSpan> spans_;
    std::vector<int> rowFirst_;
    std::vector<int> rowLast_;

    SDL_Surface* target_ = nullptr;
    int clipLeft_ = 0;
    int clipTop_ = 0;
    int clipRight_ = 0;   // exclusive
    int clipBottom_ = 0;  // exclusive
};

}  // namespace engine
