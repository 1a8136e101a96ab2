// Intrusive reference counting with a per-frame release pool.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Base of every shared engine object. A new object has one reference, owned by its creator;
// autorelease() hands that reference to the release pool, which drops it at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Drops one reference; the object deletes itself when none is left.
    void release();
    // Gives the creator's reference to the release pool. Game thread only.
    Ref* autorelease();
    unsigned referenceCount() const { return refs_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned refs_ = 1;
};

// Holds the references of objects created during one frame; drained at the end of every frame.
class ReleasePool {
public:
    static ReleasePool& current();
    void add(Ref* object) { objects_.push_back(object); }
    // Releases everything added so far (objects added while draining wait for the next drain).
    void drain();
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// A retaining pointer to a Ref-derived object.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : ptr_(object) {
        if (ptr_)
            ptr_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
    RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (ptr_)
            ptr_->release();
    }
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(ptr_, other.ptr_);
        return *this;
    }

    // Wraps an object whose creator's reference this pointer takes over (no extra retain).
    static RefPtr adopt(T* object) {
        RefPtr p;
        p.ptr_ = object;
        return p;
    }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.ptr_ == b.ptr_; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.ptr_ == b; }

private:
    T* ptr_ = nullptr;
};

// Makes a new object whose only reference is in the release pool: it lives until the end of the
// frame unless something retains it (the usual way nodes and actions are created).
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// Makes a new object owned by the returned pointer alone.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

}  // namespace engine
