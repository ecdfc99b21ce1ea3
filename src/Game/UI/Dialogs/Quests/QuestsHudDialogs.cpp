/*
 * Puts an opener of its own over the HUD's current one and opens the quests dialog itself.
 */
#include "Game/UI/Dialogs/Quests/QuestsHudDialogs.h"

#include "Game/UI/Dialogs/Quests/QuestsDialog.h"

namespace Game::QuestViews {

void QuestsHudDialogs::Install()
{
    // The swap returns the old opener and leaves the slot empty until refilled below.
    std::shared_ptr<HUD::IHudDialogs> current = HUD::HudServices::SetDialogs(nullptr);
    if (std::dynamic_pointer_cast<QuestsHudDialogs>(current)) {
        HUD::HudServices::SetDialogs(std::move(current));
        return;
    }
    HUD::HudServices::SetDialogs(std::make_shared<QuestsHudDialogs>(std::move(current)));
}

void QuestsHudDialogs::DisplayQuests()
{
    QuestsDialogSingleton::Component().Display();
}

} // namespace Game::QuestViews
