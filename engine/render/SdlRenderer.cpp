/*
 * Turns the scene's triangles into pixels, on an SDL renderer or in a memory surface. bind points
 * drawing at the current target: the top of targets_, or frame_ when that is empty; a target
 * carries its own scale and clip. In memory, draws to an open frame are held back; drawHeldFrame
 * compares them with the last shown frame and with a kept copy, and redraws only the changed boxes
 * when these are small enough. Code that reads the frame, clears it or switches to a render
 * texture therefore calls drawHeldFrame first.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace engine {
namespace {

constexpr Uint32 kFramePixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int roundToInt(float value) { return static_cast<int>(std::lround(value)); }

// Blending a picture with its alpha into a texture that starts transparent leaves colours
// multiplied by their alpha there; these convert to and from that.
std::uint8_t premultiply(std::uint8_t channel, std::uint8_t alpha) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is 100.
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

// `alpha` must not be zero, as it is the divisor; readTarget skips such pixels. The way back is
// not exact: 100 at alpha 128 gives 25564 / 128, which is 199 where premultiply was given 200. A
// channel larger than its alpha would pass 255, hence the cap.
std::uint8_t unpremultiply(std::uint8_t channel, std::uint8_t alpha) {
    const int value = (channel * 255 + alpha / 2) / alpha;
    return static_cast<std::uint8_t>(value > 255 ? 255 : value);
}

}  // namespace

// --- Making one -------------------------------------------------------------------------------

std::unique_ptr<SdlRenderer> SdlRenderer::createHeadless(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("SdlRenderer: a frame of %d x %d pixels cannot be drawn", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFramePixelFormat);
    if (!surface) {
        log("SdlRenderer: no %d x %d frame in memory: %s", width, height, SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, surface, nullptr, width, height));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
    if (!window) {
        log("SdlRenderer: there is no window to draw in");
        return nullptr;
    }
    // Target textures are asked for because drawing goes into a frame texture and into render
    // textures, not straight to the window.
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        log("SdlRenderer: no hardware renderer (%s); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        log("SdlRenderer: no renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // The object owns the SDL renderer from here on, so the failing return below also destroys
    // that. It starts without a surface; makeFrameTexture creates one when frames are drawn in
    // memory.
    std::unique_ptr<SdlRenderer> result(new SdlRenderer(renderer, nullptr, window, width, height));
    if (!result->makeFrameTexture()) {
        return nullptr;
    }
    return result;
}

SdlRenderer* SdlRenderer::current() {
    // The cast gives null both when the director has no renderer and when it has one of another
    // kind.
    if (auto* renderer = dynamic_cast<SdlRenderer*>(Director::getInstance()->getRenderer())) {
        return renderer;
    }
    // Never destroyed, like the textures made on it.
    static SdlRenderer* fallback = createHeadless(1, 1).release();
    // Made once, on the first call that needs it. It is null if even that frame could not be
    // created, so callers have to test the result.
    return fallback;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window,
                         int width, int height)
    : renderer_(renderer),
      surface_(surface),
      window_(window),
      frameWidth_(width),
      frameHeight_(height) {
    frame_ = frameTarget();
    if (!renderer_) {
        return;  // headless
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        log("SdlRenderer: drawing %d x %d pixels with the %s renderer%s", width, height, info.name,
            software_ ? " (frames drawn in memory)" : "");
    }
    // Without a graphics card the window shows frames drawn in memory, as headless ones are:
    // the same pixels, and faster than SDL's own software drawing.
    inMemory_ = software_;
    // Plain colour fills blend like pictures do.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    if (renderer_) {
        // Must come before SDL_DestroyRenderer, which destroys the textures made on the renderer
        // and would leave handles to them dangling.
        Texture2D::releaseDeviceTextures(renderer_);
        if (frameTexture_) {
            SDL_DestroyTexture(frameTexture_);
        }
        SDL_DestroyRenderer(renderer_);
    }
    // SDL does not free pixels it was handed from outside, so this releases only the surface;
    // keptBuffer_ is released with its member after this body.
    if (keptSurface_) {
        SDL_FreeSurface(keptSurface_);
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
    }
}

bool SdlRenderer::makeFrameTexture() {
    if (frameTexture_) {
        SDL_DestroyTexture(frameTexture_);
    }
    if (inMemory_) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, frameWidth_, frameHeight_, 32, kFramePixelFormat);
        if (!surface) {
            log("SdlRenderer: no %d x %d frame in memory: %s", frameWidth_, frameHeight_,
                SDL_GetError());
            return false;
        }
        if (surface_) {
            SDL_FreeSurface(surface_);
        }
        surface_ = surface;
        forgetFrame();
        // The rasterizer may still point at the surface just freed; it needs a new bind before it
        // draws again.
        rasterizer_.setTarget(nullptr, nullptr);
    }
    // A window drawn in memory gets each frame copied into a streaming texture.
    const int access = inMemory_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET;
    frameTexture_ =
        SDL_CreateTexture(renderer_, kFramePixelFormat, access, frameWidth_, frameHeight_);
    if (!frameTexture_) {
        log("SdlRenderer: no %d x %d frame texture: %s", frameWidth_, frameHeight_, SDL_GetError());
        return false;
    }
    // The finished frame replaces what the window shows, so its alpha must not blend when it is
    // copied there.
    SDL_SetTextureBlendMode(frameTexture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frameTexture_, SDL_ScaleModeNearest);
    return true;
}

// --- Frames -----------------------------------------------------------------------------------

SdlRenderer::Target SdlRenderer::frameTarget() const {
    Target target;
    target.height = frameHeight_;
    GLView* view = Director::getInstance()->getOpenGLView();
    const Size frameSize = view ? view->getFrameSize() : Size::ZERO;
    // Written as negations so that a NaN size is turned away as well as zero, by which the factors
    // below would divide.
    if (!(frameSize.width > 0.0f) || !(frameSize.height > 0.0f)) {
        return target;
    }
    // The view counts in its frame's pixels; the output may have more (high-density screens).
    const float kx = static_cast<float>(frameWidth_) / frameSize.width;
    const float ky = static_cast<float>(frameHeight_) / frameSize.height;
    const Rect& viewport = view->getViewPortRect();
    target.originX = viewport.origin.x * kx;
    target.originY = viewport.origin.y * ky;
    target.scaleX = view->getScaleX() * kx;
    target.scaleY = view->getScaleY() * ky;
    target.clipped = true;
    // The clip counts rows from the top, the viewport from the bottom. With a frame of 640 x 360,
    // an output of 1280 x 720 and a viewport from y 30 to 330, ky is 2, the clip's top is 720 -
    // 660 = 60 and its height 600.
    target.clip[0] = roundToInt(viewport.origin.x * kx);
    target.clip[1] = roundToInt(frameHeight_ - viewport.getMaxY() * ky);
    target.clip[2] = roundToInt(viewport.size.width * kx);
    target.clip[3] = roundToInt(viewport.size.height * ky);
    return target;
}

const SdlRenderer::Target& SdlRenderer::currentTarget() const {
    return targets_.empty() ? frame_ : targets_.back();
}

// The reference may dangle once targets_ grows or shrinks, so it must not be held across
// pushTarget or popTarget.
SdlRenderer::Target& SdlRenderer::currentTarget() {
    return targets_.empty() ? frame_ : targets_.back();
}

bool SdlRenderer::isClippedAway() const {
    const Target& target = currentTarget();
    return target.clipped && (target.clip[2] <= 0 || target.clip[3] <= 0);
}

SDL_Surface* SdlRenderer::memoryTarget(const Target& target) const {
    return target.texture ? target.texture->memoryPixels() : surface_;
}

// Sets both the target and its clip, since each target has its own. It has to follow any code that
// leaves the rasterizer or the SDL renderer pointing elsewhere.
void SdlRenderer::bind(const Target& target) {
    if (inMemory_) {
        const SDL_Rect clip{target.clip[0], target.clip[1], target.clip[2], target.clip[3]};
        rasterizer_.setTarget(memoryTarget(target), target.clipped ? &clip : nullptr);
        return;
    }
    SDL_Texture* texture =
        target.texture ? target.texture->deviceTexture(renderer_) : frameTexture_;
    SDL_SetRenderTarget(renderer_, texture);
    if (target.clipped) {
        const SDL_Rect clip{target.clip[0], target.clip[1], target.clip[2], target.clip[3]};
        SDL_RenderSetClipRect(renderer_, &clip);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlRenderer::beginFrame() {
    if (!targets_.empty()) {
        log("SdlRenderer: %zu render textures were begun and never ended; they are ended now",
            targets_.size());
        targets_.clear();
    }
    clips_.clear();
    // Worked out anew for each frame, so a changed view size or scale takes effect here.
    frame_ = frameTarget();
    bind(frame_);
    if (inMemory_ && !drawEveryDraw_) {
        // What an unfinished frame held back is cleared away anyway.
        held_.clear();
        // The black fill is put off too: clearHeld_ says it is still owed, and frameStart_ that
        // the next drawing of held draws is the frame's first.
        frameOpen_ = true;
        frameStart_ = true;
        clearHeld_ = true;
        return;
    }
    if (inMemory_) {
        // Without holding, the draws go straight to the surface, so what was remembered about its
        // pixels no longer applies.
        forgetShownFrame();
        fillBlack(wholeFrame(), surface_);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    // The held draws have to be in surface_ before it is copied out. With frameOpen_ off
    // afterwards, later draws to the frame are no longer held.
    drawHeldFrame();
    frameOpen_ = false;
    if (window_ && inMemory_) {
        SDL_UpdateTexture(frameTexture_, nullptr, surface_->pixels, surface_->pitch);
        SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    } else if (window_) {
        // A null target is the window itself. The frame is copied there without a clip, and the
        // last bind puts back the target and clip that drawing had before.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        bind(currentTarget());
    }
}

void SdlRenderer::drawTriangles(Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    if (!vertices || !indices || vertexCount <= 0 || indexCount <= 0 || isClippedAway()) {
        return;
    }
    const Target& target = currentTarget();
    SDL_Surface* memoryTexture = nullptr;
    SDL_Texture* deviceTexture = nullptr;
    // A texture whose pixels cannot be had skips the draw; a null texture is allowed and draws
    // plain colours.
    if (texture && inMemory_) {
        memoryTexture = texture->memoryPixels();
        if (!memoryTexture) {
            return;
        }
    } else if (texture) {
        deviceTexture = texture->deviceTexture(renderer_);
        if (!deviceTexture) {
            return;
        }
        if (texture->isRenderTarget()) {
            bind(target);  // making it may have switched targets
        }
    }
    // Sized exactly to this draw, because drawOnDevice passes the buffer's size on as the vertex
    // count.
    vertexBuffer_.resize(static_cast<std::size_t>(vertexCount));
    const float height = static_cast<float>(target.height);
    for (int i = 0; i < vertexCount; ++i) {
        const RenderVertex& in = vertices[i];
        SDL_Vertex& out = vertexBuffer_[static_cast<std::size_t>(i)];
        out.position.x = target.originX + in.position.x * target.scaleX;
        // Scene points count up from the bottom, pixel rows down from the top. With a height of
        // 720, an origin of 60 and a scale of 2, a point at y 10 lands on 720 - (60 + 20) = 640.
        out.position.y = height - (target.originY + in.position.y * target.scaleY);
        out.color = SDL_Color{in.color.r, in.color.g, in.color.b, in.color.a};
        out.tex_coord.x = in.texCoord.x;
        out.tex_coord.y = in.texCoord.y;
    }
    if (inMemory_) {
        // Only draws to the frame itself wait; those into a render texture are done at once, so
        // its pixels are current when the frame later uses it.
        if (frameOpen_ && targets_.empty()) {
            holdFrameDraw(texture, memoryTexture, vertexCount, indices, indexCount);
            return;
        }
        // Drawing on the frame outside an open one changes pixels that shown_ does not account
        // for.
        if (targets_.empty()) {
            forgetShownFrame();
        }
        rasterizer_.drawTriangles(memoryTexture, vertexBuffer_.data(), vertexCount, indices,
                                  indexCount);
        return;
    }
    drawOnDevice(deviceTexture, indices, indexCount);
}

void SdlRenderer::holdFrameDraw(Texture2D* texture, SDL_Surface* pixels, int vertexCount,
                                const int* indices, int indexCount) {
    // Positions are already in pixels here, and the clip is frame_'s at this moment, so a later
    // pushClipRect or popClipRect does not alter a held draw.
    if (held_.add(surface_, texture, pixels, vertexBuffer_.data(), vertexCount, indices, indexCount,
                  frame_.clipped, frame_.clip)) {
        clearHeld_ = false;  // nothing drawn before it shows, the clear included
    }
}

// --- Drawing what was held --------------------------------------------------------------------

PixelRect SdlRenderer::wholeFrame() const { return PixelRect{0, 0, surface_->w, surface_->h}; }

void SdlRenderer::fillBlack(const PixelRect& area, SDL_Surface* target) {
    if (area.isEmpty()) {
        return;
    }
    // A PixelRect holds edges, with right and bottom exclusive: left 10 and right 30 make a width
    // of 20.
    const SDL_Rect rect{area.left, area.top, area.right - area.left, area.bottom - area.top};
    SDL_FillRect(target, &rect, SDL_MapRGBA(target->format, 0, 0, 0, 255));
}

// Both buffers must have surface_'s pitch and four bytes per pixel. An area from column 10 to 30
// copies 80 bytes per row, starting 40 bytes in.
void SdlRenderer::copyFrameRows(const unsigned char* from, unsigned char* to,
                                const PixelRect& area) const {
    const std::size_t pitch = static_cast<std::size_t>(surface_->pitch);
    const std::size_t offset = static_cast<std::size_t>(area.left) * 4;
    const std::size_t width = static_cast<std::size_t>(area.right - area.left) * 4;
    for (int row = area.top; row < area.bottom; ++row) {
        std::memcpy(to + row * pitch + offset, from + row * pitch + offset, width);
    }
}

// Draws the held entries from `first` up to but not including `last`, in the order they were
// added, since blending depends on it. It leaves the rasterizer set to `target` with the last
// draw's clip, so the caller has to bind again.
void SdlRenderer::drawHeldWithin(std::size_t first, std::size_t last, const PixelRect& area,
                                 SDL_Surface* target) {
    for (std::size_t i = first; i < last; ++i) {
        if (held_.reach[i].within(area).isEmpty()) {
            continue;  // it draws nothing there
        }
        const HeldDraw& draw = held_.draws[i];
        // The draw's own clip still counts; the area only narrows it further, so pixels outside
        // the box are left alone.
        const PixelRect clip =
            HeldDraws::drawableArea(target, draw.clipped, draw.clip).within(area);
        const SDL_Rect rect{clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top};
        rasterizer_.setTarget(target, &rect);
        rasterizer_.drawTriangles(draw.pixels, held_.vertices.data() + draw.firstVertex,
                                  draw.vertexCount, held_.indices.data() + draw.firstIndex,
                                  draw.indexCount);
    }
}

// Brings the surface up to date, by the cheapest way that applies: patching the shown frame,
// patching the kept copy, or drawing everything. It may run several times in one frame, for
// instance before a render texture is begun; the later runs add to what is already on the surface.
void SdlRenderer::drawHeldFrame() {
    if (!inMemory_ || (!clearHeld_ && held_.draws.empty())) {
        return;
    }
    // Only a frame's first drawing starts from pixels its draws decide alone: black, or an
    // opaque cover of the whole frame.
    const bool cleared = clearHeld_;
    // Both flags are read and then reset, so a second run in the same frame neither clears again
    // nor counts as the first.
    const bool fromStart = frameStart_;
    frameStart_ = false;
    clearHeld_ = false;
    held_.measureReach(surface_);
    const PixelRect whole = wholeFrame();
    if (!fromStart) {
        keptValid_ = false;
    }
    // The draws a copy keeps: all but a last one over the whole frame.
    const std::size_t count = held_.draws.size();
    // With five draws of which the last reaches over the whole frame, the first four are kept. The
    // last is left out because a full-screen layer that changes on each frame would spoil the copy
    // each time.
    const std::size_t keep = count > 0 && held_.reach[count - 1] == whole ? count - 1 : count;
    // A fade's cover: a plain colour over the whole frame, last.
    const SDL_Color* cover = keep + 1 == count ? held_.plainCover(keep, surface_) : nullptr;
    // Later drawing in a frame lies on pixels from earlier draws, which neither shown_ nor kept_
    // describes, so it can use no shortcut.
    if (!fromStart) {
        drawAfresh(false, keep, false, nullptr);
    } else if (!drawChangesOnShown(cleared) && !drawChangesOnKept(cleared, keep, cover)) {
        // Kept when drawing it again would cost clearly more than copying it, or under a fade's
        // cover: the frames that follow lay their covers over the copy in one pass.
        double area = 0.0;
        for (std::size_t i = 0; i < keep; ++i) {
            area += held_.reach[i].area();
        }
        // Overlapping draws count separately: on a 1280 x 720 frame the sum must exceed 1382400
        // pixels, which two full layers do and one does not.
        drawAfresh(cleared, keep, (cover && keep > 0) || area > 1.5 * whole.area(), cover);
    }
    // What the frame shows now, for the next one.
    shownValid_ = fromStart;
    shownCleared_ = cleared;
    // The draws just done become the comparison for the next frame, and the old ones, now in
    // held_, are dropped by the clear.
    std::swap(shown_, held_);
    held_.clear();
    bind(currentTarget());
}

// Relies on the surface still holding the previous frame. Returns false with nothing drawn when
// that frame cannot serve: another start, another number of draws, or too large a change. When
// nothing changed there are no boxes, and the pixels stay as they are.
bool SdlRenderer::drawChangesOnShown(bool cleared) {
    if (!shownValid_ || shownCleared_ != cleared || shown_.draws.size() != held_.draws.size()) {
        return false;
    }
    const PixelRegion changed = held_.changedFrom(shown_, held_.draws.size());
    if (changesTooWidely(changed)) {
        return false;
    }
    // Inside a box all draws are repeated, not only the changed one, because those under and over
    // it blend with it.
    for (const PixelRect& box : changed.boxes()) {
        redrawWithin(held_.draws.size(), box, cleared, surface_);
    }
    return true;
}

// Rebuilds the frame from the kept copy of its first `keep` draws, then adds the last one. The
// copy must have had the same start and the same number of draws; otherwise this returns false
// before touching a pixel.
bool SdlRenderer::drawChangesOnKept(bool cleared, std::size_t keep, const SDL_Color* cover) {
    if (!keptValid_ || keptCleared_ != cleared || kept_.draws.size() != keep) {
        return false;
    }
    // Only where a draw differs from the kept one can the pixels differ.
    const PixelRegion changed = held_.changedFrom(kept_, keep);
    if (changesTooWidely(changed)) {
        return false;
    }
    const PixelRect whole = wholeFrame();
    auto* frame = static_cast<unsigned char*>(surface_->pixels);
    // A fade's cover over the copy is laid over it straight into the frame: one pass.
    if (!cover) {
        copyFrameRows(keptPixels(), frame, whole);
    }
    for (const PixelRect& box : changed.boxes()) {
        // Drawn from black or from an opaque picture over the whole frame: nothing of the copy
        // shows through in the box.
        redrawWithin(keep, box, cleared, surface_);
        // Copied back before the last draw is added, so the copy holds the kept draws alone.
        copyFrameRows(frame, keptPixels(), box);
    }
    if (cover) {
        coverCopyIntoFrame(*cover);
    } else {
        drawHeldWithin(keep, held_.draws.size(), whole, surface_);
    }
    // The copy's pixels now match this frame's draws, so the list describing them has to follow.
    kept_.assignFirst(held_, keep);
    return true;
}

void SdlRenderer::drawAfresh(bool cleared, std::size_t keep, bool keepCopy,
                             const SDL_Color* cover) {
    // Invalid until the end, since the copy's pixels may be overwritten below and its list is
    // replaced only last.
    keptValid_ = false;
    // Without memory for the copy the frame is still drawn, just not kept.
    if (keepCopy && !makeKeptCopy()) {
        keepCopy = false;
    }
    const PixelRect whole = wholeFrame();
    if (keepCopy && cover) {
        // The kept draws straight into the copy, and the fade's cover laid over it into the
        // frame: one pass over the frame, and no copying.
        redrawWithin(keep, whole, cleared, keptSurface_);
        coverCopyIntoFrame(*cover);
    } else {
        redrawWithin(keep, whole, cleared, surface_);
        // Copied between the kept draws and the last one, so that one stays out of the copy.
        if (keepCopy) {
            copyFrameRows(static_cast<const unsigned char*>(surface_->pixels), keptPixels(),
                          whole);
        }
        drawHeldWithin(keep, held_.draws.size(), whole, surface_);
    }
    if (keepCopy) {
        keptValid_ = true;
        keptCleared_ = cleared;
        kept_.assignFirst(held_, keep);
    }
}

void SdlRenderer::redrawWithin(std::size_t count, const PixelRect& area, bool fromBlack,
                               SDL_Surface* target) {
    // Without the fill, the draws lie over what the target holds, or their first opaque cover
    // hides it.
    if (fromBlack) {
        fillBlack(area, target);
    }
    drawHeldWithin(0, count, area, target);
}

// More than half of the frame counts as too wide: on 1280 x 720, anything above 460800 pixels.
bool SdlRenderer::changesTooWidely(const PixelRegion& changed) const {
    return changed.area() > 0.5 * wholeFrame().area();
}

void SdlRenderer::coverCopyIntoFrame(const SDL_Color& cover) {
    // The cover goes over every pixel of the frame, so no clip is set.
    rasterizer_.setTarget(surface_, nullptr);
    rasterizer_.fillOver(keptPixels(), cover);
}

bool SdlRenderer::makeKeptCopy() {
    // A copy of the same size is reused; its old pixels do not matter, as the caller overwrites
    // them.
    if (keptSurface_ && keptSurface_->w == surface_->w && keptSurface_->h == surface_->h) {
        return true;
    }
    if (keptSurface_) {
        SDL_FreeSurface(keptSurface_);
        keptSurface_ = nullptr;
    }
    const std::size_t bytes =
        static_cast<std::size_t>(surface_->pitch) * static_cast<std::size_t>(surface_->h);
    // Not cleared first: whatever keeps a copy writes every byte of it.
    keptBuffer_.reset(new unsigned char[bytes]);
    // Takes the frame's pitch and format, so rows can be copied between the two byte for byte. The
    // surface only refers to keptBuffer_, which must outlive it.
    keptSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(keptBuffer_.get(), surface_->w,
                                                      surface_->h, 32, surface_->pitch,
                                                      surface_->format->format);
    if (!keptSurface_) {
        keptBuffer_.reset();
    }
    return keptSurface_ != nullptr;
}

// vertexBuffer_ must already hold this draw's vertices in pixels, as drawTriangles leaves them.
void SdlRenderer::drawOnDevice(SDL_Texture* deviceTexture, const int* indices, int indexCount) {
    SDL_RenderGeometry(renderer_, deviceTexture, vertexBuffer_.data(),
                       static_cast<int>(vertexBuffer_.size()), indices, indexCount);
}

void SdlRenderer::resizeFrame(int width, int height) {
    if (width <= 0 || height <= 0 || (width == frameWidth_ && height == frameHeight_)) {
        return;
    }
    // The held draws were placed for the old size, so they are drawn before the size or surface
    // changes.
    drawHeldFrame();
    frameWidth_ = width;
    frameHeight_ = height;
    if (window_) {
        makeFrameTexture();
    } else {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFramePixelFormat);
        if (!surface) {
            log("SdlRenderer: cannot resize the frame to %d x %d: %s", width, height,
                SDL_GetError());
            return;
        }
        SDL_FreeSurface(surface_);
        surface_ = surface;
        // Drops the rasterizer's pointer to the surface just freed.
        rasterizer_.setTarget(nullptr, nullptr);
    }
    forgetFrame();
    targets_.clear();
    clips_.clear();
    frame_ = frameTarget();
}

// Narrows the current target's clip to the part of `rect` inside it and saves the old one for
// popClipRect. Since clips only ever intersect, a nested one cannot show more than the one around
// it.
void SdlRenderer::pushClipRect(const Rect& rect) {
    Target& target = currentTarget();
    SavedClip saved;
    saved.clipped = target.clipped;
    std::memcpy(saved.clip, target.clip, sizeof(saved.clip));
    // Ties the saved clip to the target it belongs to, which popClipRect checks.
    saved.targetDepth = targets_.size();
    clips_.push_back(saved);

    // Design points to the target's pixels, rows from the top.
    int left = roundToInt(target.originX + rect.getMinX() * target.scaleX);
    int right = roundToInt(target.originX + rect.getMaxX() * target.scaleX);
    // The rectangle's upper edge gives the top row. With a height of 720, no origin offset and a
    // scale of 2, y from 100 to 200 gives rows 320 to 520. Edges are rounded, not sizes, so
    // rectangles that share an edge meet without a gap.
    int top = roundToInt(target.height - (target.originY + rect.getMaxY() * target.scaleY));
    int bottom = roundToInt(target.height - (target.originY + rect.getMinY() * target.scaleY));
    if (target.clipped) {
        left = std::max(left, target.clip[0]);
        top = std::max(top, target.clip[1]);
        right = std::min(right, target.clip[0] + target.clip[2]);
        bottom = std::min(bottom, target.clip[1] + target.clip[3]);
    }
    target.clipped = true;
    target.clip[0] = left;
    target.clip[1] = top;
    // Rectangles that do not overlap would give a negative size; zero marks the target as clipped
    // away.
    target.clip[2] = std::max(0, right - left);
    target.clip[3] = std::max(0, bottom - top);
    // An empty clip is not bound: drawTriangles returns early while it lasts, and popClipRect
    // binds the saved one again.
    if (!isClippedAway()) {
        bind(target);
    }
}

void SdlRenderer::popClipRect() {
    // A clip pushed on the frame has depth 0; once a render texture is begun the depth is 1, so
    // popping it there is refused and the frame's clip stays in place.
    if (clips_.empty() || clips_.back().targetDepth != targets_.size()) {
        log("SdlRenderer: popClipRect without a pushClipRect on the same target");
        return;
    }
    const SavedClip saved = clips_.back();
    clips_.pop_back();
    Target& target = currentTarget();
    target.clipped = saved.clipped;
    std::memcpy(target.clip, saved.clip, sizeof(target.clip));
    bind(target);
}

// Reads from whichever target the caller has set and removes the clip, so the caller must bind the
// current target afterwards. The result is empty when the read fails.
PixelBuffer SdlRenderer::readBound(int width, int height) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFramePixelFormat);
    if (!pixels) {
        return PixelBuffer();
    }
    PixelBuffer buffer;
    // Reading covers the whole target only without a clip rectangle.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, kFramePixelFormat, pixels->pixels,
                             pixels->pitch) == 0) {
        buffer = PixelBuffer::fromSurface(pixels);
    } else {
        log("SdlRenderer: cannot read pixels back: %s", SDL_GetError());
    }
    SDL_FreeSurface(pixels);
    return buffer;
}

PixelBuffer SdlRenderer::readFrame() {
    if (inMemory_) {
        // Held draws are not in the surface yet. Draws that follow in the same frame are then
        // added on top of these.
        drawHeldFrame();
        return PixelBuffer::fromSurface(surface_);
    }
    SDL_SetRenderTarget(renderer_, frameTexture_);
    PixelBuffer frame = readBound(frameWidth_, frameHeight_);
    bind(currentTarget());
    return frame;
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    const PixelBuffer frame = readFrame();
    if (frame.empty()) {
        log("SdlRenderer: no frame to save as %s", path.c_str());
        return false;
    }
    return frame.savePng(path);
}

// --- Render targets ---------------------------------------------------------------------------

bool SdlRenderer::pushTarget(Texture2D* target) {
    if (!target || !target->isRenderTarget()) {
        log("SdlRenderer: only a render target can be drawn into");
        return false;
    }
    // Tested before anything is drawn or pushed, so a failure leaves the current target as it was.
    if (inMemory_ && !target->memoryPixels()) {
        return false;
    }
    // The frame's drawing so far may show this target as it is now.
    drawHeldFrame();
    // Fetching the device texture may switch the SDL target, so the failing path binds the current
    // one again.
    if (!inMemory_ && !target->deviceTexture(renderer_)) {
        bind(currentTarget());
        return false;
    }
    Target pushed;
    pushed.texture = target;
    // The height is what drawTriangles and pushClipRect use to turn y upside down.
    pushed.height = target->getPixelsHigh();
    targets_.push_back(pushed);
    bind(pushed);
    return true;
}

void SdlRenderer::popTarget() {
    if (targets_.empty()) {
        log("SdlRenderer: popTarget without pushTarget");
        return;
    }
    targets_.pop_back();
    // The target below kept its own clip and scale while covered, and binding it restores them.
    bind(currentTarget());
}

void SdlRenderer::clearTarget(const Color4B& color) {
    // Held draws came before this clear; drawn later, they would wrongly appear over it.
    drawHeldFrame();
    Color4B fill = color;
    // Render textures hold colours multiplied by alpha, so the fill must too: red 255 at alpha 128
    // is stored as 128. The frame takes the colour unchanged.
    if (currentTarget().texture) {
        fill = Color4B(premultiply(color.r, color.a), premultiply(color.g, color.a),
                       premultiply(color.b, color.a), color.a);
    }
    if (inMemory_) {
        // The frame's pixels no longer follow from the draws in shown_ once it is filled here.
        if (!currentTarget().texture) {
            forgetShownFrame();
        }
        if (SDL_Surface* surface = memoryTarget(currentTarget())) {
            SDL_FillRect(surface, nullptr,
                         SDL_MapRGBA(surface->format, fill.r, fill.g, fill.b, fill.a));
        }
        return;
    }
    SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
    SDL_RenderClear(renderer_);
}

// Gives the target's pixels with plain colours, undoing the multiplication by alpha. Held draws
// need not be done first, since they go only to the frame.
PixelBuffer SdlRenderer::readTarget(Texture2D* target) {
    if (!target || !target->isRenderTarget()) {
        return PixelBuffer();
    }
    PixelBuffer pixels;
    if (inMemory_) {
        pixels = PixelBuffer::fromSurface(target->memoryPixels());
    } else {
        SDL_Texture* texture = target->deviceTexture(renderer_);
        if (!texture) {
            return PixelBuffer();
        }
        SDL_SetRenderTarget(renderer_, texture);
        pixels = readBound(target->getPixelsWide(), target->getPixelsHigh());
        bind(currentTarget());
    }
    for (int row = 0; row < pixels.getHeight(); ++row) {
        for (int x = 0; x < pixels.getWidth(); ++x) {
            const Color4B c = pixels.at(x, row);
            // At alpha 255 the stored colour is already the plain one, and at 0 there is no colour
            // to recover and the division would be by zero.
            if (c.a > 0 && c.a < 255) {
                pixels.set(x, row,
                           Color4B(unpremultiply(c.r, c.a), unpremultiply(c.g, c.a),
                                   unpremultiply(c.b, c.a), c.a));
            }
        }
    }
    return pixels;
}

}  // namespace engine
