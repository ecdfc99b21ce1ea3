#pragma once

#include <memory>
#include <string>

#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Game/Camera/Pools/CharacterPrefabsAsyncPool.h"
#include "Game/Playables/Characters/ObjectAnimations.h"

namespace Game::Presentation::Preview {

// Where the preview takes its characters from and gives them back.
class IPreviewCharacters {
public:
    using Model = Engine::Ref<Playables::ObjectAnimations>;
    virtual ~IPreviewCharacters() = default;
    // A model of the kind when the kind has one; an empty reference otherwise.
    virtual Engine::Task<Model> TryGet(const std::string& kind) = 0;
    virtual Engine::Task<Model> Get(const std::string& kind) = 0;
    virtual void Release(const Model& model) = 0;
};

// The character models by kind ("Characters/<kind>"), pooled; free ones wait under `container`.
class PooledPreviewCharacters final : public IPreviewCharacters {
public:
    explicit PooledPreviewCharacters(Engine::Transform& container) : pool(container) {}
    Engine::Task<Model> TryGet(const std::string& kind) override { return pool.TryGet(kind); }
    Engine::Task<Model> Get(const std::string& kind) override { return pool.Get(kind); }
    void Release(const Model& model) override { pool.Release(model); }

private:
    CharacterPrefabsAsyncPoolOf<Playables::ObjectAnimations> pool;
};

} // namespace Game::Presentation::Preview
