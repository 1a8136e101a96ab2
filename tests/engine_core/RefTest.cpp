/*
 * Checks the reference counts kept through RefPtr and the delayed releases of ReleasePool. The
 * tracked objects add to an int in the test when they are destroyed, which makes the moment of
 * destruction visible. Tests share the pool returned by ReleasePool::current, so the pool fixture
 * drains it before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"

using engine::RefPtr;
using engine::ReleasePool;

namespace {

// Counts its own destruction.
class Tracked : public engine::Ref {
public:
    // The int must outlive the object, because the destructor writes through this pointer.
    explicit Tracked(int* destroyed) : destroyed_(destroyed) {}
    ~Tracked() override { ++*destroyed_; }

private:
    int* destroyed_;
};

class Derived : public Tracked {
public:
    using Tracked::Tracked;
};

// Autoreleases a new object while being destroyed, as a node's clean-up may.
class MakesOneOnDestruction : public engine::Ref {
public:
    explicit MakesOneOnDestruction(int* destroyed) : destroyed_(destroyed) {}
    // The pointer is merely passed on, so the int counts the destruction of the object made here,
    // not of this one.
    ~MakesOneOnDestruction() override { engine::makeAutoreleased<Tracked>(destroyed_); }

private:
    int* destroyed_;
};

class ReleasePoolTest : public testing::Test {
protected:
    void SetUp() override { ReleasePool::current().drain(); }
    void TearDown() override { ReleasePool::current().drain(); }
};

}  // namespace

TEST_F(ReleasePoolTest, AnUnretainedObjectIsReleasedAtTheDrain) {
    int destroyed = 0;
    engine::makeAutoreleased<Tracked>(&destroyed);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(ReleasePool::current().size(), 1u);
    ReleasePool::current().drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(ReleasePool::current().size(), 0u);
}

TEST_F(ReleasePoolTest, ARetainedObjectSurvivesTheDrain) {
    int destroyed = 0;
    RefPtr<Tracked> kept = engine::makeAutoreleased<Tracked>(&destroyed);
    Tracked* raw = engine::makeAutoreleased<Tracked>(&destroyed);
    // Both objects now have a reference besides the pool's, one held by the RefPtr and one taken
    // by hand. The drain drops the pool's share and leaves each count at 1. The manual retain
    // needs the matching release below, which destroys the object at once.
    raw->retain();
    ReleasePool::current().drain();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(kept->referenceCount(), 1u);
    EXPECT_EQ(raw->referenceCount(), 1u);
    raw->release();
    EXPECT_EQ(destroyed, 1);
    kept = nullptr;
    EXPECT_EQ(destroyed, 2);
}

TEST_F(ReleasePoolTest, AnObjectAutoreleasedWhileDrainingWaitsForTheNextDrain) {
    int destroyed = 0;
    int madeDuringDrain = 0;
    engine::makeAutoreleased<MakesOneOnDestruction>(&madeDuringDrain);
    ReleasePool::current().drain();
    EXPECT_EQ(madeDuringDrain, 0);
    // The single entry left is the object created while the drain was running.
    EXPECT_EQ(ReleasePool::current().size(), 1u);
    ReleasePool::current().drain();
    EXPECT_EQ(madeDuringDrain, 1);
    EXPECT_EQ(destroyed, 0);
}

TEST(RefPtr, CountsReferencesThroughCopyMoveAndAssignment) {
    int destroyed = 0;
    {
        RefPtr<Tracked> first = engine::makeRef<Tracked>(&destroyed);
        EXPECT_EQ(first->referenceCount(), 1u);
        RefPtr<Tracked> copy = first;
        EXPECT_EQ(first->referenceCount(), 2u);
        RefPtr<Tracked> moved = std::move(copy);
        // Moving hands the reference over and leaves the source null, so the count stays at 2.
        EXPECT_FALSE(copy);
        EXPECT_EQ(first->referenceCount(), 2u);
        moved = moved;  // self-assignment keeps the object
        EXPECT_EQ(first->referenceCount(), 2u);
        // The old object loses this reference but is still held by the first pointer, so its count
        // falls to 1 and nothing is destroyed.
        moved = engine::makeRef<Tracked>(&destroyed);
        EXPECT_EQ(first->referenceCount(), 1u);
        EXPECT_EQ(destroyed, 0);
        moved = nullptr;
        EXPECT_EQ(destroyed, 1);
        EXPECT_TRUE(first == first.get());
    }
    EXPECT_EQ(destroyed, 2);
}

TEST(RefPtr, AdoptTakesOverTheCreatorsReferenceAndConvertsToABase) {
    int destroyed = 0;
    // A new object starts with one reference that belongs to its creator. Adopting takes that one
    // over without adding another; a count of 2 here would keep the object alive for good.
    RefPtr<Derived> derived = RefPtr<Derived>::adopt(new Derived(&destroyed));
    EXPECT_EQ(derived->referenceCount(), 1u);
    RefPtr<Tracked> base = derived;
    EXPECT_EQ(base->referenceCount(), 2u);
    derived = nullptr;
    EXPECT_EQ(destroyed, 0);
    base = nullptr;
    EXPECT_EQ(destroyed, 1);
}
