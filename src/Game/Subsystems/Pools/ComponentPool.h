#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Subsystems/Pools/ObjectPool.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/TypeName.h"

namespace Game::Subsystems::Pools {

// A scene component that pools the T components under its items container. At its first use it takes in
// every T already under the container (inactive ones included, in hierarchy order): the active ones are in
// use, the inactive ones free. New items are clones of the prototype under the container. A handed-out item
// is placed by `SetSibling` (last among its siblings unless overridden) and activated; a returned one is
// deactivated and stays where it is.
template <class T>
class ComponentPool : public Engine::Component, public IPool<Engine::Ref<T>>, public IComponentPool<T> {
public:
    // Set in the scene or by `Initialize`.
    Engine::Ref<T> prototype;
    Engine::Ref<Engine::Transform> itemsContainer;

    T* Prototype() const override { return prototype.Get(); }
    Engine::Transform* ItemsContainer() const override { return itemsContainer.Get(); }
    bool IsInitialized() const override { return internalPool != nullptr; }

    // Once the pool has been used, only an error: the pool goes on as it was.
    void Initialize(const Engine::Ref<T>& newPrototype, const Engine::Ref<Engine::Transform>& newContainer) override
    {
        if (internalPool) {
            Engine::Debug::LogError(fmt::format("ComponentPool already initialized, stop, \n this:{0}", ToString()));
            return;
        }
        prototype = newPrototype;
        itemsContainer = newContainer;
    }

    Engine::Ref<T> Get() override { return InternalPool().Get(); }
    void Release(const Engine::Ref<T>& item) override { InternalPool().Release(item); }
    void ReleaseAll() override { InternalPool().ReleaseAll(); }
    void Clear() override { InternalPool().Clear(); }
    PoolItems<Engine::Ref<T>> Free() override { return InternalPool().Free(); }
    PoolItems<Engine::Ref<T>> InUse() override { return InternalPool().InUse(); }
    int FreeCount() override { return InternalPool().FreeCount(); }
    int InUseCount() override { return InternalPool().InUseCount(); }
    int TotalCount() override { return InternalPool().TotalCount(); }
    std::any GetObject() override { return InternalPool().GetObject(); }
    void ReleaseObject(const std::any& item) override { InternalPool().ReleaseObject(item); }
    std::vector<std::any> FreeObjects() override { return InternalPool().FreeObjects(); }
    std::vector<std::any> InUseObjects() override { return InternalPool().InUseObjects(); }

    std::string ToString() const { return fmt::format("{0} (ComponentPool<{1}>)", Name(), TypeName<T>()); }

protected:
    // Where a handed-out item goes among its siblings: last, so it shows after the others.
    virtual void SetSibling(T& item) { item.GetTransform().SetAsLastSibling(); }

private:
    ObjectPool<Engine::Ref<T>>& InternalPool()
    {
        if (!internalPool) Build();
        return *internalPool;
    }

    void Build()
    {
        Engine::Transform* container = itemsContainer.Get();
        if (!container) throw InvalidOperationException("ComponentPool has no items container, \n this:" + ToString());
        std::vector<Engine::Ref<T>> inUse;
        std::vector<Engine::Ref<T>> free;
        for (T* item : container->GetGameObject().template GetComponentsInChildren<T>(true))
            (item->GetGameObject().ActiveSelf() ? inUse : free).emplace_back(item);
        internalPool = std::make_unique<ObjectPool<Engine::Ref<T>>>(
            [this] { return CreateItem(); },
            [this](const Engine::Ref<T>& item) {
                SetSibling(*item);
                item->GetGameObject().SetActive(true);
            },
            [](const Engine::Ref<T>& item) { item->GetGameObject().SetActive(false); }, 10, std::move(inUse),
            std::move(free));
    }

    Engine::Ref<T> CreateItem()
    {
        T* source = prototype.Get();
        if (!source) throw InvalidOperationException("ComponentPool has no prototype, \n this:" + ToString());
        Engine::Transform* container = itemsContainer.Get();
        if (!container) throw InvalidOperationException("ComponentPool has no items container, \n this:" + ToString());
        return Engine::Ref<T>(&Engine::ObjectCloner::Clone(*source, container));
    }

    std::unique_ptr<ObjectPool<Engine::Ref<T>>> internalPool;
};

} // namespace Game::Subsystems::Pools
