/*
 * Builds a marks panel by hand under the given owner. The panel object carries both the pool and
 * the panel component, and its one child, the inactive icon, is what the pool is initialized with.
 * The icon is wired before the pool gets it, and the pool before the panel refers to it, so the
 * caller receives a panel with every link set.
 */
#pragma once

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Presentation/Status/CharacterStateIconsPanel.h"

namespace TestSupport {

// A marks panel made in code under `owner`, for a status or boss panel built without its template: its pool's
// one icon stacks three images.
inline Engine::Ref<Game::Presentation::CharacterStateIconsPanel> MakeStateIconsPanel(Engine::Transform& owner)
{
    using namespace Game::Presentation;
    Engine::GameObject* panelObject = Engine::GameObject::Create("StateIcons", owner);
    panelObject->AddComponent<Engine::RectTransform>();
    Engine::GameObject* iconObject = Engine::GameObject::Create("Icon", panelObject->GetTransform());
    // Switched off before its components are added and never switched on here, so the icon itself
    // stays hidden.
    iconObject->SetActive(false);
    iconObject->AddComponent<Engine::RectTransform>();
    auto* icon = iconObject->AddComponent<CharacterStateIcon>();
    icon->mainContainer = Engine::Ref<Engine::VerticalLayout>(iconObject->AddComponent<Engine::VerticalLayout>());
    Engine::GameObject* images = Engine::GameObject::Create("Images", iconObject->GetTransform());
    images->AddComponent<Engine::RectTransform>();
    // The three images hang under this child, not directly under the icon, so the container holds
    // nothing but images.
    icon->iconsContainer = Engine::Ref<Engine::Transform>(&images->GetTransform());
    for (int i = 1; i <= 3; ++i) {
        Engine::GameObject* image = Engine::GameObject::Create("Image" + std::to_string(i), images->GetTransform());
        image->AddComponent<Engine::RectTransform>();
        image->AddComponent<Engine::Image>();
        // Each image starts hidden; whoever fills the icon has to switch on the ones it uses.
        image->SetActive(false);
    }
    auto* pool = panelObject->AddComponent<CharacterStateIconPool>();
    pool->Initialize(Engine::Ref<CharacterStateIcon>(icon),
                     Engine::Ref<Engine::Transform>(&panelObject->GetTransform()));
    auto* panel = panelObject->AddComponent<CharacterStateIconsPanel>();
    panel->pool = Engine::Ref<CharacterStateIconPool>(pool);
    return Engine::Ref<CharacterStateIconsPanel>(panel);
}

} // namespace TestSupport
