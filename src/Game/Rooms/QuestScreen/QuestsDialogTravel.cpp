/*
 * Sets one `QuestsDialogTravel` as the quests dialog's world; the object keeps no state itself,
 * since the location and quest names it is given go straight into the `GlobalParams` singleton.
 */
#include "Game/Rooms/QuestScreen/QuestsDialogTravel.h"

#include <memory>

#include "Game/Rooms/Input/GlobalParams.h"

namespace Game::Quests {

void QuestsDialogTravel::Install()
{
    QuestViews::QuestsDialogWorld::Set(std::make_shared<QuestsDialogTravel>());
}

void QuestsDialogTravel::SetReturnTarget(const std::string& locationName, const std::string& questName)
{
    Rooms::GlobalParams& params = Rooms::GlobalParams::Singleton();
    params.SetLocationName(locationName);
    params.SetQuestName(questName);
}

} // namespace Game::Quests
