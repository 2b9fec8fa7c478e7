// Drawing costs with the software renderer: one 640 x 1136 frame of 500 sprites of 20
// pictures, turned, scaled and faded in mixed ways; a frame of a fade over a still screen; and
// the peak memory of the game's own headless run of 600 frames, with and without the Java side.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/HeadlessDriver.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr int kSprites = 500;
constexpr int kPictures = 20;

// A 64 x 64 picture: a round blob of one colour with a soft edge and transparent corners,
// like most of the game's pictures.
RefPtr<Texture2D> makePicture(int index) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const Uint32 r = static_cast<Uint32>(40 + index * 10);
    const Uint32 g = static_cast<Uint32>(200 - index * 7);
    const Uint32 b = static_cast<Uint32>((index * 53) % 256);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float distance = std::hypot(x - 31.5f, y - 31.5f);
            const float coverage = std::min(1.0f, std::max(0.0f, 32.0f - distance));
            const Uint32 a = static_cast<Uint32>(coverage * 255.0f);
            pixels[y * (surface->pitch / 4) + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return Texture2D::createWithSurface(surface);
}

// The director with a 640 x 1136 headless renderer, running an empty scene. With `everyDraw`
// every draw is drawn every frame: the frame measures the drawing, not the frame's shortcuts
// (a still scene would otherwise not be drawn again).
struct HeadlessScreen {
    explicit HeadlessScreen(bool everyDraw) {
        Director* director = Director::getInstance();
        director->reset();
        auto view = GLView::createWithFrameSize("bench", Size(640, 1136));
        view->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
        renderer = SdlRenderer::createHeadless(640, 1136);
        renderer->setDrawEveryDraw(everyDraw);
        director->setRenderer(renderer.get());
        scene = Scene::create();
        director->runWithScene(scene);
    }
    ~HeadlessScreen() { Director::getInstance()->reset(); }

    std::unique_ptr<SdlRenderer> renderer;
    RefPtr<Scene> scene;
};

// A screen of the 500 sprites, every one drawn every frame.
struct SpriteScene : HeadlessScreen {
    explicit SpriteScene(bool moving) : HeadlessScreen(true) {
        std::vector<RefPtr<Texture2D>> pictures;
        for (int i = 0; i < kPictures; ++i) {
            pictures.push_back(makePicture(i));
        }
        std::mt19937 random(20240601);
        std::uniform_real_distribution<float> x(0, 640), y(0, 1136), angle(0, 360),
            scale(0.5f, 1.5f);
        std::uniform_int_distribution<int> opacity(96, 255);
        for (int i = 0; i < kSprites; ++i) {
            RefPtr<Sprite> sprite = Sprite::createWithTexture(pictures[i % kPictures]);
            sprite->setPosition(x(random), y(random));
            sprite->setScale(scale(random));
            if (i % 2 == 0) {
                sprite->setRotation(angle(random));  // half of them turned
            }
            if (i % 3 != 0) {
                sprite->setOpacity(static_cast<std::uint8_t>(opacity(random)));
            }
            sprite->setFlippedX(i % 5 == 0);
            if (moving && i % 2 == 0) {
                sprite->runAction(RepeatForever::create(RotateBy::create(2.0, 360)));
            }
            scene->addChild(sprite, i % 7);
        }
        driver = std::make_unique<HeadlessDriver>();
    }

    std::unique_ptr<HeadlessDriver> driver;
};

void BM_Frame500Sprites(benchmark::State& state) {
    SpriteScene sprites(false);
    sprites.driver->runFrames(3);
    for (auto _ : state) {
        sprites.driver->step();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_Frame500Sprites)->Unit(benchmark::kMillisecond);

// A frame of a fade between screens as the player sees it: a still screen of one opaque
// picture over the whole frame under a black cover whose opacity changes every frame.
void BM_FadeFrame(benchmark::State& state) {
    HeadlessScreen screen(false);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int i = 0; i < 640 * 1136; ++i) {
        pixels[i] = 0xFF000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    }
    RefPtr<Sprite> still = Sprite::createWithTexture(Texture2D::createWithSurface(surface));
    still->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    screen.scene->addChild(still);
    RefPtr<LayerColor> cover = LayerColor::create(Color4B(0, 0, 0, 1));
    screen.scene->addChild(cover);
    HeadlessDriver driver;
    int opacity = 1;
    for (auto _ : state) {
        opacity = opacity % 254 + 1;
        cover->setOpacity(static_cast<std::uint8_t>(opacity));
        driver.step();
    }
}
BENCHMARK(BM_FadeFrame)->Unit(benchmark::kMicrosecond);

// The game itself, `hamcage --headless --frames 600` on a fresh save, in a process of its own:
// its wall time and its peak resident memory (as the kernel counts it for the child).
void runGame(benchmark::State& state, bool java) {
    char pattern[] = "/tmp/hamcage-bench-run-XXXXXX";
    const std::string directory = mkdtemp(pattern);
    double peakMiB = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(directory + "/save");
        std::filesystem::create_directories(directory + "/save");
        state.ResumeTiming();
        const pid_t child = fork();
        if (child == 0) {
            std::vector<const char*> arguments = {
                HAMCAGE_BENCH_GAME, "--headless", "--frames",   "600",   "--now",     "1700000000",
                "--seed",           "7",          "--save-dir", nullptr, "--out-dir", nullptr};
            const std::string save = directory + "/save";
            arguments[9] = save.c_str();
            arguments[11] = directory.c_str();
            if (!java) {
                arguments.push_back("--no-java");
            }
            arguments.push_back(nullptr);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            execv(HAMCAGE_BENCH_GAME, const_cast<char* const*>(arguments.data()));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not run to its end");
            break;
        }
        peakMiB = std::max(peakMiB, static_cast<double>(usage.ru_maxrss) / 1024.0);
    }
    std::filesystem::remove_all(directory);
    state.counters["peak_rss_MiB"] = peakMiB;
}

void BM_GameHeadlessRun600Frames(benchmark::State& state) { runGame(state, true); }
BENCHMARK(BM_GameHeadlessRun600Frames)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GameHeadlessRun600FramesWithoutJava(benchmark::State& state) { runGame(state, false); }
BENCHMARK(BM_GameHeadlessRun600FramesWithoutJava)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
