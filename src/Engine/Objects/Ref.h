#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Engine {

// Thrown when code reaches through a handle whose object is gone (destroyed, or never set).
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The handle game code keeps to an engine object (game object, component, transform, scene) across frames.
// It never owns: scenes own their objects, objects own their components. Once the object is destroyed
// the handle reads as null, also while something else (a running coroutine, say) still holds the memory.
// Every null handle equals every other one, so two handles to destroyed objects compare equal.
//
// T must derive from std::enable_shared_from_this and say `IsDestroyed()`. A handle made from an object
// not (or not yet, as inside its constructor) owned by a shared_ptr is null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object)
    {
        if (object) life = object->weak_from_this();
    }
    Ref(const std::shared_ptr<T>& object) : Ref(object.get()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : object(other.object), life(other.life) {}

    // The object while it exists, else nullptr. Valid for the current call; keep the handle, not the pointer.
    T* Get() const { return object && !life.expired() && !object->IsDestroyed() ? object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // Whether the handle was given an object, whatever has become of it since: tells a handle to a
    // destroyed object (set, yet null) from one never set.
    bool IsAssigned() const { return object != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    // Shares the object's memory (not its life: it can still be destroyed meanwhile); empty when gone.
    std::shared_ptr<T> Lock() const
    {
        std::shared_ptr<const void> owner = life.lock();
        if (!owner || object->IsDestroyed()) return {};
        return std::shared_ptr<T>(owner, object);
    }

    void Reset()
    {
        object = nullptr;
        life.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T& Checked() const
    {
        if (T* alive = Get()) return *alive;
        throw MissingReferenceException("The engine object behind this reference has been destroyed or was never set");
    }

    T* object = nullptr;
    std::weak_ptr<const void> life;
};

// The handle as a handle to a derived type; null when the object is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from)
{
    return Ref<To>(dynamic_cast<To*>(from.Get()));
}

} // namespace Engine
