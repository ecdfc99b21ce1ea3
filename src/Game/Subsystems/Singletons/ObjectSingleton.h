#pragma once

#include <memory>
#include <vector>

#include "Game/Subsystems/Singletons/SingletonRestartWatch.h"
#include "Game/Utils/TypeName.h"

namespace Game {

class IObjectSingleton {
public:
    virtual ~IObjectSingleton() = default;
    virtual void ClearSingleton() = 0;
};

// Every plain-object singleton alive, in registration order, so the soft restart can clear them together.
class ObjectSingletonsContainer {
public:
    static std::vector<IObjectSingleton*>& objectSingletons();
    // Clears every registered singleton in registration order (each leaves the list as it clears).
    static void ClearAll();

    // Instances made by `Singleton` and cleared since. They are destroyed at the end of the next `ClearAll`,
    // when no `ClearSingleton` is running: an override may go on after the base operation (even make another
    // singleton again), so no earlier point is safe.
    static void Retire(std::shared_ptr<IObjectSingleton> instance);
    static void ReleaseRetired();
};

// A plain object reached through `Singleton`, made on first access. Derived classes that hold subscriptions
// or state override `ClearSingleton`, release them, and call this base operation.
template <class T>
class ObjectSingleton : public IObjectSingleton {
public:
    static T& Singleton()
    {
        if (!_singleton) {
            SingletonRestartWatch::NoteCreated(SimpleTypeName<T>());
            _singleton = std::make_shared<T>();
        }
        return *_singleton;
    }

    // kept-name: TryGetSinglton, spelled so on purpose.
    static T* TryGetSinglton() { return _singleton.get(); }

    void ClearSingleton() override
    {
        Unregister();
        if (_singleton.get() == this) ObjectSingletonsContainer::Retire(std::move(_singleton));
    }

protected:
    ObjectSingleton() { ObjectSingletonsContainer::objectSingletons().push_back(this); }
    ~ObjectSingleton() override { Unregister(); }
    ObjectSingleton(const ObjectSingleton&) = delete;
    ObjectSingleton& operator=(const ObjectSingleton&) = delete;

private:
    void Unregister()
    {
        std::erase(ObjectSingletonsContainer::objectSingletons(), static_cast<IObjectSingleton*>(this));
    }

    static inline std::shared_ptr<T> _singleton;
};

} // namespace Game
