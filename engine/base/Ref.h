#pragma once

#include <atomic>

namespace engine {

template <typename T>
class RefPtr;

// Base of every shared engine object (nodes, actions, listeners, frames). The count is
// intrusive so that a raw pointer handed around the tree can always be re-wrapped in a
// RefPtr; only RefPtr changes it, so game code never retains or releases by hand.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    int getReferenceCount() const { return count_.load(std::memory_order_relaxed); }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    template <typename T>
    friend class RefPtr;

    void retain() const { count_.fetch_add(1, std::memory_order_relaxed); }
    void release() const;

    // Atomic because work handed between threads (the main-thread queue) carries RefPtrs.
    mutable std::atomic<int> count_{0};
};

}  // namespace engine
