#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game_proto.pb.h"

namespace Game::Quests {

class QuestTables;

// Sprite names of the quest marks and icons: sprite, atlas and bundle joined with dots.
struct QuestIconConst {
    // Marks over quest givers in rooms.
    static constexpr std::string_view IconTalkQuest = "can_finish_quest_icon.quests.ui";
    static constexpr std::string_view IconWaitStartQuest = "wait_start_quest_icon.quests.ui";
    static constexpr std::string_view IconCanQuestStart = "can_start_quest_icon.quests.ui";
    static constexpr std::string_view IconQuestProcess = "wait_finish_quest_icon.quests.ui";
    static constexpr std::string_view IconQuestFinish = "can_finish_quest_icon.quests.ui";
    // Icons by sub-task kind.
    static constexpr std::string_view CleanRoomIcon = "IconBiohazard.global_map.ui";
    static constexpr std::string_view EnterToDungeonIcon = "IconBiohazard.global_map.ui";
    static constexpr std::string_view EnterToRoomIcon = "IconBottle.global_map.ui";
    static constexpr std::string_view GetItemIcon = "IconChest.global_map.ui";
    static constexpr std::string_view GetLevelIcon = "IconCollect.global_map.ui";
    static constexpr std::string_view KillEnemyIcon = "IconBoss.global_map.ui";
    static constexpr std::string_view DefaultQuestIcon = "IconBoss.global_map.ui";
    static constexpr std::string_view TalkWithCharacterIcon = "IconBoss.global_map.ui";
    static constexpr std::string_view WinDungeonIcon = "IconBiohazard.global_map.ui";
    static constexpr std::string_view MainQuestIcon = "IconMain.global_map.ui";
    // Global-map points.
    static constexpr std::string_view _FIGHT_ICON = "IconFight.global_map.ui";
    static constexpr std::string_view _VISITED_ICON = "IconVisited.global_map.ui";
    static constexpr std::string_view _COLLECT_ICON = "IconCollect.global_map.ui";
    static constexpr std::string_view _BOSS_ICON = "IconBoss.global_map.ui";
    static constexpr std::string_view _BLACK_MARKET_ICON = "sh_crystals_3.shop.ui";
    static constexpr std::string_view _ARENA_ICON = "sh_crystals_2.shop.ui";
};

// Turns quest data into the texts and sprite names the HUD, the map and the quests dialog show. Holds no
// state: it reads the tables and the translator on each call.
class QuestTexts {
public:
    explicit QuestTexts(QuestTables& tables) : tables(tables) {}

    std::string GetTextForSubTask(const PQuestSubTask& subTask, const PQuestSubTaskProgess& progress,
                                  const PQuestInfo& questInfo, bool withProgress);
    // A record without definition gets the default icon.
    std::string SmallIconForQuest(const PQuest& quest);
    // The first two underscore-separated parts of the kind; a kind without underscore is taken whole.
    static std::string IconForQuestItems(const std::string& itemKind);
    // The collected items of every get-item sub-task of the active quests, finished tasks included, unmerged.
    std::vector<std::pair<std::string, int>> GetQuestItems();
    // The percentage of closed main quests of the chapter, truncated; 100 for a chapter without any.
    int GetChapterProgress(int chapter);
    // The definitions that become startable at the player's level once `kind` is done, in dictionary order.
    std::vector<PQuestInfo> NextQuest(const std::string& kind, int userLevel);

private:
    QuestTables& tables;
};

} // namespace Game::Quests
