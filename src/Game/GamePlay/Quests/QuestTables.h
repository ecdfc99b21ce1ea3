#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game_proto.quests.pb.h"

namespace Game {

class GameDictionary;
class User;

namespace Quests {

// The three tables the quests controller answers from: the quest definitions of the held dictionary, the
// player's quest records that have a definition, and the quest givers. They follow their sources: a new
// dictionary or a new player builds them again, and the player's records are read from the model itself, so
// a record the model gained or lost by any path is seen at once. Nothing here changes a source.
class QuestTables {
public:
    // In dictionary order; empty without a dictionary. A kind given twice is an ArgumentException and the
    // previous table stays.
    const std::vector<const PQuestInfo*>& AllQuests();
    // None for a kind without a definition.
    const PQuestInfo* GetQuestInfo(const std::string& questKind);

    // The player's records with a definition, in the model's order (pointers into the model: copy to keep).
    std::vector<const PQuest*> UserQuests();
    // None for a kind the player does not hold or that has no definition.
    const PQuest* GetQuest(const std::string& questKind);

    // The kind is among the player's closed quests, or its record is held closed (between its progress and
    // close events).
    bool QuestIsClosed(const std::string& questKind);

    // By kind: the player's own record of a giver where there is one, else the dictionary's.
    const std::map<std::string, PQuestGiver>& AllGivers();
    // None for an empty kind (without building the table) or a kind without a giver.
    const PQuestGiver* GetGiver(const std::string& kind);
    // The next use builds the giver table again.
    void CancelAllGivers();

private:
    struct Definitions {
        std::shared_ptr<const GameDictionary> source;
        std::vector<const PQuestInfo*> order;
        std::unordered_map<std::string, const PQuestInfo*> byKind;
    };
    struct Givers {
        std::shared_ptr<const GameDictionary> dictionary;
        std::shared_ptr<const User> user;
        std::map<std::string, PQuestGiver> byKind;
    };

    const Definitions& CurrentDefinitions();

    Definitions definitions;
    std::optional<Givers> givers;
};

} // namespace Quests
} // namespace Game
