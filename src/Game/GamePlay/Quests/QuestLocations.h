#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game_proto.pb.h"

namespace Game {

struct QuestPointForLocation;

namespace Quests {

class QuestTables;

// Where the quests are played: which locations of the global map are permanent or open now, which active
// quest a location shows, the rooms visited for a quest's current task and where the game opens. The map
// points are the player model's (`User::QuestLocations`); a location's point is the first that lists it.
class QuestLocations {
public:
    explicit QuestLocations(QuestTables& tables) : tables(tables) {}

    bool IsVisibleLocationForQuest(const std::string& locationKind);
    bool IsAwailableLocation(const std::string& locationKind);
    // None for an empty kind.
    std::optional<PQuest> GetQuestByLocation(const std::string& locationKind);
    // The distinct locations in force along the task's sub-tasks (a sub-task without one keeps the one before,
    // starting from the quest's own). A kind without definition or an index outside its tasks is an error.
    std::vector<std::string> QuestTaskLocations(const std::string& questKind, int index);
    bool IsVisitedRoom(const std::string& locationKind, const std::string& roomKind);
    // Written into the player's records of the active quests whose current task uses the location.
    void SetVisitedRoom(const std::string& locationKind, const std::string& roomKind);
    // The location and room of the first current cutscene sub-task, or two empty texts.
    std::pair<std::string, std::string> GetLocationForPlayQuests();

private:
    const QuestPointForLocation* PointOf(const std::string& locationKind);
    // The active records with their definitions and current task index.
    struct Current {
        const PQuest* quest;
        const PQuestInfo* info;
        int task;
    };
    std::vector<Current> ActiveQuests();
    bool OpensPoint(const Current& current, const QuestPointForLocation& point);

    QuestTables& tables;
};

} // namespace Quests
} // namespace Game
