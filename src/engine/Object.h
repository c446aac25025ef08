#pragma once
#include <cstdint>

namespace engine {

// A weak reference to an engine object: a slot and the generation the slot had when the object took
// it. Destroying the object bumps the slot's generation, so every handle to it reads as dead from then
// on, even after the slot is reused. Main thread only.
class ObjectHandle {
public:
    ObjectHandle() = default;

    bool IsAlive() const;
    bool IsNull() const { return generation_ == 0; }
    bool operator==(const ObjectHandle&) const = default;

private:
    friend class Object;
    ObjectHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0 is never a live generation
};

// Base of everything whose lifetime others must be able to test: game objects, components, and
// plain objects that subscribe to events. Not copyable: the handle names this one object.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle GetHandle() const { return handle_; }
    bool IsAlive() const { return handle_.IsAlive(); }

protected:
    // Ends the object's liveness before its memory goes: handles read as dead from here on.
    void Kill();

private:
    ObjectHandle handle_;
};

// How many objects are alive now (for tests and leak checks).
uint32_t CountLiveObjects();

}  // namespace engine
