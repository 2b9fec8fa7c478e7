#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

// Owning pointer to a Ref. Converts to a raw pointer only as an lvalue, so that
// `Node* n = Node::create();` (which would dangle) does not compile, while
// `parent->addChild(Node::create())` still passes ownership along.
template <typename T>
class RefPtr {
public:
    RefPtr() noexcept = default;
    RefPtr(std::nullptr_t) noexcept {}
    RefPtr(T* pointer) : pointer_(pointer) { retain(); }
    RefPtr(const RefPtr& other) : pointer_(other.pointer_) { retain(); }
    RefPtr(RefPtr&& other) noexcept : pointer_(other.pointer_) { other.pointer_ = nullptr; }

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(const RefPtr<U>& other) : pointer_(other.get()) {
        retain();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(RefPtr<U>&& other) noexcept : pointer_(other.detach()) {}

    ~RefPtr() { releasePointer(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other.pointer_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            releasePointer();
            pointer_ = other.pointer_;
            other.pointer_ = nullptr;
        }
        return *this;
    }
    RefPtr& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    void reset(T* pointer = nullptr) {
        T* old = pointer_;
        pointer_ = pointer;
        retain();
        if (old) {
            static_cast<const Ref*>(old)->release();
        }
    }

    // Hands the reference to the caller without releasing it (used by converting moves).
    T* detach() noexcept {
        T* pointer = pointer_;
        pointer_ = nullptr;
        return pointer;
    }

    T* get() const noexcept { return pointer_; }
    T* operator->() const noexcept { return pointer_; }
    T& operator*() const noexcept { return *pointer_; }
    operator T*() const& noexcept { return pointer_; }
    operator T*() && = delete;
    explicit operator bool() const noexcept { return pointer_ != nullptr; }

private:
    void retain() {
        if (pointer_) {
            static_cast<const Ref*>(pointer_)->retain();
        }
    }
    void releasePointer() {
        if (pointer_) {
            T* old = pointer_;
            pointer_ = nullptr;
            static_cast<const Ref*>(old)->release();
        }
    }

    T* pointer_ = nullptr;
};

// Allocates a T and wraps it; the usual body of a `create()`.
template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
