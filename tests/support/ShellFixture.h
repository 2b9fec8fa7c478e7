#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"

// GameFixture with the engine around it: a fresh director on a 640 x 1136 frame with the
// game's design resolution, the headless driver at START_TIME, plain pictures for every
// picture the shell, the popups and the header draw, a small message file, the engine log
// captured, and no popups or loading worker left behind afterwards.
class ShellFixture : public GameFixture {
public:
    static constexpr float kWidth = 640.0f;
    static constexpr float kHeight = 1136.0f;
    static constexpr double kHangSeconds = 120.0;

protected:
    void SetUp() override;
    void TearDown() override;

    engine::HeadlessDriver& driver() { return *driver_; }
    // A plain picture "ja/res/<name>" of one colour.
    void writePicture(const std::string& name, int width, int height,
                      const engine::Color4B& color) const;
    // "Localizable.strings" of the device language's folder; the message table is read again.
    void writeMessages(const std::string& text) const;
    // A new scene with nothing in it, running at once.
    engine::Scene* runEmptyScene();
    engine::Scene* runningScene() const;
    // The running scene once no transition runs (the transition's new scene otherwise).
    engine::Scene* settledScene() const;
    bool logContains(const std::string& text) const;
    // Steps frames, letting real time pass between them (for the loading worker and local
    // HTTP answers), until `condition` holds; whether it came to hold. `seconds` of wall-clock
    // time only guard against a hang: the game's own time is the driver's clock, so a busy
    // machine makes a test slower, never different.
    bool runFramesUntil(const std::function<bool()>& condition, double seconds = kHangSeconds);
    const std::vector<std::string>& logLines() const { return logLines_; }
    void setTutorialState(int state) const;
    // Runs the frame in which the tutorial shows its next step and takes its overlay away, so
    // that taps meet the screen's own tutorial gates (tests of those gates outside the script).
    void dropTutorialOverlay();

private:
    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::vector<std::string> logLines_;
};
