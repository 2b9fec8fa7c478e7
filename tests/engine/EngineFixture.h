/*
 * Gives each test a reset director with a running scene and a headless driver, plus a node that
 * reports its own destruction. The director and the log sink are global, so SetUp prepares both
 * and TearDown resets them before the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace enginetest {

// A fresh director on a 640 x 1136 design area with a running scene, the headless driver to
// step it, and the engine log captured.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Set first, so that lines logged during the rest of the setup are captured too. The sink
        // holds this fixture's address, so TearDown has to remove it.
        engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
        engine::Director::getInstance()->reset();
        auto view = engine::GLView::createWithFrameSize("test", engine::Size(640, 1136));
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(view);
        driver_ = std::make_unique<engine::HeadlessDriver>(engine::Size(640, 1136), 1000000);
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
    }

    void TearDown() override {
        // The fixture's own reference goes first, so that it does not keep the scene alive past
        // the director's reset.
        scene_ = nullptr;
        engine::Director::getInstance()->reset();
        engine::setLogSink(nullptr);
    }

    engine::Scene* scene() const { return scene_.get(); }
    engine::HeadlessDriver& driver() { return *driver_; }
    const std::vector<std::string>& logLines() const { return logLines_; }

    std::unique_ptr<engine::HeadlessDriver> driver_;
    engine::RefPtr<engine::Scene> scene_;
    std::vector<std::string> logLines_;
};

// A node whose lifetime a test can watch.
class Probe : public engine::Node {
public:
    // The flag must outlive the probe, whose destructor writes true to it. It is not cleared here,
    // so a test starts it at false itself.
    static engine::RefPtr<Probe> create(bool* destroyed = nullptr) {
        engine::RefPtr<Probe> probe(new Probe());
        probe->destroyed_ = destroyed;
        return probe;
    }
    ~Probe() override {
        if (destroyed_) {
            *destroyed_ = true;
        }
    }

private:
    // Private, so that other code gets probes through create(), already held by a RefPtr.
    Probe() = default;
    bool* destroyed_ = nullptr;
};

}  // namespace enginetest
