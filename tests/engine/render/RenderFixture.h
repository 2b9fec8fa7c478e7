#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "EngineFixture.h"
#include "TempDir.h"
#include "TestPictures.h"
#include "engine/action/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

// Readable failures.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.origin.x << ", " << rect.origin.y << ", " << rect.size.width << " x "
         << rect.size.height << ")";
}
inline void PrintTo(const Color4B& c, std::ostream* out) {
    *out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

}  // namespace engine

namespace enginetest {

// The engine fixture drawing every frame with a headless renderer of the design size (one
// pixel per point), with pictures made by the test in a directory of its own, which is also
// the resource root and holds the writable directory.
class RenderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        renderer_ = engine::SdlRenderer::createHeadless(640, 1136);
        ASSERT_TRUE(renderer_);
        engine::Director::getInstance()->setRenderer(renderer_.get());
        engine::FileUtils* files = engine::FileUtils::getInstance();
        savedRoot_ = files->getResourceRoot();
        savedSearchPaths_ = files->getSearchPaths();
        files->setResourceRoot(dir_.path());
        files->setSearchPaths({});
        files->setWritablePath(dir_.file("writable"));
    }

    void TearDown() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineFixture::TearDown();
        renderer_.reset();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(savedRoot_);
        files->setSearchPaths(savedSearchPaths_);
        files->setWritablePath("");
    }

    // A picture file in the test's directory; returns its name.
    std::string picture(const std::string& name, int width, int height,
                        const std::function<engine::Color4B(int, int)>& color) {
        EXPECT_TRUE(writePicture(dir_.file(name), width, height, color));
        return name;
    }
    std::string quadrants(const std::string& name, int width, int height) {
        return picture(name, width, height,
                       [=](int x, int row) { return quadrantColor(x, row, width, height); });
    }
    std::string solid(const std::string& name, int width, int height,
                      const engine::Color4B& color) {
        return picture(name, width, height, [=](int, int) { return color; });
    }

    // Runs a frame and reads it back.
    engine::PixelBuffer drawFrame() {
        driver().step();
        return renderer_->readFrame();
    }

    // The pixel of the design unit whose bottom-left corner is (x, y).
    static engine::Color4B at(const engine::PixelBuffer& frame, int x, int y) {
        return frame.at(x, frame.getHeight() - 1 - y);
    }

    // The pixels of `color` in a frame: how many, and their box in design units.
    struct Coverage {
        int count = 0;
        engine::Rect box;
    };
    static Coverage coverage(const engine::PixelBuffer& frame,
                             const std::function<bool(const engine::Color4B&)>& matches) {
        Coverage result;
        int minX = frame.getWidth(), minY = frame.getHeight(), maxX = -1, maxY = -1;
        for (int row = 0; row < frame.getHeight(); ++row) {
            for (int x = 0; x < frame.getWidth(); ++x) {
                if (!matches(frame.at(x, row))) {
                    continue;
                }
                ++result.count;
                const int y = frame.getHeight() - 1 - row;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
        if (result.count > 0) {
            result.box = engine::Rect(minX, minY, maxX - minX + 1, maxY - minY + 1);
        }
        return result;
    }
    static Coverage coverageOf(const engine::PixelBuffer& frame, const engine::Color4B& color) {
        return coverage(frame, [&](const engine::Color4B& c) { return c == color; });
    }
    static Coverage notBlack(const engine::PixelBuffer& frame) {
        return coverage(frame, [](const engine::Color4B& c) { return c != kBlack; });
    }

    TempDir dir_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::string savedRoot_;
    std::vector<std::string> savedSearchPaths_;
};

// Colours within a step or two of each other (blending rounds).
inline ::testing::AssertionResult near(const engine::Color4B& actual,
                                       const engine::Color4B& expected, int tolerance = 2) {
    auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
           << int(actual.a) << ") is not (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ", " << int(expected.a) << ")";
}

}  // namespace enginetest
