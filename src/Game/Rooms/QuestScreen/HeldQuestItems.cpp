/*
 * Asks the installed quests controller for the held items; the cast goes through a pointer, so a
 * controller of another type gives an empty list instead of an exception.
 */
#include "Game/Rooms/QuestScreen/HeldQuestItems.h"

#include "Game/GamePlay/Quests/QuestsController.h"
#include "Game/Net/Controllers/GameControllers.h"

namespace Game::Quests {

std::vector<std::pair<std::string, int>> HeldQuestItems()
{
    auto* quests = dynamic_cast<QuestsController*>(&GameControllers::Quests());
    return quests ? quests->GetQuestItems() : std::vector<std::pair<std::string, int>>{};
}

} // namespace Game::Quests
