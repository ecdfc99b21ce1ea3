/*
 * Decides what status is shown over a character and where its state icons go. The fight and quest
 * modes are built on first demand and kept for later calls, while the boss panel is handed in from
 * outside. Icons go to a boss panel that has a model, else to the panel Status finds.
 */
#include <fmt/format.h>

#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Presentation/Overlay/BossPanel.h"
#include "Game/Presentation/Status/ICharacterStatus.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewModes.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation::Views {

void CharacterView::SetBossPanel(BossPanel* panel)
{
    bossPanel = Engine::Ref<BossPanel>(panel);
}

BossPanel* CharacterView::BossPanelInUse() const
{
    return bossPanel.Get();
}

bool CharacterView::IsUseBossPanel() const
{
    return bossPanel && bossPanel->HasModel();
}

void CharacterView::FollowNewObject()
{
    if (fightMode) fightMode->ReplaceView(*this);
}

bool CharacterView::InFightMode() const
{
    return fightMode != nullptr;
}

ICharacterStatus* CharacterView::Status() const
{
    // A fight mode without a panel of its own does not hide the quest mode's panel.
    if (fightMode && fightMode->Status()) return fightMode->Status();
    if (questMode) return questMode->Status();
    return nullptr;
}

void CharacterView::ShowFightMode(const std::optional<FighterArgs>& fighterArgs)
{
    Logger::Assert(
        visible, fmt::format("ShowFightMode on a hidden view, id={0},kind='{1}'", id ? std::to_string(*id) : "", kind));
    if (fightMode) {
        fightMode->Display(true);
        return;
    }
    if (!fighterArgs) {
        Logger::Create("CharacterView").LogError("null fighterArgs");
        return;
    }
    // Assigned only once the constructor has finished: if it throws, fightMode stays null and a
    // later call can try again.
    fightMode = std::make_unique<Views::FightMode>(*this, fighterArgs, false);
}

void CharacterView::ShowFightMode(const BattleLogic::Fighter& fighter)
{
    // Any other kind of fighter passes no arguments: a mode already built is still shown again,
    // and without one the error is logged.
    if (const auto* battleFighter = dynamic_cast<const BattleLogic::CFighter*>(&fighter))
        ShowFightMode(FighterArgs(battleFighter->shared_from_this()));
    else
        ShowFightMode(std::optional<FighterArgs>());
}

void CharacterView::HideFightMode()
{
    // The mode is hidden but kept, so InFightMode stays true until DestroyFightMode.
    if (fightMode) fightMode->Hide(true);
}

void CharacterView::DestroyFightMode()
{
    if (fightMode) fightMode->Destroy();
    fightMode.reset();
}

void CharacterView::ActivateQuestMode()
{
    if (questMode)
        questMode->Display();
    else
        questMode = std::make_unique<Views::QuestMode>(*this);
}

void CharacterView::AddStateIcon(CharacterStateIconTypes::State state)
{
    if (IsUseBossPanel()) {
        bossPanel->AddStateIcon(std::move(state));
    } else if (ICharacterStatus* status = Status()) {
        status->AddStateIcon(std::move(state));
    } else {
        // The state can still be read here, as it is moved from only in the branches above.
        Logger::Create("CharacterView")
            .LogWarning("No status for the state " + state.ToString() + ", kind='" + kind + "'");
    }
}

void CharacterView::RemoveStateIcon(const CharacterStateIconTypes::StateBaseInfo& stateInfo)
{
    // The target is picked anew on each call, by the same test as in AddStateIcon; with neither
    // panel nothing happens and nothing is logged.
    if (IsUseBossPanel()) {
        bossPanel->RemoveStateIcon(stateInfo);
    } else if (ICharacterStatus* status = Status()) {
        status->RemoveStateIcon(stateInfo);
    }
}

} // namespace Game::Presentation::Views
