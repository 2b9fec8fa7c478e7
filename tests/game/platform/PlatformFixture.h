#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"
#include "support/JavaSide.h"

// A game world with a running headless director (640 x 1136 design units on a window of
// `windowWidth()` pixels), the engine log captured, an empty configuration and, when a Java
// VM exists, the Java side recording into this test's writable directory.
class PlatformFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    virtual float windowWidth() const { return 640.0f; }

    // Skips the test when there is no Java VM; call first in tests that need one.
    bool javaAvailable() const { return javaAvailable_; }
    std::vector<JavaSide::Call> calls() const { return JavaSide::readCalls(writableDir()); }
    std::vector<JavaSide::Call> callsOf(const std::string& method) const {
        return JavaSide::callsOf(calls(), method);
    }
    std::vector<std::string> argsOf(const std::string& method) const;
    // Loads a configuration document as if it had come from the network.
    void useConfig(const std::string& json) const;
    bool logged(const std::string& line) const;

    engine::HeadlessDriver& driver() { return *driver_; }
    engine::Scene* scene() const { return scene_.get(); }
    const std::vector<std::string>& logLines() const { return logLines_; }

private:
    std::unique_ptr<engine::HeadlessDriver> driver_;
    engine::RefPtr<engine::Scene> scene_;
    std::vector<std::string> logLines_;
    bool javaAvailable_ = false;
};

#define REQUIRE_JAVA()                               \
    do {                                             \
        if (!javaAvailable()) {                      \
            GTEST_SKIP() << JavaSide::skipMessage(); \
        }                                            \
    } while (false)
