#pragma once

#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace eng {

// The base of every engine object: counted references with a deferred release. `create`
// functions hand a new object to the release pool, which gives up its count after the frame,
// so an object nobody retained by then dies between frames and never inside a callback.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain() { ++m_refs; }
    void release();
    // Queues one release for the end of the frame; answers this.
    Object* autorelease();
    std::uint32_t refCount() const { return m_refs; }

private:
    std::uint32_t m_refs = 1;
};

// The deferred releases of one frame. The director drains it after every frame.
class ReleasePool {
public:
    static ReleasePool& shared();
    void add(Object* object) { m_objects.push_back(object); }
    // Releases everything queued so far; objects queued while draining wait for the next drain.
    void drain();
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Object*> m_objects;
};

// Allocates a T, runs its init with the arguments and hands it to the release pool; a failed
// init destroys it and yields null. Every engine class's static create is this.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object == nullptr) return nullptr;
    if (!object->init(std::forward<Args>(args)...)) {
        // What init set going (a child's endless action, a schedule) holds the nodes it runs
        // on, which would outlive the object with everything they draw.
        if constexpr (requires { object->cleanup(); }) object->cleanup();
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// A counted reference: holds one count for as long as it points at the object. Members that
// keep an engine object use this instead of hand-written retain and release.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object) {
        if (m_object) m_object->retain();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
    ~Ref() { reset(); }

    Ref& operator=(T* object) {
        if (object) object->retain();
        T* old = std::exchange(m_object, object);
        if (old) old->release();
        return *this;
    }
    Ref& operator=(const Ref& other) {
        if (this != &other) *this = other.m_object;
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            T* old = std::exchange(m_object, std::exchange(other.m_object, nullptr));
            if (old) old->release();
        }
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    void reset() {
        if (T* old = std::exchange(m_object, nullptr)) old->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

// Keeps an object alive across a callback that may drop the last other count to it.
template <class T>
Ref<T> keepAlive(T* object) {
    return Ref<T>(object);
}

}  // namespace eng
