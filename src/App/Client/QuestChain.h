#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "game_proto.pb.h"

namespace Client {

// The player's first open quest played to its end through the requests the game itself sends: a talk with its
// giver when it waits for one, the rooms it asks to enter entered, each wave of the battles its kills ask for won
// in the room the quest names, then a talk with its finisher when it names one. Each
// step goes to `print` as a plain line, with the quest's state and count after the step. Local mode only: the
// rooms' battles are reported as the room map reports them, without a battle being played.
class QuestChain {
public:
    using Printer = std::function<void(const std::string&)>;

    explicit QuestChain(Printer print) : print(std::move(print)) {}

    // False when a request fails or a step leaves the quest short of what it must reach (the line says which). A
    // player with no open quest, a closing that opens no quest, or a quest left under way on a sub-task the chain
    // does not play (a level to reach, a lesson) is no failure: a line says so.
    Engine::Task<bool> Run();

    // The quest's line: "<kind>: <state>, <count>/<needed>" (or ", waits for <giver>" before the talk); a closed
    // quest reads "<kind>: closed".
    static std::string QuestLine(const std::string& questKind);
    // The records the player holds, each "<kind> <state>", and the closed kinds.
    static std::string RecordsLine(const google::protobuf::RepeatedPtrField<PQuest>& quests,
                                   const google::protobuf::RepeatedPtrField<std::string>& closed);

    // The kind of the quest the chain plays; empty before `Run` found it.
    const std::string& QuestKind() const { return questKind; }

private:
    Engine::Task<bool> Talk(const std::string& character);
    Engine::Task<bool> Enter(const std::string& map, const std::string& room);
    Engine::Task<bool> WinWave(const PSubTaskBattleInfo& battle, int wave);
    bool Expect(PQuestState state);

    Printer print;
    std::string questKind;
};

} // namespace Client
