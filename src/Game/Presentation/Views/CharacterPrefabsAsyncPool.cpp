/*
 * Builds the store of character models on first use, handing it this component's transform, and
 * clears it when the component is destroyed; a copied component starts without one.
 */
#include "Game/Presentation/Views/CharacterPrefabsAsyncPool.h"

#include "Engine/Objects/GameObject.h"

namespace Game::Presentation::Views {

CharacterPrefabsAsyncPool::Models& CharacterPrefabsAsyncPool::Pool()
{
    if (!models) models = std::make_unique<Models>(GetTransform());
    return *models;
}

void CharacterPrefabsAsyncPool::OnDestroy()
{
    if (models) models->Clear();
    models.reset();
}

Engine::Component* CharacterPrefabsAsyncPool::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<CharacterPrefabsAsyncPool>();
}

} // namespace Game::Presentation::Views
