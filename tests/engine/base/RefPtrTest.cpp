/*
 * Pins down when a reference-counted object dies and which pointer conversions compile. Each
 * object bumps a counter owned by the test from its destructor, so the tests can watch for a
 * deletion that comes too early, too late or twice.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace {

class Counted : public engine::Ref {
public:
    explicit Counted(int* destructions) : destructions_(destructions) {}
    ~Counted() override { ++*destructions_; }

private:
    int* destructions_;
};

class Derived : public Counted {
public:
    using Counted::Counted;
};

TEST(RefPtrTest, SharedOwnershipEndsWithTheLastHolder) {
    int destructions = 0;
    engine::RefPtr<Counted> first(new Counted(&destructions));
    EXPECT_EQ(first->getReferenceCount(), 1);
    {
        engine::RefPtr<Counted> second = first;
        engine::RefPtr<Counted> third(second.get());  // re-wrapping a raw pointer shares it
        EXPECT_EQ(first->getReferenceCount(), 3);
    }
    EXPECT_EQ(destructions, 0);
    engine::RefPtr<Counted> moved = std::move(first);
    // Moving hands the reference over, so the count stays at 1 and clearing the new holder
    // destroys the object.
    EXPECT_EQ(moved->getReferenceCount(), 1);
    moved = nullptr;
    EXPECT_EQ(destructions, 1);
}

TEST(RefPtrTest, ConvertsToBaseAndKeepsTheObject) {
    int destructions = 0;
    engine::RefPtr<Counted> base;
    {
        engine::RefPtr<Derived> derived(new Derived(&destructions));
        base = derived;
        engine::RefPtr<Counted> movedBase = engine::RefPtr<Derived>(new Derived(&destructions));
        EXPECT_EQ(movedBase->getReferenceCount(), 1);
    }
    // The first object lives on through base. The second, held by movedBase alone, died with the
    // block.
    EXPECT_EQ(destructions, 1);
    EXPECT_EQ(base->getReferenceCount(), 1);
    base.reset();
    EXPECT_EQ(destructions, 2);
}

TEST(RefPtrTest, SelfAssignmentAndResetToSameObjectAreSafe) {
    int destructions = 0;
    engine::RefPtr<Counted> p(new Counted(&destructions));
    engine::RefPtr<Counted>& alias = p;
    p = alias;
    // Releasing the old pointer before retaining the new one would destroy the object here, since
    // both are the same.
    p.reset(p.get());
    EXPECT_EQ(destructions, 0);
    EXPECT_EQ(p->getReferenceCount(), 1);
}

// A temporary must not hand out a raw pointer that would dangle at the end of the statement.
static_assert(!std::is_convertible_v<engine::RefPtr<Counted>&&, Counted*>);
static_assert(std::is_convertible_v<engine::RefPtr<Counted>&, Counted*>);
static_assert(std::is_convertible_v<engine::RefPtr<Derived>, engine::RefPtr<Counted>>);
// Only the upcast is implicit.
static_assert(!std::is_convertible_v<engine::RefPtr<Counted>, engine::RefPtr<Derived>>);

}  // namespace
