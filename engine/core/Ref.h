#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace tide7 {

class Ref;

namespace detail {

// Outlives its object for as long as a weak pointer looks at it.
struct Lifeline {
    int holders = 1;
    bool alive = true;

    void release() {
        if (--holders == 0) delete this;
    }
};

}  // namespace detail

// A reference-counted object. Make one with `make<T>()` or the class's `create()`, and keep it in a
// `RefPtr`, in a `WeakPtr` or as a child node. Main thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // The second step of construction, where virtual calls work. False makes `make` answer null.
    virtual bool init() { return true; }

    int referenceCount() const { return references_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    template <class T>
    friend class RefPtr;
    template <class T>
    friend class WeakPtr;
    friend class AutoreleasePool;

    void retain() { ++references_; }
    void release() {
        if (--references_ == 0) destroy();
    }
    void destroy();
    detail::Lifeline* watch();

    int references_ = 1;
    detail::Lifeline* lifeline_ = nullptr;
};

// Holds the first reference of every new object until the end of the step.
class AutoreleasePool {
public:
    // Takes over a newly constructed object and initialises it. One that fails is destroyed.
    static bool adopt(Ref* object);
    static void drain();
};

// Constructs and initialises an object, which lives to the end of the step unless something keeps it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    return AutoreleasePool::adopt(object) ? object : nullptr;
}

// An owning pointer. `T` need be complete only where a raw pointer is assigned.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    RefPtr(RefPtr&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    template <std::convertible_to<T*> Pointer>
    RefPtr(const Pointer& pointer) : object_(pointer), counted_(object_) {
        retain();
    }
    ~RefPtr() {
        if (counted_) counted_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void retain() {
        if (counted_) counted_->retain();
    }

    T* object_ = nullptr;
    Ref* counted_ = nullptr;
};

// A pointer that turns null when its object starts to be destroyed. `T` need be complete only where a
// raw pointer is assigned.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(const WeakPtr& other) : object_(other.object_), lifeline_(other.lifeline_) {
        if (lifeline_) ++lifeline_->holders;
    }
    WeakPtr(WeakPtr&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), lifeline_(std::exchange(other.lifeline_, nullptr)) {}
    template <std::convertible_to<T*> Pointer>
    WeakPtr(const Pointer& pointer) : object_(pointer) {
        if (Ref* counted = object_) lifeline_ = counted->watch();
    }
    ~WeakPtr() {
        if (lifeline_) lifeline_->release();
    }

    WeakPtr& operator=(WeakPtr other) noexcept {
        std::swap(object_, other.object_);
        std::swap(lifeline_, other.lifeline_);
        return *this;
    }

    T* get() const { return lifeline_ && lifeline_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    detail::Lifeline* lifeline_ = nullptr;
};

// The one instance of `T`, made on first use. It is never destroyed, so it may be used while the
// process exits. A class with a private constructor befriends `Singleton<T>`.
template <class T>
class Singleton {
public:
    static T* instance() {
        static T* const only = new T();
        return only;
    }
};

}  // namespace tide7
