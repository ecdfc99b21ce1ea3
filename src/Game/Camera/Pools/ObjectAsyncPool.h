#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Addressables/Addressables.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Camera/Assets/AddressablesLoader.h"
#include "Game/Subsystems/Pools/ObjectPool.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/TypeName.h"

namespace Game::Subsystems::Pools {

// Instances of an object template loaded by address on the first request, each handed out as its component T.
// Requests that come while the template loads share that one load and are served in call order, each with its
// own instance; once it is there, requests are answered inside the call. Free instances are inactive children
// of the container. The load goes through the retrying loader with the blocker up, so a network failure only
// delays the requests; a template that cannot serve them (it lacks T, its check fails) fails every waiting request
// naming the address and the component, and is given back, so the next request loads it again.
template <class T>
class ObjectAsyncPool {
public:
    using Item = Engine::Ref<T>;
    using CheckAction = std::function<void(T&)>;

    ObjectAsyncPool(std::string address, Engine::Transform& freeItemsContainer, CheckAction checkLoadedPrefab = {})
        : core(std::make_shared<Core>(std::move(address), freeItemsContainer, std::move(checkLoadedPrefab)))
    {
    }
    ObjectAsyncPool(const ObjectAsyncPool&) = delete;
    ObjectAsyncPool& operator=(const ObjectAsyncPool&) = delete;
    // A load still under way gives its template back when it lands; its requests are cancelled.
    ~ObjectAsyncPool() { core->CancelWaiters(); }

    const std::string& Address() const { return core->address; }
    bool IsLoaded() const { return core->pool != nullptr; }
    bool IsLoading() const { return core->loadCompletionSources.has_value(); }

    Engine::Task<Item> Get()
    {
        if (core->pool) return Engine::Task<Item>::FromResult(core->pool->Get());
        if (!core->loadCompletionSources) core->loadCompletionSources.emplace();
        Engine::TaskCompletionSource<Item> source;
        Engine::Task<Item> task = source.GetTask();
        TryStartLoad(core, std::move(source)).Forget();
        return task;
    }

    void Release(const Item& item)
    {
        if (!core->pool) {
            Logger::LogErrorStatic("Pool error " + core->address + ", release");
            return;
        }
        if (!item) {
            Logger::LogErrorStatic("Pool error " + core->address + ", null arg obj");
            return;
        }
        core->pool->Release(item);
    }
    void ReleaseAll()
    {
        if (!core->pool) {
            Logger::LogErrorStatic("Pool error " + core->address + ", release");
            return;
        }
        core->pool->ReleaseAll();
    }
    // Destroys every instance, free or in use, and gives the template back; a load under way is abandoned (its
    // template given back as it lands, its requests cancelled).
    void Clear()
    {
        core->CancelWaiters();
        if (!core->pool) return;
        core->DropPool();
    }

    std::vector<Item> InUse() const
    {
        std::vector<Item> items;
        if (core->pool)
            for (const Item& item : core->pool->InUse()) items.push_back(item);
        return items;
    }
    int FreeCount() const { return core->pool ? core->pool->FreeCount() : 0; }
    int InUseCount() const { return core->pool ? core->pool->InUseCount() : 0; }
    int TotalCount() const { return core->pool ? core->pool->TotalCount() : 0; }

private:
    using Handle = Engine::AsyncOperationHandle<std::shared_ptr<const Engine::ObjectTemplate>>;

    struct Core {
        Core(std::string address, Engine::Transform& container, CheckAction check)
            : address(std::move(address)), freeItemsContainer(&container), checkLoadedPrefab(std::move(check))
        {
        }

        Item Create()
        {
            Engine::GameObject& made = loadedPrefab->Instantiate(freeItemsContainer.Get());
            made.SetName(loadedPrefab->Name());
            T* component = made.GetComponent<T>();
            if (!component) {
                Engine::Object::Destroy(&made);
                throw InvalidOperationException("The template at [" + address + "] has no component " +
                                                SimpleTypeName<T>());
            }
            return Item(component);
        }
        void DropPool()
        {
            std::vector<Item> all;
            for (const Item& item : pool->Free()) all.push_back(item);
            for (const Item& item : pool->InUse()) all.push_back(item);
            pool->Clear();
            for (const Item& item : all)
                if (item) Engine::Object::Destroy(&item->GetGameObject());
            pool.reset();
            loadedPrefab.reset();
            GiveBack(handle);
        }
        void CancelWaiters()
        {
            ++generation;
            if (!loadCompletionSources) return;
            auto waiting = std::exchange(loadCompletionSources, std::nullopt);
            for (auto& source : *waiting) source.TrySetCanceled();
        }
        static void GiveBack(Handle& held)
        {
            if (held.IsValid() && Engine::Runtime::TryCurrent()) Engine::Addressables::Release(held);
            held = {};
        }

        std::string address;
        Engine::Ref<Engine::Transform> freeItemsContainer;
        CheckAction checkLoadedPrefab;
        std::shared_ptr<const Engine::ObjectTemplate> loadedPrefab;
        Handle handle;
        std::unique_ptr<ObjectPool<Item>> pool;
        std::optional<std::vector<Engine::TaskCompletionSource<Item>>> loadCompletionSources;
        // Moves on with every cancellation, so a load that lands after one serves nobody.
        std::uint64_t generation = 0;
    };

    static Engine::Task<> TryStartLoad(std::shared_ptr<Core> strong, Engine::TaskCompletionSource<Item> source)
    {
        strong->loadCompletionSources->push_back(std::move(source));
        if (strong->loadCompletionSources->size() > 1) co_return;
        const std::uint64_t generation = strong->generation;
        const std::string address = strong->address;
        std::weak_ptr<Core> weak = strong;
        strong.reset();

        Handle handle;
        std::exception_ptr failure;
        try {
            handle = co_await AddressablesLoader::LoadAssetHandleAsync<Engine::ObjectTemplate>(address, true);
        } catch (...) {
            failure = std::current_exception();
        }
        auto core = weak.lock();
        if (!core || core->generation != generation) {
            Core::GiveBack(handle);
            co_return;
        }
        if (!failure) failure = Serve(*core, handle);
        if (!failure) co_return;
        Logger::LogExceptionStatic(failure);
        auto waiting = std::exchange(core->loadCompletionSources, std::nullopt);
        for (auto& waiter : *waiting) waiter.TrySetException(failure);
    }

    // Builds the inner pool over the template and hands each waiting request its instance; what went wrong, if
    // anything, with the template given back.
    static std::exception_ptr Serve(Core& core, Handle handle)
    {
        core.handle = std::move(handle);
        core.loadedPrefab = core.handle.Result();
        std::vector<Item> made;
        try {
            if (!core.loadedPrefab) throw InvalidOperationException("No template at [" + core.address + "]");
            // The first instance shows whether the template can serve at all, before anyone is handed one.
            Item first = core.Create();
            made.push_back(first);
            if (core.checkLoadedPrefab) core.checkLoadedPrefab(*first);
        } catch (...) {
            for (const Item& item : made)
                if (item) Engine::Object::Destroy(&item->GetGameObject());
            core.loadedPrefab.reset();
            Core::GiveBack(core.handle);
            return std::current_exception();
        }
        Core* at = &core;
        core.pool = std::make_unique<ObjectPool<Item>>(
            [at] { return at->Create(); }, [](const Item& item) { item->GetGameObject().SetActive(true); },
            [at](const Item& item) {
                item->GetGameObject().SetActive(false);
                item->GetGameObject().GetTransform().SetParent(at->freeItemsContainer.Get(), true);
            },
            1, std::vector<Item>{}, std::vector<Item>{made.front()});
        made.front()->GetGameObject().SetActive(false);
        auto waiting = std::exchange(core.loadCompletionSources, std::nullopt);
        for (auto& waiter : *waiting)
            if (!waiter.IsCompleted()) waiter.TrySetResult(core.pool->Get());
        return nullptr;
    }

    std::shared_ptr<Core> core;
};

} // namespace Game::Subsystems::Pools
