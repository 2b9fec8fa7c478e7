/*
 * Collects a frame's draws as copied vertices and indices, so that hidden or unchanged ones need
 * not be rasterized. Calls to add fill the lists and drop held draws that a new opaque rectangle
 * hides; measureReach then works out the pixels each remaining draw may touch. Only after that can
 * changedFrom compare two lists position by position and return the region to redraw, or
 * assignFirst copy a leading part with its reach. Draws refer to their geometry by offsets into
 * the shared vertex and index arrays, so those arrays are only appended to, replaced whole or
 * cleared whole.
 */
#include "engine/render/HeldDraws.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Whether the quad `vertices` (listed as Quad's two triangles) has one colour and is an upright
// rectangle that holds every pixel centre of `area` strictly inside it (within a picture's
// reach when `textured`).
bool coversArea(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                const PixelRect& area, bool textured) {
    // Only this index order is recognised. Other geometry counts as not covering, which at worst
    // keeps a draw that could have been dropped.
    static const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    if (vertexCount != 4 || indexCount != 6 || area.isEmpty() ||
        !std::equal(indices, indices + 6, kQuadIndices)) {
        return false;
    }
    // Far inside what the rasterizer takes as drawable.
    constexpr float kNear = 65536.0f;
    const SDL_Color& colour = vertices[0].color;
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& v = vertices[i];
        // Written as !(x < limit) so that NaN, for which every comparison is false, is rejected
        // too.
        if (!(std::fabs(v.position.x) < kNear) || !(std::fabs(v.position.y) < kNear) ||
            v.color.a != colour.a || v.color.r != colour.r || v.color.g != colour.g ||
            v.color.b != colour.b) {
            return false;
        }
        if (textured &&
            (!(std::fabs(v.tex_coord.x) < 4.0f) || !(std::fabs(v.tex_coord.y) < 4.0f))) {
            return false;
        }
    }
    // Corners in order around an upright rectangle: 0 and 2 opposite, 1 and 3 each sharing
    // one coordinate with either.
    const SDL_FPoint& a = vertices[0].position;
    const SDL_FPoint& b = vertices[1].position;
    const SDL_FPoint& c = vertices[2].position;
    const SDL_FPoint& d = vertices[3].position;
    // The two cases are the two directions around the rectangle: (0,0) (0,10) (10,10) (10,0) meets
    // the first, (0,0) (10,0) (10,10) (0,10) the second.
    const bool upright = (b.x == a.x && b.y == c.y && d.x == c.x && d.y == a.y) ||
                         (b.y == a.y && b.x == c.x && d.y == c.y && d.x == a.x);
    if (!upright) {
        return false;
    }
    // Corners 0 and 2 may be any opposite pair, as in a mirrored quad, hence min and max.
    const float left = std::min(a.x, c.x);
    const float right = std::max(a.x, c.x);
    const float top = std::min(a.y, c.y);
    const float bottom = std::max(a.y, c.y);
    // Equal edges are enough, since pixel centres lie half a pixel inside: for an area starting at
    // 0 the first centre is at 0.5.
    return left <= static_cast<float>(area.left) && right >= static_cast<float>(area.right) &&
           top <= static_cast<float>(area.top) && bottom >= static_cast<float>(area.bottom);
}

// Whether the quad draws an opaque colour over every pixel centre of `area` whatever lies
// below: a plain opaque colour, or an opaque picture with an opaque vertex colour.
bool coversOpaquely(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                    const PixelRect& area, Texture2D* texture) {
    return coversArea(vertices, vertexCount, indices, indexCount, area, texture != nullptr) &&
           vertices[0].color.a == 255 && (!texture || texture->isOpaque());
}

}  // namespace

// Turns the clip's width and height into right and bottom edges and cuts them to the surface: {10,
// 20, 100, 50} on 800 x 600 gives 10 to 110 across and 20 to 70 down. A clip outside the surface
// can leave left greater than right, so callers test for an empty area.
PixelRect HeldDraws::drawableArea(const SDL_Surface* surface, bool clipped, const int clip[4]) {
    PixelRect area{0, 0, surface->w, surface->h};
    if (clipped) {
        area.left = std::max(area.left, clip[0]);
        area.top = std::max(area.top, clip[1]);
        area.right = std::min(area.right, clip[0] + clip[2]);
        area.bottom = std::min(area.bottom, clip[1] + clip[3]);
    }
    return area;
}

bool HeldDraws::add(const SDL_Surface* frame, Texture2D* texture, SDL_Surface* pixels,
                    const SDL_Vertex* drawVertices, int vertexCount, const int* drawIndices,
                    int indexCount, bool clipped, const int clip[4]) {
    const PixelRect area = drawableArea(frame, clipped, clip);
    const bool covering =
        coversOpaquely(drawVertices, vertexCount, drawIndices, indexCount, area, texture);
    if (covering) {
        // Every pixel this may draw is drawn over: what was held there is never seen.
        draws.erase(
            std::remove_if(draws.begin(), draws.end(),
                           [&](const HeldDraw& draw) {
                               return area.contains(drawableArea(frame, draw.clipped, draw.clip));
                           }),
            draws.end());
    }
    HeldDraw draw;
    draw.texture = texture;
    draw.pixels = pixels;
    // The offsets must be taken before the geometry is appended below. Indices are stored as
    // given, counted from the draw's own first vertex and not from the start of the shared array.
    draw.firstVertex = vertices.size();
    draw.vertexCount = vertexCount;
    draw.firstIndex = indices.size();
    draw.indexCount = indexCount;
    draw.clipped = clipped;
    // Copied even for an unclipped draw, so clip must point to four ints in either case.
    std::memcpy(draw.clip, clip, sizeof(draw.clip));
    vertices.insert(vertices.end(), drawVertices, drawVertices + vertexCount);
    indices.insert(indices.end(), drawIndices, drawIndices + indexCount);
    draws.push_back(std::move(draw));
    return covering && area.contains(PixelRect{0, 0, frame->w, frame->h});
}

void HeldDraws::clear() {
    draws.clear();
    vertices.clear();
    indices.clear();
    reach.clear();
}

// Must run after the last add and before changedFrom or assignFirst, which read reach; add itself
// does not update it.
void HeldDraws::measureReach(const SDL_Surface* frame) {
    reach.resize(draws.size());
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const HeldDraw& draw = draws[i];
        const PixelRect area = drawableArea(frame, draw.clipped, draw.clip);
        // A draw that can touch nothing keeps this empty rectangle, so reach still has one entry
        // per draw.
        reach[i] = PixelRect{};
        if (area.isEmpty() || draw.vertexCount <= 0) {
            continue;
        }
        const SDL_Vertex* corners = vertices.data() + draw.firstVertex;
        float left = corners[0].position.x;
        float right = left;
        float top = corners[0].position.y;
        float bottom = top;
        for (int c = 1; c < draw.vertexCount; ++c) {
            left = std::min(left, corners[c].position.x);
            right = std::max(right, corners[c].position.x);
            top = std::min(top, corners[c].position.y);
            bottom = std::max(bottom, corners[c].position.y);
        }
        // A pixel is drawn only when its centre lies within the corners; a pixel more either way.
        const auto clampTo = [](float value, int low, int high) {
            // Clamped while still a float, because converting a coordinate beyond the range of int
            // would be undefined. The area is known not to be empty here, so low does not exceed
            // high.
            return static_cast<int>(
                std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
        };
        PixelRect box;
        // Corners from 10.3 to 20.6 give 9 to 22 before the cut to the area.
        box.left = clampTo(std::floor(left) - 1.0f, area.left, area.right);
        box.right = clampTo(std::ceil(right) + 1.0f, area.left, area.right);
        box.top = clampTo(std::floor(top) - 1.0f, area.top, area.bottom);
        box.bottom = clampTo(std::ceil(bottom) + 1.0f, area.top, area.bottom);
        reach[i] = box.isEmpty() ? PixelRect{} : box;
    }
}

bool HeldDraws::sameDraw(std::size_t i, const HeldDraws& other, std::size_t j) const {
    const HeldDraw& a = draws[i];
    const HeldDraw& b = other.draws[j];
    // A render target's pixels may have changed in between; a picture's never do.
    if (a.texture != b.texture || a.pixels != b.pixels ||
        (a.texture && a.texture->isRenderTarget()) || a.vertexCount != b.vertexCount ||
        a.indexCount != b.indexCount || a.clipped != b.clipped ||
        (a.clipped && std::memcmp(a.clip, b.clip, sizeof(a.clip)) != 0)) {
        return false;
    }
    // The counts are already known to be equal, so one length serves both lists. Vertices are
    // compared as bytes: 0.0 and -0.0 count as different, which costs a redraw but never misses a
    // change.
    return std::memcmp(vertices.data() + a.firstVertex, other.vertices.data() + b.firstVertex,
                       sizeof(SDL_Vertex) * static_cast<std::size_t>(a.vertexCount)) == 0 &&
           std::equal(indices.begin() + static_cast<std::ptrdiff_t>(a.firstIndex),
                      indices.begin() + static_cast<std::ptrdiff_t>(a.firstIndex + a.indexCount),
                      other.indices.begin() + static_cast<std::ptrdiff_t>(b.firstIndex));
}

// The alpha is not tested, so the cover may be translucent. The pointer leads into vertices and is
// valid only until that array next changes.
const SDL_Color* HeldDraws::plainCover(std::size_t i, const SDL_Surface* frame) const {
    const HeldDraw& draw = draws[i];
    const PixelRect whole{0, 0, frame->w, frame->h};
    if (draw.texture || draw.pixels ||
        !drawableArea(frame, draw.clipped, draw.clip).contains(whole) ||
        !coversArea(vertices.data() + draw.firstVertex, draw.vertexCount,
                    indices.data() + draw.firstIndex, draw.indexCount, whole, false)) {
        return nullptr;
    }
    return &vertices[draw.firstVertex].color;
}

// Needs count to be within the draws and the measured reach of both lists. Draws are paired by
// position, so one inserted early makes the later ones compare against different partners.
PixelRegion HeldDraws::changedFrom(const HeldDraws& other, std::size_t count) const {
    PixelRegion changed;
    for (std::size_t i = 0; i < count; ++i) {
        if (!sameDraw(i, other, i)) {
            // Where it was, and where it is now.
            changed.add(reach[i]);
            changed.add(other.reach[i]);
        }
    }
    return changed;
}

void HeldDraws::assignFirst(const HeldDraws& other, std::size_t count) {
    draws.assign(other.draws.begin(), other.draws.begin() + static_cast<std::ptrdiff_t>(count));
    reach.assign(other.reach.begin(), other.reach.begin() + static_cast<std::ptrdiff_t>(count));
    // Copied whole, not cut to count: the copied draws keep their offsets into these arrays.
    vertices = other.vertices;
    indices = other.indices;
}

}  // namespace engine
