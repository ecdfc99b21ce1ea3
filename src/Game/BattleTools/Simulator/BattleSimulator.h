#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/BattleSimulator/BalanceModel.h"
#include "Game/BattleSimulator/SimulationLogic.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Game::BattleSimulator {

class UIFightersStat;
class UISimulationSettings;

// The balance simulator's scene component: the settings and the kind selection kept in "battleSimulator.json",
// the series built for the selection, run with one button (Simulate, Cancel, Reset) and polled every frame, the
// table refreshed every half second, the results saved as a CSV table under "SimulatorResults".
class BattleSimulator final : public Engine::Component {
public:
    static constexpr float UPDATE_STAT_INTERVAL = 0.5f;
    static constexpr std::string_view ResultsFolder = "SimulatorResults";

    // What a series fights with: the timing data, positions and lookups of the kinds; the design data's by
    // default. May throw (a kind without timing data): the scene then shows the error and builds nothing.
    using EnvironmentFactory = std::function<SimulationEnvironment(const std::vector<std::string>& kinds)>;
    // Whether the content can fight the kind; the design data's pets by default.
    using KindCheck = std::function<bool(const std::string& kind)>;

    Engine::Ref<Engine::Button> startButton;
    Engine::Ref<Engine::Text> statusText;
    Engine::Ref<UIFightersStat> uiFightersStat;
    Engine::Ref<UISimulationSettings> simulationSettings;
    Engine::Ref<Engine::Button> importCSVSButton;
    Engine::Ref<Engine::Button> saveResultsButton;

    // Set before the component starts (tests, other content); empty: the design data's.
    EnvironmentFactory environmentFactory;
    KindCheck kindAvailable;
    // Where the settings file and the results folder are; empty: the application's data folder.
    std::filesystem::path dataFolder;

    // The design data, the positions and the timing data, unless held already.
    static void InitRuntime();

    const BalanceModel& Model() const { return model; }
    SimulationLogic* Simulator() const { return simulator.get(); }
    std::string StartLabel() const;
    // The file the last save wrote; empty before.
    const std::filesystem::path& LastResultsFile() const { return lastResultsFile; }

    void StartButton_Clicked();
    void SaveResults_Clicked();
    // kept-empty: ImportCSVs_Clicked the import has no behaviour yet; its button is only switched off during runs.
    void ImportCSVs_Clicked() {}

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::filesystem::path Folder() const;
    std::filesystem::path SettingsFile() const;
    void LeaveOutMissingKinds();
    void CreateSimulator();
    void KindSelectionChanged(const std::string& kind, bool selected);
    void TeamSizeChanged(int teamSize);
    void RepeatCountChanged(int repeatCount);
    void UpdateStats();
    void SetStatus(const std::string& text);
    void SetStartLabel(const std::string& text);
    void ForwardSelections();
    void StopForwardingSelections();
    void EnableAvailableSelections();
    void Run();
    void Reset();

    std::unique_ptr<SimulationLogic> simulator;
    BalanceModel model;
    std::vector<std::string> missingKinds;
    float updateStatTime = 0.0f;
    std::int64_t lastSimulatedBattles = 0;
    std::int64_t battlePerSecond = 0;
    std::filesystem::path lastResultsFile;
    Engine::Subscription kindSelection;
    Engine::CompositeDisposable subscriptions;
};

} // namespace Game::BattleSimulator
