#pragma once

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Subsystems/Singletons/SingletonRestartWatch.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/TypeName.h"

namespace Game {

namespace Detail {
// The edit-mode host's look at every scene singleton resolved (EditModeContainer::TryAdjust, defined with it):
// outside play mode it gathers the singletons made under one root object.
void TryAdjustInEditMode(Engine::Component& component, bool isNewComponent);
} // namespace Detail

class IMonoSingleton {
public:
    virtual ~IMonoSingleton() = default;
    // Destroys the singleton's whole scene object.
    virtual void Destroy() = 0;
};

// Every scene singleton alive, in registration order, so the soft restart can destroy them together.
class MonoSingletonsContainer {
public:
    static std::vector<IMonoSingleton*>& monoSingletons();
    static void DestroyAll();
};

// A scene component reached through `Singleton`: the first one found in the loaded scenes (inactive objects
// included), else a new one on an object of its own that survives scene loads. A destroyed instance reads as
// empty, and the next access searches again. Outside play mode each resolve is shown to the edit-mode host,
// which puts the singletons it made under its root object. Derived classes that override Awake or OnDestroy call these.
template <class T>
class MonoSingleton : public Engine::Component, public IMonoSingleton {
public:
    static T& Singleton()
    {
        if (T* instance = _singleton.Get()) {
            Detail::TryAdjustInEditMode(*instance, false);
            return *instance;
        }
        Engine::Runtime& runtime = Engine::Runtime::Current();
        auto found = runtime.Scenes().FindObjectsOfTypeIncludingDisabled<T>();
        if (found.size() > 1) {
            Logger::Create("MonoSingleton")
                .LogWarning(fmt::format("Found several {0} ({1}), the first will be used, \n type:{2}",
                                        "existingSingletons", found.size(), SimpleTypeName<T>()));
        }
        T* instance = found.empty() ? nullptr : found.front();
        const bool isNew = instance == nullptr;
        if (isNew) {
            SingletonRestartWatch::NoteCreated(SimpleTypeName<T>());
            Engine::GameObject* holder = Engine::GameObject::Create(SimpleTypeName<T>());
            instance = holder->AddComponent<T>();
            if (!instance)
                throw InvalidOperationException("MonoSingleton: " + SimpleTypeName<T>() + " destroyed itself at once");
            if (runtime.IsPlaying()) Engine::Object::DontDestroyOnLoad(holder);
        }
        _singleton = Engine::Ref<T>(instance);
        Detail::TryAdjustInEditMode(*instance, isNew);
        return *instance;
    }

    static bool HasSingleton() { return static_cast<bool>(_singleton); }

    void Destroy() override
    {
        Unregister();
        Engine::Object::Destroy(&GetGameObject());
    }

    // "name (Type)", the component's text form in logs and errors.
    std::string ToString() const { return std::string(Name()) + " (" + SimpleTypeName<T>() + ")"; }

protected:
    void Awake() override { MonoSingletonsContainer::monoSingletons().push_back(this); }
    void OnDestroy() override
    {
        Unregister();
        if (_singleton.Get() == this) _singleton.Reset();
    }

private:
    void Unregister() { std::erase(MonoSingletonsContainer::monoSingletons(), static_cast<IMonoSingleton*>(this)); }

    static inline Engine::Ref<T> _singleton;
};

template <class TComponent>
class IComponentMonoSingletonItem {
public:
    virtual ~IComponentMonoSingletonItem() = default;
    virtual void Init(TComponent& component) = 0;
    virtual bool IsAddComponentSupported() const = 0;
};

// A scene singleton that hands out one further component of its own scene object. Holders of services made on
// demand may add the component; the others must find it on their object.
template <class TSingleton, class TComponent>
class ComponentMonoSingleton : public MonoSingleton<TSingleton>, public IComponentMonoSingletonItem<TComponent> {
public:
    // Fails with InvalidOperationException when the component destroys itself while it is set up (its Awake
    // or OnEnable runs as the holder's object becomes active again).
    static TComponent& Component()
    {
        if (TComponent* component = _component.Get()) return *component;
        TryInitComponent();
        if (TComponent* component = _component.Get()) return *component;
        throw InvalidOperationException(fmt::format("The component ({0}) of singleton {1} destroyed itself while it "
                                                    "was set up",
                                                    TypeName<TComponent>(), SimpleTypeName<TSingleton>()));
    }

    static bool HasComponent() { return static_cast<bool>(_component); }

    void Init(TComponent& component) override { initializedComponent = Engine::Ref<TComponent>(&component); }

protected:
    void OnDestroy() override
    {
        if (_component == initializedComponent) _component.Reset();
        MonoSingleton<TSingleton>::OnDestroy();
    }

private:
    static void TryInitComponent()
    {
        TSingleton& holder = MonoSingleton<TSingleton>::Singleton();
        Engine::GameObject& object = holder.GetGameObject();
        // Inactive while the component is looked up or added: an added one starts up only once it has been
        // stored and handed to Init.
        const bool wasActive = object.ActiveSelf();
        object.SetActive(false);
        TComponent* component = object.template GetComponent<TComponent>();
        // The one failure that leaves the holder inactive: there is nothing it could hand out.
        if (!component && !holder.IsAddComponentSupported()) {
            throw KeyNotFoundException(fmt::format("Not found Component ({0}) on singleton:{1}, {2}:{3}",
                                                   TypeName<TComponent>(), holder.ToString(), "IsAddComponentSupported",
                                                   "False"));
        }
        // Any other failure (of AddComponent or Init) gives the holder its state back and stores nothing, so
        // the next access tries again.
        try {
            if (!component) component = object.template AddComponent<TComponent>();
            if (component) {
                _component = Engine::Ref<TComponent>(component);
                holder.Init(*component);
            }
        } catch (...) {
            _component.Reset();
            object.SetActive(wasActive);
            throw;
        }
        object.SetActive(wasActive);
    }

    Engine::Ref<TComponent> initializedComponent;
    static inline Engine::Ref<TComponent> _component;
};

} // namespace Game
