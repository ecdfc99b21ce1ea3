#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Game/Subsystems/Pools/ObjectPool.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/TypeName.h"

namespace Game::Subsystems::Pools {

// A pool of instances of one object template from the resources, whose root carries a T. New items are made
// under the free-items container and carry exactly the template's name; a handed-out item is activated
// (and stays where it is until the caller moves it); a returned one is deactivated and put back under the
// container, keeping its local pose. Only `Clear` destroys items. The template goes with the pool.
template <class T>
class ComponentInternalPool {
public:
    // `name` is the template's resource path; an empty or unknown one fails with ArgumentException.
    ComponentInternalPool(std::string_view name, Engine::Transform* freeItemsContainer)
        : freeItemsContainer(freeItemsContainer), loadedPrefab(Load(name)),
          pool([this] { return CreateItem(); },
               [](const Engine::Ref<T>& item) { item->GetGameObject().SetActive(true); },
               [this](const Engine::Ref<T>& item) {
                   item->GetGameObject().SetActive(false);
                   item->GetTransform().SetParent(this->freeItemsContainer.Get(), false);
               },
               1)
    {
    }
    ComponentInternalPool(const ComponentInternalPool&) = delete;
    ComponentInternalPool& operator=(const ComponentInternalPool&) = delete;

    Engine::Ref<T> Get() { return pool.Get(); }
    // An empty or destroyed item is only reported.
    void Release(const Engine::Ref<T>& item)
    {
        if (!item) {
            Engine::Debug::LogError("null arg obj");
            return;
        }
        pool.Release(item);
    }
    void ReleaseAll() { pool.ReleaseAll(); }
    // Empties the pool and destroys every item, free and in use.
    void Clear()
    {
        std::vector<Engine::Ref<T>> items = pool.Free().ToVector();
        for (const auto& item : pool.InUse()) items.push_back(item);
        pool.Clear();
        for (const auto& item : items)
            if (T* alive = item.Get()) Engine::Object::Destroy(&alive->GetGameObject());
    }

    int FreeCount() { return pool.FreeCount(); }
    int InUseCount() { return pool.InUseCount(); }
    int TotalCount() { return pool.TotalCount(); }
    const std::string& LoadedPrefabName() const { return loadedPrefab->Name(); }

private:
    static std::shared_ptr<const Engine::ObjectTemplate> Load(std::string_view name)
    {
        if (name.empty()) throw ArgumentException("Value cannot be null or empty. (Parameter 'name')");
        auto loaded = Engine::ObjectTemplate::Load(name);
        if (!loaded) throw ArgumentException(fmt::format("No object template at '{0}' (Parameter 'name')", name));
        return loaded;
    }

    Engine::Ref<T> CreateItem()
    {
        Engine::GameObject& made = loadedPrefab->Instantiate(freeItemsContainer.Get());
        made.SetName(loadedPrefab->Name());
        T* item = made.GetComponent<T>();
        if (!item) {
            Engine::Object::DestroyImmediate(&made);
            throw InvalidOperationException(
                fmt::format("The template '{0}' has no {1} on its root", loadedPrefab->Path(), TypeName<T>()));
        }
        return Engine::Ref<T>(item);
    }

    Engine::Ref<Engine::Transform> freeItemsContainer;
    std::shared_ptr<const Engine::ObjectTemplate> loadedPrefab;
    ObjectPool<Engine::Ref<T>> pool;
};

} // namespace Game::Subsystems::Pools
