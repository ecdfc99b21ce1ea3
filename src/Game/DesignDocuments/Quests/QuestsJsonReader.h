#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Game/DesignDocuments/DocumentReading.h"
#include "Game/DesignDocuments/Quests/QuestsJson.h"

namespace Game::Quests {

// Reads one quest file. Quest, task, giver, position, battle-info, wave and enemy objects find their members
// by name in any letter case (an exact match preferred); sub-task and action objects by the exact name.
// Members the reader does not know are ignored.
//
// A text that holds nothing or only the JSON null gives nothing (the file is skipped). Any other failure is an
// ArgumentException that names the object and the member.
std::optional<QuestsJson> ReadQuestsJson(std::string_view text);

// The reader of one sub-task object, chosen by its "TypeSubTask".
class QuestSubTaskConverter {
public:
    static std::unique_ptr<Tasks::QuestSubTask> ReadJson(const Documents::JsonObject& jo);
    static bool ExistsKey(const Documents::JsonObject& jo, std::string_view key) { return jo.Has(key); }
};

// The reader of one action object, chosen by its "TypeAction".
class QuestActionConverter {
public:
    static std::unique_ptr<Actions::BaseAction> ReadJson(const Documents::JsonObject& jo);
};

// A quest giver object (also the giver of a ChangeQuestGiver sub-task).
QuestGiver ReadQuestGiver(const Documents::JsonObject& object);
// A battle-info object, with its waves settled.
SubTaskBattleInfo ReadSubTaskBattleInfo(const Documents::JsonObject& object);

} // namespace Game::Quests
