/*
 * Shows a save's name and passes clicks on its button to the registered handlers, handing each the
 * row itself so that it can tell which save was chosen. Awake connects the button to
 * RaiseButtonClicked.
 */
#include "Game/DebugPanel/UserSave.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"

namespace Game::DebugPanel {

void UserSave::Awake()
{
    AbstractView<UserSaveModel>::Awake();
    if (Engine::Button* clicked = button.Get()) click = clicked->AddListener([this] { RaiseButtonClicked(); });
}

void UserSave::RaiseButtonClicked()
{
    // A handler may clear the list while it runs.
    const std::vector<ClickHandler> current = handlers;
    for (const ClickHandler& handler : current) handler(*this, EventArgs{this});
}

void UserSave::InternalRefresh()
{
    AbstractView<UserSaveModel>::InternalRefresh();
    if (Engine::Text* text = nameText.Get()) text->SetText(CurrentModel().Name);
}

Engine::Component* UserSave::CopyTo(Engine::GameObject& target) const
{
    // Handlers are not copied, so whoever makes a copy must register its own.
    auto* copy = target.AddComponent<UserSave>();
    copy->nameText = nameText;
    copy->button = button;
    return copy;
}

void UserSave::RemapReferences(const Engine::CloneMap& map)
{
    nameText = map.Remap(nameText);
    button = map.Remap(button);
}

} // namespace Game::DebugPanel
