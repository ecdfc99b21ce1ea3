#pragma once

#include <memory>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/Presentation/Status/WorldCanvasCharacterStatus.h"
#include "Game/Subsystems/Pools/ComponentInternalPool.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Game::Presentation {

// The scene's status panels over characters, from the "UI/Status/WorldCanvasCharacterStatus" template, on a
// world-space canvas of the pool's own object; a panel in use is the taker's until it gives it back.
class WorldCanvasCharacterStatusPool final : public Engine::Component {
public:
    static constexpr const char* PrefabName = "UI/Status/WorldCanvasCharacterStatus";

    Engine::Ref<WorldCanvasCharacterStatus> Get();
    void Release(const Engine::Ref<WorldCanvasCharacterStatus>& status);
    void SetEnabledForContainerCanvas(bool enabled);
    int InUseCount() { return Pool().InUseCount(); }
    int FreeCount() { return Pool().FreeCount(); }

protected:
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Subsystems::Pools::ComponentInternalPool<WorldCanvasCharacterStatus>& Pool();

    std::unique_ptr<Subsystems::Pools::ComponentInternalPool<WorldCanvasCharacterStatus>> pool;
};

class WorldCanvasCharacterStatusPoolSingleton final
    : public ComponentMonoSingleton<WorldCanvasCharacterStatusPoolSingleton, WorldCanvasCharacterStatusPool> {
public:
    bool IsAddComponentSupported() const override { return true; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<WorldCanvasCharacterStatusPoolSingleton>();
    }
};

} // namespace Game::Presentation
