#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the frame loop by other threads (HTTP answers, the Java side). post() may be
// called from any thread; the tasks run on the main thread at the start of the next frame, in
// the order posted. A task posted by a task runs a frame later.
class MainThreadQueue {
public:
    static MainThreadQueue* getInstance();

    void post(std::function<void()> task);
    // Called by the frame loop.
    void runPending();
    std::size_t pendingCount() const;
    void clear();

private:
    MainThreadQueue() = default;

    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
