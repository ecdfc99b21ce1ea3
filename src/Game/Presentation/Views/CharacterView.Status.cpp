#include "Game/Presentation/Status/BossPanel.h"
#include "Game/Presentation/Status/ICharacterStatus.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation::Views {

void CharacterView::SetBossPanel(BossPanel* panel)
{
    bossPanel = Engine::Ref<BossPanel>(panel);
}

bool CharacterView::IsUseBossPanel() const
{
    return bossPanel && bossPanel->HasModel();
}

void CharacterView::FollowNewObject() {}

bool CharacterView::InFightMode() const
{
    return false;
}

ICharacterStatus* CharacterView::Status() const
{
    return nullptr;
}

void CharacterView::AddStateIcon(CharacterStateIconTypes::State state)
{
    if (IsUseBossPanel()) {
        bossPanel->AddStateIcon(std::move(state));
    } else if (ICharacterStatus* status = Status()) {
        status->AddStateIcon(std::move(state));
    } else {
        Logger::Create("CharacterView")
            .LogWarning("No status for the state " + state.ToString() + ", kind='" + kind + "'");
    }
}

void CharacterView::RemoveStateIcon(const CharacterStateIconTypes::StateBaseInfo& stateInfo)
{
    if (IsUseBossPanel()) {
        bossPanel->RemoveStateIcon(stateInfo);
    } else if (ICharacterStatus* status = Status()) {
        status->RemoveStateIcon(stateInfo);
    }
}

} // namespace Game::Presentation::Views
