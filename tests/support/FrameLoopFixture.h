#pragma once

#include <functional>
#include <memory>

#include "engine/scene/HeadlessDriver.h"
#include "support/GameFixture.h"

// A game world with a running headless director, for code whose answers come back on the
// frame loop (HTTP).
class FrameLoopFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps frames until `done` holds, at most `seconds` of real time; whether it held.
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0);
    engine::HeadlessDriver& driver() { return *driver_; }

private:
    std::unique_ptr<engine::HeadlessDriver> driver_;
};
