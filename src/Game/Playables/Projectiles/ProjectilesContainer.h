#pragma once

#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Game::Playables {

// The parent of every live projectile, so they can be hidden or cleared together.
class ProjectilesContainer final : public MonoSingleton<ProjectilesContainer> {
public:
    // Every projectile below the container, inactive ones too: its scale at creation (show) or none (hide).
    void SetVisibilityForChilds(bool show);
    // Destroys every projectile below the container, inactive ones too: none of them calls back any more.
    void StopAll();

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Playables
