/*
 * Hides, shows or destroys the projectiles below the container by searching its children on every
 * call, so it keeps no list that could go stale.
 */
#include "Game/Playables/Projectiles/ProjectilesContainer.h"

#include "Engine/Objects/GameObject.h"
#include "Game/Playables/Projectiles/Projectile.h"

namespace Game::Playables {

void ProjectilesContainer::SetVisibilityForChilds(bool show)
{
    for (Projectile* projectile : GetGameObject().GetComponentsInChildren<Projectile>(true)) {
        if (!show) {
            // Hiding is only a zero scale; the object's active state is left alone.
            projectile->SetLocalScale(Engine::Vector3());
            continue;
        }
        // Without a recorded scale there is nothing to restore, and the current one stays.
        if (projectile->StartedLocalScale()) projectile->SetLocalScale(*projectile->StartedLocalScale());
    }
}

void ProjectilesContainer::StopAll()
{
    for (Projectile* projectile : GetGameObject().GetComponentsInChildren<Projectile>(true))
        Engine::Object::Destroy(&projectile->GetGameObject());
}

Engine::Component* ProjectilesContainer::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<ProjectilesContainer>();
}

} // namespace Game::Playables
