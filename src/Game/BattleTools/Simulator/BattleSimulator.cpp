#include "Game/BattleTools/Simulator/BattleSimulator.h"

#include <algorithm>
#include <ctime>
#include <exception>

#include <fmt/format.h>

#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/BattleSimulator/DesignContent.h"
#include "Game/BattleSimulator/SimulationStatus.h"
#include "Game/BattleTools/Simulator/UIFightersStat.h"
#include "Game/BattleTools/Simulator/UISimulationSettings.h"
#include "Game/Model/User/ModelDictionary.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleSimulator {

namespace {

Logger& logger = Logger::Create<BattleSimulator>();

Engine::Text* LabelOf(const Engine::Ref<Engine::Button>& button)
{
    return button ? button->GetGameObject().GetComponentInChildren<Engine::Text>(true) : nullptr;
}

void Show(const Engine::Ref<Engine::Button>& button, bool shown)
{
    if (button) button->GetGameObject().SetActive(shown);
}

void Switch(const Engine::Ref<Engine::Button>& button, bool on)
{
    if (button) button->SetInteractable(on);
}

} // namespace

void BattleSimulator::InitRuntime()
{
    DesignContent::InitData();
}

std::filesystem::path BattleSimulator::Folder() const
{
    return dataFolder.empty() ? Engine::Application::PersistentDataPath() : dataFolder;
}

std::filesystem::path BattleSimulator::SettingsFile() const
{
    return Folder() / BalanceModel::FileName;
}

void BattleSimulator::Start()
{
    InitRuntime();
    if (!kindAvailable) {
        kindAvailable = [](const std::string& kind) {
            const auto dictionary = CurrentDictionary();
            return dictionary && DesignContent::IsPet(*dictionary, kind);
        };
    }
    if (!environmentFactory) {
        environmentFactory = [folder = Folder()](const std::vector<std::string>& kinds) {
            return DesignContent::SeriesEnvironment(kinds, folder);
        };
    }
    model = BalanceModel::Load(SettingsFile());
    LeaveOutMissingKinds();
    if (simulationSettings) {
        simulationSettings->SetData(model.Settings);
        // GCC 12 (release) inlines a guarded copy of the weak view's SubscribeCore here, taken only when the
        // handle's vtable slot holds that function, which it never does (it holds the handle's own forwarder), and
        // reports that copy's reads of the view's members past the end of the 24-byte handle. Without
        // devirtualisation the warning goes; the reads happen on the view's own block.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
        subscriptions.Add(simulationSettings->RepeatCountChanged().Subscribe([this](int n) { RepeatCountChanged(n); }));
        subscriptions.Add(simulationSettings->TeamSizeChanged().Subscribe([this](int n) { TeamSizeChanged(n); }));
#pragma GCC diagnostic pop
    }
    // The rows are filled first: their boxes, set from the model, must not come back as changes.
    if (uiFightersStat) uiFightersStat->Init(model.Data);
    EnableAvailableSelections();
    ForwardSelections();
    CreateSimulator();
    if (importCSVSButton) subscriptions.Add(importCSVSButton->AddListener([this] { ImportCSVs_Clicked(); }));
    if (startButton) subscriptions.Add(startButton->AddListener([this] { StartButton_Clicked(); }));
    if (saveResultsButton) subscriptions.Add(saveResultsButton->AddListener([this] { SaveResults_Clicked(); }));
    SetStartLabel("Simulate");
    Show(saveResultsButton, false);
}

// A kind the content cannot fight would fail the first battle of every run: its row stays unchecked with its
// box off, and one warning names them all.
void BattleSimulator::LeaveOutMissingKinds()
{
    missingKinds.clear();
    for (auto& row : model.Data) {
        if (kindAvailable(row.Kind)) continue;
        row.Selected = false;
        missingKinds.push_back(row.Kind);
    }
    if (missingKinds.empty()) return;
    std::string names;
    for (const auto& kind : missingKinds) names += (names.empty() ? "" : ", ") + kind;
    logger.LogWarning("Left out of the series, not in the design data: " + names);
}

void BattleSimulator::EnableAvailableSelections()
{
    if (!uiFightersStat) return;
    for (auto* row : uiFightersStat->Rows()) {
        const bool missing = std::find(missingKinds.begin(), missingKinds.end(), row->Kind()) != missingKinds.end();
        if (missing)
            row->DisableSelection();
        else
            row->EnableSelection();
    }
}

void BattleSimulator::ForwardSelections()
{
    if (!uiFightersStat) return;
    kindSelection = uiFightersStat->SelectionChanged().Subscribe(
        [this](const KindSelection& change) { KindSelectionChanged(change.kind, change.selected); });
}

void BattleSimulator::StopForwardingSelections()
{
    kindSelection.Dispose();
}

void BattleSimulator::OnDestroy()
{
    StopForwardingSelections();
    subscriptions.Dispose();
    // The worker must not outlive the scene it reports to.
    if (simulator) {
        simulator->Cancel();
        simulator.reset();
    }
}

void BattleSimulator::SetStatus(const std::string& text)
{
    if (statusText) statusText->SetText(text);
}

void BattleSimulator::SetStartLabel(const std::string& text)
{
    if (auto* label = LabelOf(startButton)) label->SetText(text);
}

std::string BattleSimulator::StartLabel() const
{
    const auto* label = LabelOf(startButton);
    return label ? label->GetText() : std::string();
}

void BattleSimulator::CreateSimulator()
{
    const auto kinds = model.SelectedKinds();
    const int teamSize = model.Settings.TeamSize;
    if (const auto error = SimulationStatus::CheckSelection(static_cast<int>(kinds.size()), teamSize)) {
        simulator.reset();
        SetStatus(error->RichText());
        return;
    }
    Logger::Assert(!simulator || simulator->CurrentStatus() == SimulationLogic::Status::NotStarted,
                   "the series is replaced only before it ran");
    try {
        simulator =
            std::make_unique<SimulationLogic>(kinds, teamSize, model.Settings.Repeats, environmentFactory(kinds));
    } catch (const std::exception&) {
        simulator.reset();
        logger.LogException(std::current_exception());
        SetStatus(SimulationStatus{"Error: the series cannot be made (see the log)", "red"}.RichText());
        return;
    }
    SetStatus(SimulationStatus::Battles(simulator->BattlesNeedSimualte()).Text);
}

void BattleSimulator::KindSelectionChanged(const std::string& kind, bool selected)
{
    model.UpdateSelected(kind, selected);
    CreateSimulator();
}

// The engine is made for the new size whether or not one exists: after the too-few error a size the selection
// suffices for must not leave the error standing.
void BattleSimulator::TeamSizeChanged(int teamSize)
{
    logger.Log("TeamSizeChanged");
    model.Settings.TeamSize = teamSize < 1 ? 1 : teamSize;
    if (simulator && simulator->CurrentStatus() != SimulationLogic::Status::NotStarted) return;
    CreateSimulator();
}

void BattleSimulator::RepeatCountChanged(int repeatCount)
{
    model.Settings.Repeats = repeatCount;
    if (!simulator) return;
    simulator->SetRepeatCount(repeatCount);
    if (simulator->CurrentStatus() == SimulationLogic::Status::NotStarted)
        SetStatus(SimulationStatus::Battles(simulator->BattlesNeedSimualte()).Text);
}

void BattleSimulator::StartButton_Clicked()
{
    if (!simulator) return;
    switch (simulator->CurrentStatus()) {
    case SimulationLogic::Status::NotStarted:
        Run();
        break;
    case SimulationLogic::Status::Started:
        simulator->Cancel();
        break;
    case SimulationLogic::Status::Finished:
        break;
    case SimulationLogic::Status::Completed:
        Reset();
        break;
    }
}

void BattleSimulator::Run()
{
    StopForwardingSelections();
    if (simulationSettings) {
        simulationSettings->Disable();
        const auto settings = simulationSettings->GetData();
        model.Settings = settings;
        // The text read back as 1 already told the engine; the rest of the settings are the panel's.
        simulator->SetRepeatCount(settings.Repeats);
    }
    // A first run on a new device has no data folder yet: the settings must still come back next time.
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    std::string error;
    if (!model.Save(SettingsFile(), error)) logger.LogError("The simulator's settings cannot be saved: " + error);
    Switch(importCSVSButton, false);
    if (uiFightersStat) uiFightersStat->DisableSelections();
    updateStatTime = 0.0f;
    lastSimulatedBattles = 0;
    battlePerSecond = 0;
    simulator->Run(model.Settings.Level, model.Settings.AbLevel, model.Settings.PassiveLevel);
    SetStartLabel("Cancel");
}

void BattleSimulator::Reset()
{
    model.ResetStats();
    Show(saveResultsButton, false);
    if (uiFightersStat) {
        uiFightersStat->UpdateStats(model.Data);
        uiFightersStat->UpdateBattleTime(0, 0, 0, 0);
    }
    // The rows show the model again before their boxes are forwarded: refreshing them is no change of selection.
    ForwardSelections();
    EnableAvailableSelections();
    if (simulationSettings) simulationSettings->Enable();
    simulator.reset();
    CreateSimulator();
    Switch(importCSVSButton, true);
    SetStartLabel("Simulate");
}

void BattleSimulator::UpdateStats()
{
    model.UpdateStats(simulator->GetFightersStat());
    if (!uiFightersStat) return;
    uiFightersStat->UpdateStats(model.Data);
    uiFightersStat->UpdateBattleTime(simulator->AllBattleTime(), simulator->MinBattleTime(), simulator->MaxBattleTime(),
                                     simulator->BattlesSimulated());
}

void BattleSimulator::Update()
{
    if (!simulator) return;
    switch (simulator->CurrentStatus()) {
    case SimulationLogic::Status::Finished:
        UpdateStats();
        updateStatTime = 0.0f;
        lastSimulatedBattles = 0;
        simulator->SetCompleted();
        SetStatus(SimulationStatus::Finished(simulator->BattlesSimulated(), simulator->BattlesNeedSimualte()).Text);
        SetStartLabel("Reset");
        Show(saveResultsButton, true);
        break;
    case SimulationLogic::Status::Started:
        simulator->DrainLog();
        simulator->CheckFinish();
        updateStatTime += Engine::Time::DeltaTime();
        if (updateStatTime >= UPDATE_STAT_INTERVAL) {
            UpdateStats();
            updateStatTime = 0.0f;
            battlePerSecond = (simulator->BattlesSimulated() - lastSimulatedBattles) * 2;
            lastSimulatedBattles = simulator->BattlesSimulated();
        }
        if (simulator->CurrentStatus() == SimulationLogic::Status::Started)
            SetStatus(SimulationStatus::Simulated(simulator->BattlesSimulated(), simulator->BattlesNeedSimualte(),
                                                  battlePerSecond)
                          .Text);
        break;
    default:
        break;
    }
}

// The folder is made when missing, and the table written through a temporary file: a failed write leaves the
// old file whole and the button shown.
void BattleSimulator::SaveResults_Clicked()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::filesystem::path folder = Folder() / ResultsFolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / BalanceModel::ResultsFileName(local);
    std::string error;
    if (!Engine::AtomicFile::Write(file, model.ExportStatsToCSV(), error)) {
        logger.LogError("The results cannot be written to " + file.string() + ": " + error);
        return;
    }
    lastResultsFile = file;
    logger.Log("Results saved to " + file.string());
    Show(saveResultsButton, false);
}

Engine::Component* BattleSimulator::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<BattleSimulator>();
    copy->startButton = startButton;
    copy->statusText = statusText;
    copy->uiFightersStat = uiFightersStat;
    copy->simulationSettings = simulationSettings;
    copy->importCSVSButton = importCSVSButton;
    copy->saveResultsButton = saveResultsButton;
    copy->environmentFactory = environmentFactory;
    copy->kindAvailable = kindAvailable;
    copy->dataFolder = dataFolder;
    return copy;
}

void BattleSimulator::RemapReferences(const Engine::CloneMap& map)
{
    startButton = map.Remap(startButton);
    statusText = map.Remap(statusText);
    uiFightersStat = map.Remap(uiFightersStat);
    simulationSettings = map.Remap(simulationSettings);
    importCSVSButton = map.Remap(importCSVSButton);
    saveResultsButton = map.Remap(saveResultsButton);
}

} // namespace Game::BattleSimulator
