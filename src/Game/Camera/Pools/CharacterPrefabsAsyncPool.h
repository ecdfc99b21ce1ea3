#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Addressables/Addressables.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Tasks/Task.h"
#include "Game/Camera/Pools/CharacterResourceLocationManager.h"
#include "Game/Camera/Pools/ObjectAsyncPool.h"
#include "Game/Subsystems/AddressableLoader/ExUniTask.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

// Character models by kind, one pool per kind's address ("Characters/<kind>"), each loading its template on the
// first request; free models wait inactive under the container. A model is handed out reset for reuse (its
// `OnGetFromPool`, when the model type has one) and finds its pool again by its object name, the kind, or, when
// renamed meanwhile, by the pool that holds it.
// The model type is the characters' animation component; it is a parameter here because that component lives
// above this library, and the scene component that holds the pool for the game is made where it does.
template <class TModel>
class CharacterPrefabsAsyncPoolOf {
public:
    using Model = Engine::Ref<TModel>;
    using Pool = Subsystems::Pools::ObjectAsyncPool<TModel>;

    explicit CharacterPrefabsAsyncPoolOf(Engine::Transform& container) : freeItemsContainer(&container) {}
    CharacterPrefabsAsyncPoolOf(const CharacterPrefabsAsyncPoolOf&) = delete;
    CharacterPrefabsAsyncPoolOf& operator=(const CharacterPrefabsAsyncPoolOf&) = delete;

    Engine::Transform* FreeItemsContainer() const { return freeItemsContainer.Get(); }

    // A model of the kind; the kind's pool is made without asking whether its address exists.
    Engine::Task<Model> Get(const std::string& kind)
    {
        if (kind.empty()) return Engine::Task<Model>::FromException(std::make_exception_ptr(ArgumentException("kind")));
        return Take(GetOrCreatePool(CharacterResourceLocationManager::AddressOfKind(kind)).Get());
    }

    // A model of the kind only when the asset system knows its address; an empty reference otherwise (for
    // optional variants of a kind, with `Get` as the fall-back).
    Engine::Task<Model> TryGet(const std::string& kind)
    {
        if (kind.empty()) return Engine::Task<Model>::FromException(std::make_exception_ptr(ArgumentException("kind")));
        const std::string address = CharacterResourceLocationManager::AddressOfKind(kind);
        if (Pool* existing = Find(address)) return Take(existing->Get());
        return TryGetLooked(alive, this, address);
    }

    void Release(const Model& model)
    {
        if (!model) throw ArgumentNullException("obj");
        const std::string address =
            CharacterResourceLocationManager::AddressOfKind(std::string(model->GetGameObject().Name()));
        Pool* pool = Find(address);
        // A model renamed while it was out (the room map names its avatar) goes back to the pool that gave it,
        // not to the pool of its new name, which never held it.
        if (!Holds(pool, model))
            if (Pool* holder = HolderOf(model)) pool = holder;
        if (pool) {
            pool->Release(model);
            return;
        }
        logger().LogError("Release: failed get pool, addressOfKind='" + address + "'");
    }
    void ReleaseAll()
    {
        for (auto& [address, pool] : pools) pool->ReleaseAll();
    }
    void Clear()
    {
        for (auto& [address, pool] : pools) pool->Clear();
        pools.clear();
    }

    int PoolsCount() const { return static_cast<int>(pools.size()); }
    int FreeCount() const { return Sum(&Pool::FreeCount); }
    int InUseCount() const { return Sum(&Pool::InUseCount); }
    int TotalCount() const { return Sum(&Pool::TotalCount); }

    Pool& CreatePool(const std::string& address)
    {
        auto& slot = pools[address];
        slot = std::make_unique<Pool>(address, *freeItemsContainer);
        return *slot;
    }
    Pool& GetOrCreatePool(const std::string& address)
    {
        if (Pool* existing = Find(address)) return *existing;
        return CreatePool(address);
    }

private:
    static Logger& logger()
    {
        static Logger& log = Logger::Create("CharacterPrefabsAsyncPool");
        return log;
    }
    Pool* Find(const std::string& address) const
    {
        auto found = pools.find(address);
        return found == pools.end() ? nullptr : found->second.get();
    }
    static bool Holds(const Pool* pool, const Model& model)
    {
        if (!pool) return false;
        for (const Model& item : pool->InUse())
            if (item.Get() == model.Get()) return true;
        return false;
    }
    Pool* HolderOf(const Model& model) const
    {
        for (const auto& [address, pool] : pools)
            if (Holds(pool.get(), model)) return pool.get();
        return nullptr;
    }
    int Sum(int (Pool::*count)() const) const
    {
        int total = 0;
        for (const auto& [address, pool] : pools) total += (pool.get()->*count)();
        return total;
    }

    static Engine::Task<Model> Take(Engine::Task<Model> request)
    {
        Model model = co_await request;
        if constexpr (requires(TModel & m) { m.OnGetFromPool(); }) {
            if (model) model->OnGetFromPool();
        }
        co_return model;
    }

    // The look-up of the address's locations comes first; a pool made meanwhile (an overlapping first request for
    // the same kind) is the one used, so the table keeps one pool per address.
    static Engine::Task<Model> TryGetLooked(std::weak_ptr<bool> token, CharacterPrefabsAsyncPoolOf* self,
                                            std::string address)
    {
        auto locations =
            co_await Common::ExUniTask::Await(Engine::Addressables::System().LoadResourceLocationsAsync(address));
        if (token.expired() || locations.empty()) co_return Model{};
        co_return co_await Take(self->GetOrCreatePool(address).Get());
    }

    Engine::Ref<Engine::Transform> freeItemsContainer;
    std::map<std::string, std::unique_ptr<Pool>> pools;
    // Read by the look-ups under way: gone with the pool.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Game
