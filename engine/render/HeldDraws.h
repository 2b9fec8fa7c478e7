#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/PixelRect.h"
#include "engine/render/PixelRegion.h"
#include "engine/render/Texture2D.h"

struct SDL_Color;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

// A draw into a frame in memory not done yet, with the clip it was given.
struct HeldDraw {
    RefPtr<Texture2D> texture;
    SDL_Surface* pixels = nullptr;
    std::size_t firstVertex = 0;
    int vertexCount = 0;
    std::size_t firstIndex = 0;
    int indexCount = 0;
    bool clipped = false;
    int clip[4] = {0, 0, 0, 0};  // x, y, w, h within the frame
};

// A frame's draws in order, with the pixels each may touch (a pixel to spare), as the renderer
// holds them back until the frame's end: what a later opaque draw covers wholly is left out,
// and a frame's draws are compared with the last one's to draw only where they differ.
struct HeldDraws {
    std::vector<HeldDraw> draws;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<PixelRect> reach;

    // Where the rasterizer may draw into `frame` under a clip.
    static PixelRect drawableArea(const SDL_Surface* frame, bool clipped, const int clip[4]);

    // Holds a draw into `frame`; one that covers its whole clip opaquely first takes out the
    // held draws it hides. True when it covers the whole frame so: nothing drawn before it,
    // the frame's clear included, shows.
    bool add(const SDL_Surface* frame, Texture2D* texture, SDL_Surface* pixels,
             const SDL_Vertex* drawVertices, int vertexCount, const int* drawIndices,
             int indexCount, bool clipped, const int clip[4]);
    void clear();
    void measureReach(const SDL_Surface* frame);
    // Whether draw `i` gives the same pixels as `other`'s draw `j` on the same pixels below.
    bool sameDraw(std::size_t i, const HeldDraws& other, std::size_t j) const;
    // Every pixel where the first `count` draws may differ from `other`'s.
    PixelRegion changedFrom(const HeldDraws& other, std::size_t count) const;
    // The first `count` draws and nothing else of `other`.
    void assignFirst(const HeldDraws& other, std::size_t count);
    // The colour of draw `i` when it is a plain colour over every pixel of `frame` (a fade's
    // cover); null otherwise.
    const SDL_Color* plainCover(std::size_t i, const SDL_Surface* frame) const;
};

}  // namespace engine
