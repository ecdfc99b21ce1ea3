#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Game/Subsystems/Pools/ComponentInternalPool.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

// The synchronous twin of the asynchronous character pool: character models by kind from the application's own
// resources ("Characters/<kind>"), each kind's template loaded when its pool is made. Free models wait inactive
// under the container; a model is handed out reset for reuse (`OnGetFromPool`, when the model type has one). The
// model type is a parameter for the same reason as in the asynchronous pool.
template <class TModel>
class CharacterPrefabsPoolOf {
public:
    using Model = Engine::Ref<TModel>;
    using Pool = Subsystems::Pools::ComponentInternalPool<TModel>;

    explicit CharacterPrefabsPoolOf(Engine::Transform& container) : freeItemsContainer(&container) {}
    CharacterPrefabsPoolOf(const CharacterPrefabsPoolOf&) = delete;
    CharacterPrefabsPoolOf& operator=(const CharacterPrefabsPoolOf&) = delete;

    Engine::Transform* FreeItemsContainer() const { return freeItemsContainer.Get(); }

    Model Get(const std::string& kind)
    {
        Model model = GetOrCreatePool(kind).Get();
        if constexpr (requires(TModel & m) { m.OnGetFromPool(); }) model->OnGetFromPool();
        return model;
    }
    void Release(const Model& model)
    {
        if (!model) throw ArgumentNullException("obj");
        GetOrCreatePool(std::string(model->GetGameObject().Name())).Release(model);
    }
    void ReleaseAll()
    {
        for (auto& [kind, pool] : pools) pool->ReleaseAll();
    }
    void Clear()
    {
        for (auto& [kind, pool] : pools) pool->Clear();
        pools.clear();
    }

    int PoolsCount() const { return static_cast<int>(pools.size()); }
    int FreeCount() const { return Sum(&Pool::FreeCount); }
    int InUseCount() const { return Sum(&Pool::InUseCount); }
    int TotalCount() const { return Sum(&Pool::TotalCount); }

    Pool& GetOrCreatePool(const std::string& kind)
    {
        if (kind.empty()) throw ArgumentException("kind");
        auto& slot = pools[kind];
        if (!slot) {
            try {
                slot = std::make_unique<Pool>("Characters/" + kind, freeItemsContainer.Get());
            } catch (...) {
                // A kind without a template leaves no empty slot behind.
                pools.erase(kind);
                throw;
            }
        }
        return *slot;
    }

private:
    int Sum(int (Pool::*count)()) const
    {
        int total = 0;
        for (const auto& [kind, pool] : pools) total += (pool.get()->*count)();
        return total;
    }

    Engine::Ref<Engine::Transform> freeItemsContainer;
    std::map<std::string, std::unique_ptr<Pool>> pools;
};

} // namespace Game
