#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Engine/Math/Color32.h"
#include "Engine/Math/Vector2.h"
#include "Game/Common/Hexes/BattleBoardSize.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Extensions/OtherExtension.h"
#include "Game/Common/Direction.h"

namespace Game {

// Fixed names, paths, colours, time units and board geometry that many parts of the game share.
struct GlobalConst {
    using TeamPositions = std::array<Position, 5>;

    // Scenes, loaded by name.
    static constexpr std::string_view MainScene = "Main";
    static constexpr std::string_view GlobalMapScene = "GlobalMap";
    static constexpr std::string_view EmptyForRestartAppScene = "EmptyForRestartApp";
    static constexpr std::string_view Simple3DViewScene = "Simple3DView";
    static constexpr std::string_view StandaloneBattleScene = "StandaloneBattle";

    // Names and keys.
    static constexpr std::string_view NoneValue = "None";
    static constexpr std::string_view FirstCityName = "city1";
    static constexpr std::string_view ShowPatrolSupplyTutorialKey = "user.show_supply_tutorial";
    static constexpr std::string_view ShowPatrolBossTutorialKey = "user.show_patrol_boss_tutorial";
    static constexpr std::string_view FogStateFolder = "FogStates";
    static constexpr std::string_view DirectionalLightsFolder = "Locations/DirectionalLights";
    static constexpr std::string_view MapItemsJsonName = "map_items";
    static constexpr std::string_view ConfigsInBundlesFolder = "Configs";
    // The same folder under the name the patrol code knows it by.
    static constexpr std::string_view ConfigsInAddresablesFolder = ConfigsInBundlesFolder;
    static constexpr std::string_view QuestsFolderName = "Quests";
    static constexpr std::string_view PatrolJsonFolderName = "Patrols";
    static constexpr std::string_view PatrolSettingsJson = "patrols_settings";
    static constexpr std::string_view PatrolEnemyVariantsJson = "enemy_variances";
    static constexpr std::string_view PatrolPrizesJson = "prizes";
    static constexpr std::string_view PatrolSuppliesJson = "supplies";
    static constexpr std::string_view PatrolTeamsJson = "teams";
    static constexpr std::string_view GenerateQuestsJsonFolderName = "GenerateQuests";
    static constexpr std::string_view GenerateQuestsJsonName = "google_sheets_generate";
    static constexpr std::string_view CharacterViewsConainerName = "Characters";
    static constexpr std::string_view QuestBarkPostfix = "_quest_bark";
    // Pet kinds left out where the local server draws random arena opponents.
    static constexpr std::array<std::string_view, 3> NotImplementedPets{"un_armadillo", "un_cat", "un_medic"};
    // Opened where no store page exists.
    static constexpr std::string_view VkGroupUrl = OtherExtension::communityPagePlaceholderUrl;

    // Development tools only: the shipped content's folder in the source tree, for tools that write content.
    static constexpr std::string_view GameResourcesPath = "resources";

    // Atlas suffixes: a sprite is addressed by its name, atlas and bundle joined with dots.
    static constexpr std::string_view _avatars_ui = ".avatars.ui";
    static constexpr std::string_view _battle_ui = ".battle.ui";
    static constexpr std::string_view _boosters_ui = ".boosters.ui";
    static constexpr std::string_view _common_ui = ".common.ui";
    static constexpr std::string_view _global_map_ui = ".global_map.ui";
    static constexpr std::string_view _hero_skills_ui = ".hero_skills.ui";
    static constexpr std::string_view _hud_ui = ".hud.ui";
    static constexpr std::string_view _other_ui = ".other.ui";
    static constexpr std::string_view _quests_ui = ".quests.ui";
    static constexpr std::string_view _shop_ui = ".shop.ui";
    static constexpr std::string_view _skills_ui = ".skills.ui";
    static constexpr std::string_view _states_ui = ".states.ui";
    static constexpr std::string_view _tutorial_ui = ".tutorial.ui";
    static constexpr std::string_view _location_icons_ui = ".location_icons.ui";

    // Colours.
    static constexpr Engine::Color32 DarkBlueColor{16, 53, 71, 255};
    static constexpr Engine::Color32 LightBlueColor{110, 255, 255, 255};
    static constexpr Engine::Color32 WhiteColor{255, 255, 255, 255};
    static constexpr Engine::Color32 YellowColor{255, 173, 40, 255};
    static constexpr Engine::Color32 GrayColor{136, 136, 136, 255};
    static constexpr Engine::Color32 WaitNextPatrolColor{146, 180, 204, 255};
    static constexpr Engine::Color32 InPatrolColor = YellowColor;

    // Numbers.
    static constexpr Engine::Vector2 ReferenceScreenSize{1080.0f, 1920.0f};
    static constexpr std::uint32_t DayInSeconds = 86400;
    static constexpr std::uint32_t HourInSeconds = 3600;
    static constexpr std::uint32_t MinuteInSeconds = 60;
    static constexpr float MoveSpeed = 5.0f;
    static constexpr std::pair<int, int> HexBoardSize = BattleBoardSize;
    static constexpr float RoomSizeX = 15.0f;
    static constexpr float RoomSizeY = 20.0f;

    // Team start positions by the side a team stands on, in placing order. The west and east lists use the
    // board's first and last columns as they are; whoever places teams from them decides what that means.
    static constexpr TeamPositions northPositions{{{1, 6}, {5, 6}, {2, 5}, {4, 5}, {3, 6}}};
    static constexpr TeamPositions southPositions{{{1, 1}, {5, 1}, {2, 1}, {4, 1}, {3, 1}}};
    static constexpr TeamPositions westPositions{{{0, 4}, {0, 3}, {0, 2}, {1, 4}, {1, 3}}};
    static constexpr TeamPositions eastPositions{{{6, 4}, {6, 3}, {6, 2}, {5, 4}, {5, 3}}};

    // Where the player's team and the enemy team start when the party enters from `direction`: the enemy on
    // the opposite side. A value outside the four directions puts both on the north list.
    static const TeamPositions& PlayerPositions(Direction direction);
    static const TeamPositions& EnemyPositions(Direction direction);
};

// Render layers of scene objects.
struct Layers {
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Floor = 9;
    static constexpr int TouchObject = 10;
    static constexpr int MiniMap = 11;
    static constexpr int Simple3DView = 12;
    static constexpr int CharacterRenderer = 13;
    static constexpr int GlobalMap3dLabel = 14;
    static constexpr int PreUI = 15;
};

} // namespace Game
