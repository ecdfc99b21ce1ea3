/*
 * Shows a door's needed level while the player's level is below it and hides the whole object
 * otherwise; both labels go off first, so that only the level label can come on again.
 */
#include "Game/Rooms/Views/CloseDoorView.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Text.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"

namespace Game::Rooms::Views {

void CloseDoorView::SetData(std::int32_t needLevel, const std::string& needKey)
{
    (void)needKey;
    HideAllWarnings();
    const User* user = UserHolder::User();
    // Without a user the level counts as 0, so a door needing 0 stays unmarked and one needing 1
    // is marked.
    const int level = user ? user->Level() : 0;
    // An equal level is enough: for a door of 5, level 5 hides the marker and level 4 shows it.
    if (level >= needLevel) {
        SetActive(false);
        return;
    }
    if (labelNeedLevel) {
        labelNeedLevel->GetGameObject().SetActive(true);
        labelNeedLevel->SetText(NeedLevelPrefix + std::to_string(needLevel));
    }
    SetActive(true);
}

void CloseDoorView::SetActive(bool isActive)
{
    GetGameObject().SetActive(isActive);
}

void CloseDoorView::HideAllWarnings()
{
    for (Engine::Ref<Engine::Text>* label : {&labelNeedLevel, &labelNeedItem})
        if (*label) (*label)->GetGameObject().SetActive(false);
}

Engine::Component* CloseDoorView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CloseDoorView>();
    copy->labelNeedLevel = labelNeedLevel;
    copy->labelNeedItem = labelNeedItem;
    return copy;
}

void CloseDoorView::RemapReferences(const Engine::CloneMap& map)
{
    labelNeedLevel = map.Remap(labelNeedLevel);
    labelNeedItem = map.Remap(labelNeedItem);
}

} // namespace Game::Rooms::Views
