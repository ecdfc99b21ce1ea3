/*
 * Keeps the state of one map point and turns taps into events. SelectCurrentPoint changes the
 * selection, raises the map event through SelectLevel when there is a single map to enter, and
 * then reports the tap. ActiveMaps and GetIcons store nothing: they work out their answer from the
 * active quests on each call, so the label has to ask again when the quests change.
 */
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

bool Holds(const std::vector<std::string>& maps, const std::string& map)
{
    return std::ranges::count(maps, map) > 0;
}

// The giver's avatar when the giver stands at one of the maps.
std::string GiverIcon(IQuestsController& quests, const std::string& giverKind, const std::vector<std::string>& maps)
{
    const std::optional<PQuestGiver> giver = quests.GetGiver(giverKind);
    // An unknown giver, or one standing elsewhere, gives the empty string, which GetIcons drops.
    return giver && Holds(maps, giver->location()) ? giver->kind() + ".avatars.ui" : std::string{};
}

std::string SubTaskIcon(IQuestsController& quests, const PQuestSubTask& subTask, const std::vector<std::string>& maps)
{
    const PTypeQuestSubTask& type = subTask.typesubtask();
    switch (type.Data_case()) {
    case PTypeQuestSubTask::kCleanRoomSubTask:
    case PTypeQuestSubTask::kEnterToRoomSubTask:
    case PTypeQuestSubTask::kEnterToDungeonSubTask:
    case PTypeQuestSubTask::kWinDungeonSubTask:
        return "IconVisited.global_map.ui";
    case PTypeQuestSubTask::kGetItemSubTask:
        return "IconCollect.global_map.ui";
    case PTypeQuestSubTask::kKillEnemySubTask:
        return "IconFight.global_map.ui";
    case PTypeQuestSubTask::kGetQuestSubTask:
        return GiverIcon(quests, type.getquestsubtask().questgiver(), maps);
    case PTypeQuestSubTask::kTalkWithCharacterSubTask:
        return GiverIcon(quests, type.talkwithcharactersubtask().characterkind(), maps);
    default:
        // Sub-task types without an icon of their own show nothing.
        return {};
    }
}

} // namespace

// The location is built from the member because the parameter has been moved from. This relies on
// settings being declared before location in the class.
MapItem::MapItem(MapItemJson settings) : settings(std::move(settings)), location(ToQuestPoint(this->settings)) {}

bool MapItem::IsEnabled() const
{
    const User* user = UserHolder::User();
    // Without a player the point is disabled, so a tap can select it but not enter a map.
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
            // A sub-task without a place takes the quest's. For the maps a and b, sub-tasks at b,
            // at b again and without a place in a quest at a give b, a: no repeats, in the order
            // of the quests.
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
        // The map event goes out before the point event below, and the point stays selected. With
        // several maps the selection is released instead, and the listener learns of it from the
        // point event.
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

std::vector<std::string> MapItem::GetIcons() const
{
    // These two types have a fixed icon and return before the quests controller is needed.
    if (settings.TypeItem == TypeItem::Arena) return {"sh_crystals_2.shop.ui"};
    if (settings.TypeItem == TypeItem::BlackMarker) return {"sh_crystals_3.shop.ui"};
    IQuestsController& quests = GameControllers::Quests();
    const std::vector<std::string>& maps = settings.MapKinds;
    std::vector<std::string> icons;
    const auto add = [&icons](std::string icon) {
        if (!icon.empty() && !Holds(icons, icon)) icons.push_back(std::move(icon));
    };
    for (const PQuest& quest : quests.ActiveQuests()) {
        const PQuestInfo* info = quests.GetQuestInfo(quest.kind());
        if (!info) continue;
        // A quest ready for return shows just its finisher; its sub-tasks no longer matter.
        if (quest.state() == PQuestState_ReturnToQuestGiver) {
            add(GiverIcon(quests, info->questfinisher(), maps));
            continue;
        }
        const bool here = Holds(maps, info->location());
        // A quest set at another place is skipped. One without a place goes on, but only with
        // sub-tasks about a character, since GiverIcon checks where that character stands.
        if (!here && !info->location().empty()) continue;
        for (const PQuestSubTask& subTask : quests.GetCurrentSubTasks(quest)) {
            const auto kind = subTask.typesubtask().Data_case();
            if (here || kind == PTypeQuestSubTask::kGetQuestSubTask ||
                kind == PTypeQuestSubTask::kTalkWithCharacterSubTask)
                add(SubTaskIcon(quests, subTask, maps));
        }
    }
    return icons;
}

std::string MapItem::CounterText(int current, int max)
{
    // The colour tag wraps the slash and the maximum only: 2 and 5 give
    // "2<color=#6EFFFFFF>/5</color>".
    return fmt::format("{0}<color=#6EFFFFFF>/{1}</color>", current, max);
}

} // namespace Game::Map
