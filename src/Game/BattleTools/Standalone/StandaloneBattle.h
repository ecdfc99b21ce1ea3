#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/BattleLogic/BattleResult.h"
#include "Game/Global/GameMode.h"
#include "Game/Global/RandomCharacterKinds.h"

namespace Engine {
class Transform;
}

namespace Game::BattleLogic {
class Battle;
class IFighterData;
} // namespace Game::BattleLogic

namespace Game::BattleCommon {
class DebugFunctions;
}

namespace Game::Camera {
class HexGrid;
}

namespace Game::Presentation {
class BattlePerformer;
}

namespace Game::Presentation::Views {
class CharacterViewsContainer;
}

namespace Game::BattleTools {

class BattleDebugPanel;
class BattleDebugPerformer;
class DebugTeamsSelectionDialog;
struct DebugTeamsSelectionModel;

// The standalone battle: battles outside the game, by the build configuration's game mode: the teams composed
// in the team composer, or those of its file at once when the configuration asks for the previous teams
// (`StandaloneBattle`), the replay of a dump (`StandaloneBattleDump`), random teams
// one battle after another (`EndlessRandomBattle`); and a series of 100 headless battles of the composed teams.
// Every battle on screen runs on the presentation performer under the debug performer, with the debug panel.
class StandaloneBattle final : public Engine::Component {
public:
    static constexpr int TeamCapacity = 5;
    static constexpr int SeriesBattles = 100;
    static std::span<const std::string_view> RandomCharacterKinds() { return Game::RandomCharacterKinds; }

    using PerformerFactory = std::function<std::unique_ptr<BattleDebugPerformer>(Presentation::BattlePerformer&)>;

    StandaloneBattle();
    ~StandaloneBattle() override;
    StandaloneBattle(const StandaloneBattle&) = delete;
    StandaloneBattle& operator=(const StandaloneBattle&) = delete;

    Engine::Ref<BattleDebugPanel> battleDebugPanel;
    // None: the composed-battle mode starts the composer file's teams, as with the previous teams asked for.
    Engine::Ref<DebugTeamsSelectionDialog> debugTeamsSelectionDialog;
    Engine::Ref<Engine::Transform> fightersContainer;
    Engine::Ref<Camera::HexGrid> hexGrid;
    // Set before the start (tests): the mode to run instead of the configuration's, the data folder, the dump
    // storage.
    std::optional<GameMode> modeOverride;
    std::filesystem::path dataFolder;
    std::shared_ptr<BattleCommon::DebugFunctions> debugFunctions;

    // The random kinds the design data has, each named once in a warning when it lacks some; fewer than a
    // team's worth is an error and none is given.
    std::vector<std::string> AvailableRandomKinds();
    // Five distinct kinds of the available ones (two teams may share kinds).
    std::vector<std::shared_ptr<BattleLogic::IFighterData>> GenerateRandomTeam(const std::vector<std::string>& kinds);
    int GenerateRandomLevel();
    // The composed teams on their start hexes; a kind of no known prefix: "Unexpected kind:" + kind.
    static std::pair<BattleLogic::BattleConfig::Team, BattleLogic::BattleConfig::Team>
    GetTeams(const DebugTeamsSelectionModel& model);

    void RunStandaloneBattle();
    void StartNextBattle();
    void ClearBattle();
    void SaveDump();
    // The series of the composed teams: "Wins: <w>, Looses: <l>, Draws: <d>" once it ends.
    Engine::Task<> SimulateCallback(DebugTeamsSelectionModel model);

    BattleLogic::Battle* CurrentBattle() const { return currentBattle.get(); }
    BattleDebugPerformer* CurrentPerformer() const { return debugPerformer.get(); }
    int BattlesStarted() const { return battlesStarted; }
    const std::string& LastSeriesResult() const { return lastSeriesResult; }

protected:
    void Start() override;
    void OnDestroy() override;
    // The battle ends while the scene is whole: at the teardown its views may go first.
    void OnApplicationQuit() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    GameMode Mode() const;
    std::filesystem::path Folder() const;
    BattleCommon::DebugFunctions& Dumps();
    Engine::Task<> Run(Engine::CancellationToken token);
    Engine::Task<bool> StartRandomBattle(std::vector<std::string> kinds);
    enum class ComposedAction { Start, LoadDump, Simulate };
    // What the composer hands over; a failure is logged and the next button brings the composer back.
    Engine::Task<> RunComposed(ComposedAction action, DebugTeamsSelectionModel model);
    void ShowComposer();
    Engine::Task<> StartBattleCallback(DebugTeamsSelectionModel model);
    Engine::Task<> LoadDumpCallback(DebugTeamsSelectionModel model);
    Engine::Task<> StartBattleFromDump(std::string dumpID, bool startPaused, bool validate, bool manualTicks);
    // Shows and runs one battle; a start that fails before the battle runs clears what it made and shows the
    // next button. None when it did not run.
    Engine::Task<std::optional<BattleLogic::BattleResult>>
    StartBattleAsync(std::shared_ptr<BattleLogic::BattleConfig> config, bool stopped, PerformerFactory factory);
    void ShowNextButton();

    std::unique_ptr<Presentation::Views::CharacterViewsContainer> viewsDataContainer;
    std::unique_ptr<Presentation::BattlePerformer> presentation;
    std::unique_ptr<BattleDebugPerformer> debugPerformer;
    std::unique_ptr<BattleLogic::Battle> currentBattle;
    std::mt19937 random;
    std::optional<Engine::Task<>> routine;
    std::unique_ptr<Engine::CancellationTokenSource> stop;
    int battlesStarted = 0;
    bool clearing = false;
    std::string lastSeriesResult;
    std::optional<std::vector<std::string>> availableKinds;
};

} // namespace Game::BattleTools
