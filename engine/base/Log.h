#pragma once

#include <functional>
#include <string>

namespace engine {

// The engine's log: plain lines, no levels. Lines go to stderr unless a sink is set.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;

// Replaces where lines go (tests capture them); an empty sink restores stderr.
void setLogSink(LogSink sink);

}  // namespace engine
