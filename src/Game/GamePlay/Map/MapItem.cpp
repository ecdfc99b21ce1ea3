#include "Game/GamePlay/Map/MapItem.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/IQuestsController.h"
#include "Game/Utils/Logger.h"

namespace Game::Map {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("MapItem");
    return instance;
}

} // namespace

MapItem::MapItem(MapItemJson settings) : settings(std::move(settings)), location(ToQuestPoint(this->settings)) {}

bool MapItem::IsEnabled() const
{
    const User* user = UserHolder::User();
    return user && user->Level() >= settings.NeedLevelToVisit;
}

std::vector<std::string> MapItem::ActiveMaps() const
{
    if (!settings.VisibleOnlyForActiveQuests) return settings.MapKinds;
    IQuestsController& quests = GameControllers::Quests();
    std::vector<std::string> maps;
    for (const PQuest& quest : quests.ActiveQuests()) {
        const PQuestInfo* info = quests.GetQuestInfo(quest.kind());
        for (const PQuestSubTask& subTask : quests.GetCurrentSubTasks(quest)) {
            const std::string& map = subTask.location().empty() && info ? info->location() : subTask.location();
            if (std::ranges::count(settings.MapKinds, map) > 0 && std::ranges::count(maps, map) == 0)
                maps.push_back(map);
        }
    }
    return maps;
}

void MapItem::SelectCurrentPoint(bool withAnim)
{
    if (IsEnabled() && selected == TypeSelected::Selected) {
        if (settings.MapKinds.size() == 1)
            SelectLevel(settings.MapKinds.front());
        else if (settings.MapKinds.size() >= 2)
            selected = TypeSelected::None;
        else
            logger().LogWarning("The point '" + settings.PointKind + "' has no map to enter");
    } else {
        selected = TypeSelected::Selected;
    }
    selectPoint.OnNext({settings.PointKind, settings.TypeItem, selected, withAnim});
}

void MapItem::SelectLevel(const std::string& mapKind)
{
    selectMap.OnNext({mapKind, settings.TypeItem});
}

std::string MapItem::CounterText(int current, int max)
{
    return fmt::format("{0}<color=#6EFFFFFF>/{1}</color>", current, max);
}

} // namespace Game::Map
