/*
 * Runs the team composer dialog: it loads a saved composition, lets three columns and a few fields
 * edit it in place, and hands it to one of three callbacks. Display loads the model, stores the
 * callbacks and shows the view; InternalRefresh then spreads the model over the controls. The
 * handlers write into that same shared model, so there is no separate step that gathers the input.
 * Starting and simulating first check the teams, then hide the dialog and call out. PreHide saves
 * the composition.
 */
#include "Game/BattleTools/Composer/DebugTeamsSelectionDialog.h"

#include <charconv>
#include <exception>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Clipboard.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"
#include "Game/BattleTools/Composer/DebugTeamSelectionPanel.h"
#include "Game/Model/User/ModelDictionary.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleTools {

namespace {

Logger& logger = Logger::Create<DebugTeamsSelectionDialog>();

} // namespace

// A set data folder wins; the application's persistent folder is used only when it is empty.
std::filesystem::path DebugTeamsSelectionDialog::AppFolderPath() const
{
    return dataFolder.empty() ? Engine::Application::PersistentDataPath() : dataFolder;
}

DebugTeamsSelectionModel DebugTeamsSelectionDialog::LoadOrCreateModel() const
{
    // The columns show only what their choosers offer: a saved level beyond them is a damaged file.
    const auto dictionary = CurrentDictionary();
    // The local holds the dictionary while loading works with its raw pointer.
    return Model::LoadOrCreateModel(AppFolderPath(), dictionary.get());
}

// A failed save is logged and returned as false rather than thrown, so a caller such as PreHide
// can carry on.
bool DebugTeamsSelectionDialog::SaveModel(const Model& saved) const
{
    std::string error;
    if (Model::SaveModel(saved, AppFolderPath(), error)) return true;
    logger.LogError("Failed save to file, FilePath:" + FilePath().string() + ", " + error);
    return false;
}

void DebugTeamsSelectionDialog::Display(Callback completedCallback, Callback loadDumpCallback,
                                        Callback simulateCallback)
{
    // Each display reads the composition anew and replaces the earlier model. If loading throws,
    // the earlier model and callbacks are still in place.
    model = std::make_shared<Model>(LoadOrCreateModel());
    // Stored before the view is displayed, so the buttons already have their callbacks when the
    // dialog appears.
    InitCallbacks(std::move(completedCallback), std::move(loadDumpCallback), std::move(simulateCallback));
    AbstractView::Display(model);
}

void DebugTeamsSelectionDialog::InitCallbacks(Callback startBattle, Callback loadDump, Callback simulate)
{
    startBattleCallback = std::move(startBattle);
    loadDumpCallback = std::move(loadDump);
    simulateCallback = std::move(simulate);
}

void DebugTeamsSelectionDialog::StartBattle()
{
    // Without a callback or a model the call does nothing.
    if (startBattleCallback && model) startBattleCallback(*model);
}

void DebugTeamsSelectionDialog::Simulate()
{
    if (simulateCallback && model) simulateCallback(*model);
}

void DebugTeamsSelectionDialog::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    // Ties a button to a member function and keeps the subscription in buttons, which
    // OnDestroyInternal clears. A button that is not set is skipped.
    const auto bind = [this](const Engine::Ref<Engine::Button>& button, void (DebugTeamsSelectionDialog::*handler)()) {
        if (Engine::Button* target = button.Get())
            buttons.push_back(target->AddListener([this, handler] { (this->*handler)(); }));
    };
    bind(startButton, &DebugTeamsSelectionDialog::StartButton_Clicked);
    bind(simulateButton, &DebugTeamsSelectionDialog::SimulateButton_Clicked);
    bind(pasteDumpIDFromBuffer, &DebugTeamsSelectionDialog::PasteDumpIDFromBuffer_Clicked);
    bind(loadDumpButton, &DebugTeamsSelectionDialog::LoadDumpButton_Clicked);
    // The listener numbers of the field and the two toggles are kept, because OnDestroyInternal
    // needs them for removal.
    if (Engine::TextField* field = userLevelInputField.Get())
        levelListener =
            field->OnValueChanged().AddListener([this](const std::string& text) { UserLevel_Changed(text); });
    if (Engine::Toggle* toggle = startPausedToggle.Get())
        startPausedListener = toggle->OnValueChanged().AddListener([this](bool on) { StartPaused_Changed(on); });
    if (Engine::Toggle* toggle = debugModeToggle.Get())
        debugModeListener = toggle->OnValueChanged().AddListener([this](bool on) { DebugMode_Changed(on); });
}

void DebugTeamsSelectionDialog::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const auto& shown = CurrentModel();
    if (!shown) return;
    // The controls are filled silently throughout this method, so a refresh does not run the
    // change handlers and write the values back.
    if (Engine::TextField* field = userLevelInputField.Get())
        field->SetTextWithoutNotify(std::to_string(shown->UserLevel));
    // Each column is the composer's own, aliased to it: the columns change the composition in place.
    const auto column = [&shown](const Engine::Ref<DebugTeamSelectionPanel>& panel,
                                 DebugTeamSelectionPanelModel& part) {
        if (DebugTeamSelectionPanel* view = panel.Get())
            view->Refresh(std::shared_ptr<DebugTeamSelectionPanelModel>(shown, &part));
    };
    column(player, shown->Player);
    column(enemy, shown->Enemy);
    column(playerHero, shown->PlayerHero);
    // A composition without a dump id shows an empty field.
    if (Engine::TextField* field = dumpInput.Get()) field->SetTextWithoutNotify(shown->DumpID.value_or(std::string()));
    if (Engine::Toggle* toggle = validateDumpToggle.Get()) toggle->SetIsOnWithoutNotify(shown->ValidateDump);
    if (Engine::Toggle* toggle = startPausedToggle.Get()) toggle->SetIsOnWithoutNotify(shown->StartPaused);
    if (Engine::Toggle* toggle = debugModeToggle.Get()) toggle->SetIsOnWithoutNotify(shown->DebugMode);
}

void DebugTeamsSelectionDialog::UserLevel_Changed(const std::string& text)
{
    if (!model) return;
    // Parsed into a local first: "12a" does put 12 here, but the check of the end pointer refuses
    // it before the model is touched. "12" passes and becomes the new level.
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // Typing passes through texts that are no number (an emptied field): the level stays what it was.
    if (error != std::errc() || end != text.data() + text.size()) {
        logger.LogWarning("The hero's level is no whole number, kept " + std::to_string(model->UserLevel) + ": '" +
                          text + "'");
        return;
    }
    model->UserLevel = level;
}

void DebugTeamsSelectionDialog::StartPaused_Changed(bool on)
{
    if (model) model->StartPaused = on;
    // The group is paused or resumed at once, even when there is no model to remember the choice.
    TickableManagerSingleton::Component().SetGroupPaused(TickableGroupId, on);
}

void DebugTeamsSelectionDialog::DebugMode_Changed(bool on)
{
    if (model) model->DebugMode = on;
}

// Turns the model's complaint into an exception. The model returns a text when something is wrong
// with the teams and nothing otherwise.
void DebugTeamsSelectionDialog::CheckTeams() const
{
    if (!model) throw InvalidOperationException("The team composer shows no composition");
    if (const auto empty = model->CheckTeams()) throw ArgumentException(*empty);
}

void DebugTeamsSelectionDialog::StartButton_Clicked()
{
    // Throws before Hide, so a refused composition leaves the dialog open and starts no battle.
    CheckTeams();
    Hide();
    // The model member outlives hiding, so the callback still gets the composition the user
    // edited.
    StartBattle();
}

void DebugTeamsSelectionDialog::SimulateButton_Clicked()
{
    // Follows the same order as the start button: a refused composition neither hides the dialog
    // nor reaches the callback.
    CheckTeams();
    Hide();
    Simulate();
}

void DebugTeamsSelectionDialog::PasteDumpIDFromBuffer_Clicked()
{
    // Changes the field only; the model takes the id when the load button is clicked.
    if (Engine::TextField* field = dumpInput.Get()) field->SetText(Engine::Clipboard::Text());
}

// Does not call CheckTeams, so a dump can be loaded whatever the columns hold.
void DebugTeamsSelectionDialog::LoadDumpButton_Clicked()
{
    Engine::TextField* field = dumpInput.Get();
    // A missing field counts as an empty id and ends in the same logged error.
    const std::string id = field ? field->GetText() : std::string();
    if (id.empty()) {
        logger.LogError("need dump id");
        return;
    }
    if (!model) return;
    // The id and the validate choice go into the model before Hide, so that the save in PreHide
    // includes them.
    model->DumpID = id;
    // This toggle has no change listener, so its state is read here; without the toggle the model
    // keeps its earlier value.
    if (Engine::Toggle* toggle = validateDumpToggle.Get()) model->ValidateDump = toggle->IsOn();
    Hide();
    if (loadDumpCallback) loadDumpCallback(*model);
}

void DebugTeamsSelectionDialog::PreHide()
{
    AbstractView::PreHide();
    // The result is not used: a failed save has already been logged and does not stop the dialog
    // from hiding.
    if (model) SaveModel(*model);
}

void DebugTeamsSelectionDialog::OnDestroyInternal()
{
    // The button subscriptions go with their list, while the field and toggle listeners are
    // removed by number. All of them capture this dialog and must not be called after it is gone.
    buttons.clear();
    if (Engine::TextField* field = userLevelInputField.Get()) field->OnValueChanged().RemoveListener(levelListener);
    if (Engine::Toggle* toggle = startPausedToggle.Get()) toggle->OnValueChanged().RemoveListener(startPausedListener);
    if (Engine::Toggle* toggle = debugModeToggle.Get()) toggle->OnValueChanged().RemoveListener(debugModeListener);
}

// Copies the control references and the data folder. The model, callbacks and listeners stay with
// the source; a copy gets its own through OnInitialization and Display.
Engine::Component* DebugTeamsSelectionDialog::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<DebugTeamsSelectionDialog>();
    copy->userLevelInputField = userLevelInputField;
    copy->player = player;
    copy->enemy = enemy;
    copy->playerHero = playerHero;
    copy->startPausedToggle = startPausedToggle;
    copy->debugModeToggle = debugModeToggle;
    copy->startButton = startButton;
    copy->simulateButton = simulateButton;
    copy->dumpInput = dumpInput;
    copy->pasteDumpIDFromBuffer = pasteDumpIDFromBuffer;
    copy->validateDumpToggle = validateDumpToggle;
    copy->loadDumpButton = loadDumpButton;
    copy->dataFolder = dataFolder;
    return copy;
}

// Replaces each control reference by its counterpart in the clone map. The data folder is a plain
// path and needs no remapping.
void DebugTeamsSelectionDialog::RemapReferences(const Engine::CloneMap& map)
{
    userLevelInputField = map.Remap(userLevelInputField);
    player = map.Remap(player);
    enemy = map.Remap(enemy);
    playerHero = map.Remap(playerHero);
    startPausedToggle = map.Remap(startPausedToggle);
    debugModeToggle = map.Remap(debugModeToggle);
    startButton = map.Remap(startButton);
    simulateButton = map.Remap(simulateButton);
    dumpInput = map.Remap(dumpInput);
    pasteDumpIDFromBuffer = map.Remap(pasteDumpIDFromBuffer);
    validateDumpToggle = map.Remap(validateDumpToggle);
    loadDumpButton = map.Remap(loadDumpButton);
}

} // namespace Game::BattleTools
