#pragma once

#include <memory>

#include "Engine/Objects/Component.h"
#include "Game/Camera/Pools/CharacterPrefabsAsyncPool.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Game::Presentation::Views {

// The scene's character models by kind: free models wait inactive under this component's object, and each is
// reset for reuse when it is handed out.
class CharacterPrefabsAsyncPool final : public Engine::Component {
public:
    using Models = CharacterPrefabsAsyncPoolOf<Playables::ObjectAnimations>;

    Models& Pool();

protected:
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    std::unique_ptr<Models> models;
};

class CharacterPrefabsAsyncPoolSingleton final
    : public ComponentMonoSingleton<CharacterPrefabsAsyncPoolSingleton, CharacterPrefabsAsyncPool> {
public:
    bool IsAddComponentSupported() const override { return true; }
    static CharacterPrefabsAsyncPool::Models& Pool() { return Component().Pool(); }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<CharacterPrefabsAsyncPoolSingleton>();
    }
};

} // namespace Game::Presentation::Views
