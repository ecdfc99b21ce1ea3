#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionModel.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class Button;
class TextField;
class Toggle;
} // namespace Engine

namespace Game::BattleTools {

class DebugTeamSelectionPanel;

// The team composer of the standalone battle: the hero's level, the player's and the enemy's fighters and the
// hero's special cards (three columns), the battle switches and a dump id, handed to the battle tools by one of
// three callbacks: start, simulate, replay the dump. A plain view over the composer's model, kept in the
// composer's file between runs: every hide stores it.
class DebugTeamsSelectionDialog final : public AbstractView<std::shared_ptr<DebugTeamsSelectionModel>> {
public:
    using Model = DebugTeamsSelectionModel;
    using Callback = std::function<void(const Model&)>;
    using AbstractView::Display;

    // Its timed steps run on the World group.
    static constexpr int TickableGroupId = 1;

    Engine::Ref<Engine::TextField> userLevelInputField;
    Engine::Ref<DebugTeamSelectionPanel> player;
    Engine::Ref<DebugTeamSelectionPanel> enemy;
    Engine::Ref<DebugTeamSelectionPanel> playerHero;
    Engine::Ref<Engine::Toggle> startPausedToggle;
    Engine::Ref<Engine::Toggle> debugModeToggle;
    Engine::Ref<Engine::Button> startButton;
    Engine::Ref<Engine::Button> simulateButton;
    Engine::Ref<Engine::TextField> dumpInput;
    Engine::Ref<Engine::Button> pasteDumpIDFromBuffer;
    Engine::Ref<Engine::Toggle> validateDumpToggle;
    Engine::Ref<Engine::Button> loadDumpButton;
    // The application's data folder the file lives under; empty: the persistent data folder.
    std::filesystem::path dataFolder;

    std::filesystem::path AppFolderPath() const;
    std::filesystem::path FilePath() const { return Model::FilePath(AppFolderPath()); }
    // The saved composition checked against the design data, or a new one (a damaged file is logged).
    Model LoadOrCreateModel() const;
    // False with the error logged when the file cannot be written; the composition stays on screen.
    bool SaveModel(const Model& model) const;

    // Loads the composition, keeps it as the dialog's model and shows it.
    void Display(Callback completedCallback, Callback loadDumpCallback, Callback simulateCallback);
    void InitCallbacks(Callback startBattleCallback, Callback loadDumpCallback, Callback simulateCallback);
    void StartBattle();
    void Simulate();

    // The model shown, none before the first display.
    Model* Composition() const { return model.get(); }

    void UserLevel_Changed(const std::string& text);
    void StartPaused_Changed(bool on);
    void DebugMode_Changed(bool on);
    // "Empty Player Items", then "Empty Enemy Items": the dialog stays and nothing is saved.
    void StartButton_Clicked();
    void SimulateButton_Clicked();
    void PasteDumpIDFromBuffer_Clicked();
    // Logs "need dump id" without one.
    void LoadDumpButton_Clicked();

protected:
    bool IsDefaultModelSupported() const override { return true; }
    std::shared_ptr<Model> DefaultModel() const override { return model; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void PreHide() override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void CheckTeams() const;

    std::shared_ptr<Model> model;
    Callback startBattleCallback;
    Callback loadDumpCallback;
    Callback simulateCallback;
    std::vector<Engine::Subscription> buttons;
    std::size_t levelListener = 0;
    std::size_t startPausedListener = 0;
    std::size_t debugModeListener = 0;
};

} // namespace Game::BattleTools
