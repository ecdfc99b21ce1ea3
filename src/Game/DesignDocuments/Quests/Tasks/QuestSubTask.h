#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/DesignDocuments/Quests/QuestGiver.h"
#include "Game/DesignDocuments/Quests/SubTaskBattleInfo.h"
#include "game_proto.quests.pb.h"

// The sub-task kinds of a quest task. The definitions carry what the messages need; the progress of a quest
// lives in the player's quest record, so the in-memory counters read from a file (CurrentCount, IsTalk, ...)
// are kept as read and go nowhere.
namespace Game::Quests::Tasks {

// The kind a file names. Four names differ from their classes: EnterInRoom (EnterToRoomSubTask), CleanRooms
// (CleanRoomSubTask), ChangeBark (ChangeBarkForQuestGiverSubTask), FakeCompleteQuest (CompleteQuestFakeSubTask).
enum class TypeSubTask : std::int32_t {
    KillEnemy = 0,
    GetItem = 1,
    TalkWithCharacter = 2,
    EnterInRoom = 3,
    CleanRooms = 4,
    GetQuest = 5,
    GetLevel = 6,
    EnterToDungeon = 7,
    WinDungeon = 8,
    ShowConversation = 9,
    PlayCutscene = 10,
    PlayTutorial = 11,
    ChangeBark = 12,
    ChangeQuestGiver = 13,
    FakeCompleteQuest = 14,
};
inline constexpr std::int32_t TypeSubTaskCount = 15;
// The kind's name as files write it.
const char* TypeSubTaskName(TypeSubTask type);

// Room kind to a flag, in the order the rooms were given.
using RoomFlags = std::vector<std::pair<std::string, bool>>;

class QuestSubTask {
public:
    virtual ~QuestSubTask() = default;

    Tasks::TypeSubTask TypeSubTask() const { return typeSubTask; }
    // The rooms the sub-task is tied to; none: any room.
    const std::vector<std::string>& RoomKinds() const { return roomKinds; }
    // The location of the sub-task; "": the one in force before it. Missing (JSON null) fails the conversion.
    const std::optional<std::string>& Location() const { return location; }
    void SetLocation(std::optional<std::string> value) { location = std::move(value); }
    bool ExistRoom(const std::string& roomKind) const;

    virtual std::string ToString() const = 0;
    virtual std::unique_ptr<QuestSubTask> Clone() const = 0;

protected:
    QuestSubTask(Tasks::TypeSubTask type, std::vector<std::string> roomKinds, std::optional<std::string> location)
        : roomKinds(std::move(roomKinds)), typeSubTask(type), location(std::move(location))
    {
    }
    QuestSubTask(const QuestSubTask&) = default;
    QuestSubTask& operator=(const QuestSubTask&) = default;

    // "a; b"
    std::string RoomsText() const;

private:
    std::vector<std::string> roomKinds;
    Tasks::TypeSubTask typeSubTask;
    std::optional<std::string> location;
};

// The base of every concrete kind: the battles fought in the sub-task's rooms.
class SubTaskWithBattleInfo : public QuestSubTask {
public:
    std::vector<SubTaskBattleInfo> BattleInfo;

protected:
    SubTaskWithBattleInfo(Tasks::TypeSubTask type, std::vector<SubTaskBattleInfo> battleInfo,
                          std::vector<std::string> roomKinds, std::optional<std::string> location)
        : QuestSubTask(type, std::move(roomKinds), std::move(location)), BattleInfo(std::move(battleInfo))
    {
    }
};

// The parts every kind's constructor takes.
struct SubTaskCommon {
    std::vector<SubTaskBattleInfo> battleInfo;
    std::vector<std::string> roomKinds;
    std::optional<std::string> location;
};

template <class Derived, TypeSubTask Kind>
class SubTaskOf : public SubTaskWithBattleInfo {
public:
    std::unique_ptr<QuestSubTask> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    explicit SubTaskOf(SubTaskCommon common)
        : SubTaskWithBattleInfo(Kind, std::move(common.battleInfo), std::move(common.roomKinds),
                                std::move(common.location))
    {
    }
};

class KillEnemySubTask final : public SubTaskOf<KillEnemySubTask, TypeSubTask::KillEnemy> {
public:
    KillEnemySubTask(std::optional<std::string> enemyKind, std::int32_t needCount, std::int32_t currentCount,
                     SubTaskCommon common)
        : SubTaskOf(std::move(common)), EnemyKind(std::move(enemyKind)), NeedCount(needCount),
          CurrentCount(currentCount)
    {
    }
    std::string ToString() const override;

    // "": any enemy.
    std::optional<std::string> EnemyKind;
    std::int32_t NeedCount;
    std::int32_t CurrentCount;
};

class GetItemSubTask final : public SubTaskOf<GetItemSubTask, TypeSubTask::GetItem> {
public:
    GetItemSubTask(std::optional<std::string> itemKind, std::int32_t needCount,
                   std::optional<std::string> fromEnemyKind, std::int32_t currentCount, float probabilityGet,
                   SubTaskCommon common)
        : SubTaskOf(std::move(common)), ItemKind(std::move(itemKind)), NeedCount(needCount),
          FromEnemyKind(std::move(fromEnemyKind)), CurrentCount(currentCount), ProbabilityGet(probabilityGet)
    {
    }
    std::string ToString() const override;

    std::optional<std::string> ItemKind;
    std::int32_t NeedCount;
    std::optional<std::string> FromEnemyKind;
    std::int32_t CurrentCount;
    float ProbabilityGet;
};

class TalkWithCharacterSubTask final : public SubTaskOf<TalkWithCharacterSubTask, TypeSubTask::TalkWithCharacter> {
public:
    TalkWithCharacterSubTask(std::optional<std::string> characterKind, bool isTalk, SubTaskCommon common)
        : SubTaskOf(std::move(common)), CharacterKind(std::move(characterKind)), IsTalk(isTalk)
    {
    }
    std::string ToString() const override;

    std::optional<std::string> CharacterKind;
    bool IsTalk;
};

// Rooms to enter. Without flags (or with none) every room of RoomKinds starts false; given flags are used as
// they are, even when they leave rooms out.
class EnterToRoomSubTask final : public SubTaskOf<EnterToRoomSubTask, TypeSubTask::EnterInRoom> {
public:
    // A room given twice, with the flags built from the rooms, is an ArgumentException.
    EnterToRoomSubTask(RoomFlags isEnter, SubTaskCommon common);
    std::string ToString() const override;
    std::int32_t CountEnter() const;

    RoomFlags IsEnter;
};

class CleanRoomSubTask final : public SubTaskOf<CleanRoomSubTask, TypeSubTask::CleanRooms> {
public:
    CleanRoomSubTask(RoomFlags isClean, SubTaskCommon common);
    std::string ToString() const override;
    std::int32_t CountClean() const;

    RoomFlags IsClean;
};

class GetQuestSubTask final : public SubTaskOf<GetQuestSubTask, TypeSubTask::GetQuest> {
public:
    GetQuestSubTask(std::optional<std::string> questName, std::optional<std::string> questGiver, bool isGetQuest,
                    SubTaskCommon common)
        : SubTaskOf(std::move(common)), QuestName(std::move(questName)), QuestGiver(std::move(questGiver)),
          IsGetQuest(isGetQuest)
    {
    }
    std::string ToString() const override;

    std::optional<std::string> QuestName;
    std::optional<std::string> QuestGiver;
    bool IsGetQuest;
};

class GetLevelSubTask final : public SubTaskOf<GetLevelSubTask, TypeSubTask::GetLevel> {
public:
    GetLevelSubTask(std::int32_t level, SubTaskCommon common) : SubTaskOf(std::move(common)), Level(level) {}
    std::string ToString() const override;

    std::int32_t Level;
};

class EnterToDungeonSubTask final : public SubTaskOf<EnterToDungeonSubTask, TypeSubTask::EnterToDungeon> {
public:
    EnterToDungeonSubTask(std::optional<std::string> dungeonKind, std::int32_t count, std::int32_t currentCount,
                          SubTaskCommon common)
        : SubTaskOf(std::move(common)), DungeonKind(std::move(dungeonKind)), Count(count), CurrentCount(currentCount)
    {
    }
    std::string ToString() const override;

    // "": any dungeon.
    std::optional<std::string> DungeonKind;
    std::int32_t Count;
    std::int32_t CurrentCount;
};

class WinDungeonSubTask final : public SubTaskOf<WinDungeonSubTask, TypeSubTask::WinDungeon> {
public:
    WinDungeonSubTask(std::optional<std::string> dungeonKind, std::int32_t count,
                      std::optional<std::string> dungeonPrize, bool autoExit, std::int32_t currentCount,
                      SubTaskCommon common)
        : SubTaskOf(std::move(common)), DungeonKind(std::move(dungeonKind)), Count(count),
          DungeonPrize(std::move(dungeonPrize)), AutoExit(autoExit), CurrentCount(currentCount)
    {
    }
    std::string ToString() const override;

    std::optional<std::string> DungeonKind;
    std::int32_t Count;
    std::optional<std::string> DungeonPrize;
    bool AutoExit;
    std::int32_t CurrentCount;
};

class ShowConversationSubTask final : public SubTaskOf<ShowConversationSubTask, TypeSubTask::ShowConversation> {
public:
    ShowConversationSubTask(std::optional<std::string> conversationFile, std::optional<std::string> conversationName,
                            SubTaskCommon common)
        : SubTaskOf(std::move(common)), ConversationFile(std::move(conversationFile)),
          ConversationName(std::move(conversationName))
    {
    }
    std::string ToString() const override;

    // A dialogue file and an entry of it: data here, loaded by the conversations later.
    std::optional<std::string> ConversationFile;
    std::optional<std::string> ConversationName;
};

class PlayCutsceneSubTask final : public SubTaskOf<PlayCutsceneSubTask, TypeSubTask::PlayCutscene> {
public:
    PlayCutsceneSubTask(std::optional<std::string> cutsceneName, SubTaskCommon common)
        : SubTaskOf(std::move(common)), CutsceneName(std::move(cutsceneName))
    {
    }
    std::string ToString() const override;

    std::optional<std::string> CutsceneName;
};

class PlayTutorialSubTask final : public SubTaskOf<PlayTutorialSubTask, TypeSubTask::PlayTutorial> {
public:
    PlayTutorialSubTask(::PTutorialKind tutorialKind, SubTaskCommon common)
        : SubTaskOf(std::move(common)), TutorialKind(tutorialKind)
    {
    }
    std::string ToString() const override;

    ::PTutorialKind TutorialKind;
};

class ChangeBarkForQuestGiverSubTask final : public SubTaskOf<ChangeBarkForQuestGiverSubTask, TypeSubTask::ChangeBark> {
public:
    ChangeBarkForQuestGiverSubTask(std::optional<std::string> questGiver, std::vector<std::string> barks,
                                   SubTaskCommon common)
        : SubTaskOf(std::move(common)), QuestGiver(std::move(questGiver)), Barks(std::move(barks))
    {
    }
    std::string ToString() const override;

    std::optional<std::string> QuestGiver;
    std::vector<std::string> Barks;
};

class ChangeQuestGiverSubTask final : public SubTaskOf<ChangeQuestGiverSubTask, TypeSubTask::ChangeQuestGiver> {
public:
    // A giver given as JSON null stays missing and fails the conversion.
    ChangeQuestGiverSubTask(std::optional<Quests::QuestGiver> questGiver, SubTaskCommon common)
        : SubTaskOf(std::move(common)), QuestGiver(std::move(questGiver))
    {
    }
    std::string ToString() const override;

    std::optional<Quests::QuestGiver> QuestGiver;
};

// A marker kind with nothing to do; the protocol has no case for it, so its quest does not convert.
class CompleteQuestFakeSubTask final : public SubTaskOf<CompleteQuestFakeSubTask, TypeSubTask::FakeCompleteQuest> {
public:
    CompleteQuestFakeSubTask() : SubTaskOf(SubTaskCommon{{}, {}, std::string()}) {}
    std::string ToString() const override;
};

} // namespace Game::Quests::Tasks
