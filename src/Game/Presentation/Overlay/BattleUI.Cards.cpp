/*
 * Guards each use of the skill card panel against a missing one, and shows the battle screen's
 * discharged text when the panel reports that all its cards are discharged.
 */
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Engine/Objects/Transform.h"
#include "Engine/UI/Text.h"
#include "Game/Presentation/Overlay/SkillCardsPanel.h"

namespace Game::Presentation {

Presentation::SkillCardsPanel* BattleUI::SkillCardsPanel() const
{
    return skillCardsPanel.Get();
}

bool BattleUI::IsRowEmpty() const
{
    // A missing panel, a panel without a model and a model without cards all count as an empty
    // row.
    const Presentation::SkillCardsPanel* panel = skillCardsPanel.Get();
    return !panel || !panel->CurModel() || panel->CurModel()->Cards.empty();
}

void BattleUI::ResetCardsScroll()
{
    if (Presentation::SkillCardsPanel* panel = skillCardsPanel.Get()) panel->ResetScrollTo0();
}

void BattleUI::CloseAndHideCards()
{
    if (Presentation::SkillCardsPanel* panel = skillCardsPanel.Get()) panel->CloseAndHide();
}

void BattleUI::SubscribeCardsDischarged()
{
    // Dropped before the panel check, so subscribing again never leaves two handlers, nor an old
    // one when the panel is gone.
    cardsDischarged.Dispose();
    Presentation::SkillCardsPanel* panel = skillCardsPanel.Get();
    if (!panel) return;
    Engine::Ref<BattleUI> self(this);
    cardsDischarged = panel->AllCardsDischarged().Subscribe([self](Presentation::SkillCardsPanel&) {
        if (BattleUI* alive = self.Get())
            RefreshDischargedSkillsElems(true, alive->battle_dischargedSkillsTextPanel.Get(),
                                         alive->battle_dischargedSkillsText.Get());
    });
}

} // namespace Game::Presentation
