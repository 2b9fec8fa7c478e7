#include "desktop/SessionRecorder.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "desktop/FrameStepper.h"
#include "engine/scene/Director.h"

namespace {

using Kind = SessionRecorder::Kind;
using Input = SessionRecorder::Input;

// Enough digits that a float reads back as the same float; whole numbers stay short.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string point(const engine::Vec2& p) { return number(p.x) + " " + number(p.y); }

// The frames between inputs, as the script's writer in charge of them.
class ScriptWriter {
public:
    explicit ScriptWriter(std::ostringstream& out) : out_(out) {}

    void at(long frame) {
        if (frame > frame_) {
            out_ << "frames " << (frame - frame_) << "\n";
            frame_ = frame;
        }
    }
    void line(long frame, const std::string& text) {
        at(frame);
        out_ << text << "\n";
    }
    // A command that runs frames itself (tap, drag) leaves the count where they end.
    void ran(long frames) { frame_ += frames; }

private:
    std::ostringstream& out_;
    long frame_ = 0;
};

// A tap: down, then up one frame later at the same point, nothing between.
bool isTap(const std::vector<Input>& inputs, size_t i) {
    return i + 1 < inputs.size() && inputs[i + 1].kind == Kind::UP &&
           inputs[i + 1].frame == inputs[i].frame + 1 && inputs[i + 1].point == inputs[i].point;
}

// A drag as the script runs one: down; move k (k = 1..n) at the down's frame + k - 1, at
// from + (to - from) * k / n; up one frame after the last move at its point. The number of
// moves, or 0 when the inputs from i on are not one.
size_t dragMoves(const std::vector<Input>& inputs, size_t i) {
    size_t n = 0;
    while (i + 1 + n < inputs.size() && inputs[i + 1 + n].kind == Kind::MOVE) {
        ++n;
    }
    if (n == 0 || i + 1 + n >= inputs.size() || inputs[i + 1 + n].kind != Kind::UP) {
        return 0;
    }
    const engine::Vec2 from = inputs[i].point;
    const engine::Vec2 to = inputs[i + n].point;
    const Input& up = inputs[i + 1 + n];
    if (up.point != to || up.frame != inputs[i].frame + static_cast<long>(n)) {
        return 0;
    }
    for (size_t k = 1; k <= n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n);
        const Input& move = inputs[i + k];
        if (move.frame != inputs[i].frame + static_cast<long>(k) - 1 ||
            !(move.point == from + (to - from) * t)) {
            return 0;
        }
    }
    return n;
}

std::string seconds(long frames) {
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", static_cast<double>(frames) * interval);
    return text;
}

}  // namespace

SessionRecorder::SessionRecorder(const FrameStepper& stepper, std::time_t startClock, long seed)
    : stepper_(stepper), startClock_(startClock), seed_(seed) {
    engine::InputObserver::setObserver(this);
}

SessionRecorder::~SessionRecorder() {
    if (engine::InputObserver::getObserver() == this) {
        engine::InputObserver::setObserver(nullptr);
    }
}

void SessionRecorder::record(Kind kind, const engine::Vec2& point, std::string text) {
    inputs_.push_back(Input{kind, stepper_.getFrames(), point, std::move(text)});
}

void SessionRecorder::onTouch(engine::EventTouch::EventCode code, int id,
                              const engine::Vec2& designPoint) {
    if (id != 0) {
        return;  // the desktop has one finger
    }
    switch (code) {
        case engine::EventTouch::EventCode::BEGAN:
            record(Kind::DOWN, designPoint);
            break;
        case engine::EventTouch::EventCode::MOVED:
            record(Kind::MOVE, designPoint);
            break;
        case engine::EventTouch::EventCode::ENDED:
        case engine::EventTouch::EventCode::CANCELLED:
            record(Kind::UP, designPoint);
            break;
    }
}

void SessionRecorder::onKey(engine::EventKeyboard::KeyCode key, bool pressed) {
    // The game acts on the back key's release; a replayed `key back` presses and releases.
    if (key == engine::EventKeyboard::KeyCode::KEY_BACK && !pressed) {
        record(Kind::BACK);
    }
}

void SessionRecorder::onText(const std::string& text) {
    // A line break cannot stand in a `text` line: it is the return key.
    std::string piece;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            if (!piece.empty()) {
                record(Kind::TEXT, engine::Vec2(), piece);
                piece.clear();
            }
            record(Kind::RETURN);
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) {
        record(Kind::TEXT, engine::Vec2(), piece);
    }
}

void SessionRecorder::onBackspace() { record(Kind::BACKSPACE); }

void SessionRecorder::onReturn() { record(Kind::RETURN); }

std::string SessionRecorder::script() const {
    std::ostringstream out;
    out << "# recorded by hamcage --record; replay with: hamcage --now " << startClock_
        << " --seed " << seed_ << " --script FILE\n";
    out << "clock " << startClock_ << "\n";
    ScriptWriter writer(out);
    for (size_t i = 0; i < inputs_.size(); ++i) {
        const Input& input = inputs_[i];
        switch (input.kind) {
            case Kind::DOWN:
                if (isTap(inputs_, i)) {
                    writer.line(input.frame, "tap " + point(input.point));
                    writer.ran(1);
                    ++i;
                } else if (const size_t moves = dragMoves(inputs_, i)) {
                    writer.line(input.frame, "drag " + point(input.point) + " " +
                                                 point(inputs_[i + moves].point) + " " +
                                                 seconds(static_cast<long>(moves)));
                    writer.ran(static_cast<long>(moves));
                    i += moves + 1;
                } else {
                    writer.line(input.frame, "down " + point(input.point));
                }
                break;
            case Kind::MOVE:
                writer.line(input.frame, "move " + point(input.point));
                break;
            case Kind::UP:
                writer.line(input.frame, "up " + point(input.point));
                break;
            case Kind::BACK:
                writer.line(input.frame, "key back");
                break;
            case Kind::TEXT:
                writer.line(input.frame, "text " + input.text);
                break;
            case Kind::BACKSPACE:
                writer.line(input.frame, "key backspace");
                break;
            case Kind::RETURN:
                writer.line(input.frame, "key return");
                break;
        }
    }
    writer.at(stepper_.getFrames());
    return out.str();
}

bool SessionRecorder::save(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << script();
    if (!out.flush()) {
        error = "cannot write the recording " + path;
        return false;
    }
    return true;
}
