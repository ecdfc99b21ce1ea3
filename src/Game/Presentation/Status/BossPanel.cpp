/*
 * Switches the boss panel between shown with a model and hidden without one, emptying the state
 * marks on both changes so that one boss's marks do not pass to the next.
 */
#include "Game/Presentation/Status/BossPanel.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Debug/Debug.h"

namespace Game::Presentation {

void BossPanel::InitAndDisplay(Model newModel)
{
    ClearStateIcons();
    model = std::move(newModel);
    GetGameObject().SetActive(true);
}

void BossPanel::ClearAndHide()
{
    GetGameObject().SetActive(false);
    ClearStateIcons();
    model.reset();
}

void BossPanel::TryClearAndHideIfVisibleAndEmpty()
{
    if (!GetGameObject().ActiveSelf() || HasModel()) return;
    Engine::Debug::Log("hide BossPanel, because now it is visible and empty");
    ClearAndHide();
}

Engine::Component* BossPanel::CopyTo(Engine::GameObject& target) const
{
    // The copy starts without a model or marks.
    return target.AddComponent<BossPanel>();
}

} // namespace Game::Presentation
