#pragma once

#include <memory>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/render/HeldDraws.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PixelRect.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Renderer.h"

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

// Draws frames with SDL2. A window with a graphics card draws with SDL's hardware renderer.
// Everywhere else (headless, with no display needed, or a window without a graphics card) our
// own software rasterizer draws the frame into a picture in memory, by the same rules as a
// graphics card, and a window shows that picture. Either way the frame is a picture the size of
// the output in pixels; the director's view decides where the design area lies in it (show-all
// leaves black bars), and nothing is drawn outside that area. A frame can be read back and
// saved at any time. In memory, a frame's drawing waits for the frame's end (or anything that
// needs its pixels): what an opaque draw later covers wholly is left out; a frame that draws
// mostly what the last one drew is drawn again only where its draws differ, on the last frame
// itself or on a kept copy of it without its fade's cover. The pixels are those of drawing
// everything afresh.
class SdlRenderer : public Renderer {
public:
    // --- Making one -----------------------------------------------------------------------
    // Null (with a log line) for an empty size or when SDL cannot make it.
    static std::unique_ptr<SdlRenderer> createHeadless(int width, int height);
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);
    // The director's renderer when it is one of these; otherwise a small headless one kept
    // for the process, so that render textures work in runs that draw no frames.
    static SdlRenderer* current();
    // In memory, every draw is drawn as it comes and every frame from black, with none of the
    // frame's shortcuts (no draw left out, no frame started from the last one): what a frame
    // of drawing costs, for measuring the drawing itself. Off by default.
    void setDrawEveryDraw(bool every) {
        drawEveryDraw_ = every;
        forgetFrame();
    }

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // --- Frames ---------------------------------------------------------------------------
    void beginFrame() override;
    void endFrame() override;
    void drawTriangles(Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    bool saveScreenshot(const std::string& path) override;
    void pushClipRect(const Rect& rect) override;
    void popClipRect() override;

    int getFrameWidth() const { return frameWidth_; }
    int getFrameHeight() const { return frameHeight_; }
    // The output changed size (a resized window).
    void resizeFrame(int width, int height);
    // The last frame, rows from the top.
    PixelBuffer readFrame();

    bool isSoftware() const { return software_; }
    bool isWindowed() const { return window_ != nullptr; }
    // The window's SDL renderer; null when headless.
    SDL_Renderer* getSdlRenderer() const { return renderer_; }

    // --- Render targets -------------------------------------------------------------------
    // Until the matching popTarget, drawing goes into `target`, one pixel per point with the
    // origin at its bottom-left corner. False (with a log line) when it cannot be drawn into.
    bool pushTarget(Texture2D* target);
    void popTarget();
    // Fills the whole current target (frame or texture) with `color`, alpha included.
    void clearTarget(const Color4B& color);
    // A render target's pixels, rows from the top, with straight alpha. (Render targets hold
    // their colours multiplied by alpha, which is what blending into them leaves.)
    PixelBuffer readTarget(Texture2D* target);

private:
    // Where drawing goes and how design points map to its pixels.
    struct Target {
        RefPtr<Texture2D> texture;  // null: the frame
        float originX = 0.0f;       // pixel of the design origin, from the left
        float originY = 0.0f;       // ... and from the bottom
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        int height = 0;  // pixels
        bool clipped = false;
        int clip[4] = {0, 0, 0, 0};  // x, y from the top, w, h
    };
    // A clip rectangle pushed onto the current target: what it replaced.
    struct SavedClip {
        bool clipped = false;
        int clip[4] = {0, 0, 0, 0};
        std::size_t targetDepth = 0;
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window, int width,
                int height);

    Target frameTarget() const;
    const Target& currentTarget() const;
    Target& currentTarget();
    bool isClippedAway() const;
    void bind(const Target& target);
    bool makeFrameTexture();
    PixelBuffer readBound(int width, int height);
    void drawOnDevice(SDL_Texture* texture, const int* indices, int indexCount);
    SDL_Surface* memoryTarget(const Target& target) const;
    // In memory, a frame's drawing is held back until something needs its pixels, so that
    // what a later opaque draw covers wholly (the clear included) is never drawn.
    void holdFrameDraw(Texture2D* texture, SDL_Surface* pixels, int vertexCount, const int* indices,
                       int indexCount);
    void drawHeldFrame();
    // The held frame drawn on the last frame, where the two differ; false (nothing drawn) when
    // the frame does not show the last one's draws or they differ too widely.
    bool drawChangesOnShown(bool cleared);
    // The same from the kept copy for the first `keep` held draws, the others then drawn over
    // all of it (or, when they are only a fade's `cover`, laid with it over the copy); false
    // (nothing drawn) when no copy fits.
    bool drawChangesOnKept(bool cleared, std::size_t keep, const SDL_Color* cover);
    // Every held draw, from black when `cleared`; a copy kept after the first `keep` when
    // `keepCopy`. The draws after them are a fade's `cover` when it is given.
    void drawAfresh(bool cleared, std::size_t keep, bool keepCopy, const SDL_Color* cover);
    // The kept copy's picture, the frame's size; false when there is no memory for it.
    bool makeKeptCopy();
    unsigned char* keptPixels() const { return keptBuffer_.get(); }
    // Held draws [first, last) where they fall within `area`, into `target` (the frame or the
    // kept copy).
    void drawHeldWithin(std::size_t first, std::size_t last, const PixelRect& area,
                        SDL_Surface* target);
    void fillBlack(const PixelRect& area, SDL_Surface* target);
    // The first `count` held draws within `area` of `target`, from black when `fromBlack`:
    // its pixels there are then theirs alone.
    void redrawWithin(std::size_t count, const PixelRect& area, bool fromBlack,
                      SDL_Surface* target);
    // Whether changes over so much of the frame are better drawn afresh.
    bool changesTooWidely(const PixelRegion& changed) const;
    // A fade's `cover` laid over the kept copy into the whole frame.
    void coverCopyIntoFrame(const SDL_Color& cover);
    PixelRect wholeFrame() const;
    // Rows of `area` from one picture of the frame's size to the other.
    void copyFrameRows(const unsigned char* from, unsigned char* to, const PixelRect& area) const;
    // Frame pixels were changed other than by drawing held draws.
    void forgetShownFrame() { shownValid_ = false; }
    // No frame drawn before is started from: the frame is a new picture (another size,
    // perhaps), or every draw is drawn as it comes.
    void forgetFrame() {
        shownValid_ = false;
        keptValid_ = false;
    }

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // in memory: the frame itself
    SoftwareRasterizer rasterizer_;   // in memory: what draws into it
    SDL_Window* window_ = nullptr;    // windowed: the frame is shown through frameTexture_
    SDL_Texture* frameTexture_ = nullptr;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    bool software_ = true;  // SDL's software renderer (no graphics card)
    bool inMemory_ = true;  // frames drawn by rasterizer_ into surface_: headless, or software
    Target frame_;
    std::vector<Target> targets_;
    std::vector<SavedClip> clips_;
    std::vector<SDL_Vertex> vertexBuffer_;

    bool drawEveryDraw_ = false;
    bool frameOpen_ = false;   // between beginFrame and the held drawing's end
    bool clearHeld_ = false;   // the frame's clear is held too
    bool frameStart_ = false;  // nothing of the frame drawn yet
    HeldDraws held_;
    // What the frame shows now, when it is exactly what these draws drew onto black (when
    // `shownCleared_`) or onto anything (their first covers the whole frame).
    bool shownValid_ = false;
    bool shownCleared_ = false;
    HeldDraws shown_;
    // A copy of a frame after its draws but a last one over the whole frame (a fade's cover,
    // different every frame), with those draws: a later frame with a cover starts from it and
    // draws again only where its draws differ.
    bool keptValid_ = false;
    bool keptCleared_ = false;
    HeldDraws kept_;
    std::unique_ptr<unsigned char[]> keptBuffer_;
    SDL_Surface* keptSurface_ = nullptr;  // over keptBuffer_
};

}  // namespace engine
