#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"
#include "Game/DebugPanel/DebugInputPanel.h"
#include "Game/DebugPanel/UserSave.h"
#include "Game/Global/DebugConfig.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "game_proto.pb.h"

namespace Engine {
class DebugConsole;
}

namespace Game::Camera {
class HexGrid;
}

namespace Game {
class IRequest;
class Logger;
} // namespace Game

namespace Game::DebugPanel {

// What the panel does beyond its own objects: send requests, restart, tell whether cheats work. The shell sets
// them when it builds the panel; a test sets its own.
struct DebugMainPanelServices {
    std::function<Engine::Task<PResponse>(std::shared_ptr<IRequest>)> sendRequest;
    // The hard restart: the application closes (outside the editor).
    std::function<void()> restartApp;
    // The soft restart of the game.
    std::function<void()> restartGame;
    std::function<bool()> cheatsEnabled;
    std::function<bool()> isEditor;
    // The debug console, when the scene has one.
    std::function<Engine::DebugConsole*()> console;
    // After the frame-rate option changed: the meter shows or hides.
    std::function<void()> refreshFpsMeter;
    // The application's pause (true) or resume told to the game's entry object alone, as the platform would tell
    // it; fails when the scene has no running entry object. None: the panel has no entry object to tell.
    std::function<void(bool paused)> pauseEntryObject;
};

// The developer panel over the debug settings: tabs, option switches, the server variant, the transparency of
// its content, the input row and the commands of its tabs. It is set up on debug devices only, opens by Ctrl+D or
// three fingers and keeps its tab and options in the debug settings file. The settings are reached through the
// live debug settings at every use: a soft restart clears them before the panel goes.
class DebugMainPanel final : public AbstractView<DebugConfig::Data*> {
public:
    using TabType = DebugMainPanelTabType;
    static constexpr std::size_t TabCount = 5;
    enum class LevelupMode : std::int32_t { Full = 0, FullMinusOne = 1 };

    // ---- Scene references ----
    Engine::Ref<DebugInputPanel> inputPanel;
    Engine::Ref<Engine::CanvasGroup> content;
    Engine::Ref<Engine::Slider> alphaSlider;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> switchServerButton;
    Engine::Ref<Engine::Text> switchServerLabel;
    Engine::Ref<Engine::Button> commitButton;
    Engine::Ref<Engine::Text> commitLabel;
    std::array<Engine::Ref<Engine::Button>, TabCount> tabButtons;
    std::array<Engine::Ref<Engine::GameObject>, TabCount> tabContents;
    std::array<Engine::Ref<Engine::Toggle>, DebugConfig::ShowOptionCount> optionToggles;
    // LogInAs tab.
    Engine::Ref<Engine::Text> LogInUserId;
    Engine::Ref<Engine::Button> LogInButton;
    Engine::Ref<Engine::Button> LogInResetButton;
    // Time tab.
    Engine::Ref<Engine::TextField> daysInputField_Time;
    Engine::Ref<Engine::TextField> hoursInputField_Time;
    Engine::Ref<Engine::TextField> minutesInputField_Time;
    Engine::Ref<Engine::TextField> secondsInputField_Time;
    Engine::Ref<Engine::Button> pasteSecondsButton_Time;
    Engine::Ref<Engine::Button> addTimeButton_Time;
    // UserSaves tab: the rows' template and where they go.
    Engine::Ref<UserSave> userSavePrototype;
    Engine::Ref<Engine::Transform> userSavesContainer;

    void SetServices(DebugMainPanelServices value) { services = std::move(value); }
    const DebugMainPanelServices& Services() const { return services; }

    // Binds the panel to the settings; only the first call acts.
    void Initialize(DebugConfig::Data& model);
    bool IsInitialized() const { return initialized; }
    // The settings of the live debug settings; null once a soft restart cleared them.
    DebugConfig::Data* Settings() const;

    // The open gesture, as checked once a frame while the panel watches: LeftControl held and D down this frame,
    // or exactly three touches. A held gesture opens the panel once, when it begins.
    static bool IsGestureDown();
    void CheckGesture();

    // ---- Tabs and options ----
    void SelectTab(TabType tab);
    void RefreshSwitchServerButton();
    void SwitchServer_Clicked();
    void SetContentAlpha(float value);
    static float ClampAlpha(float value);
    void BindToggleWithDebugConfig(Engine::Toggle& toggle, DebugConfig::ShowOptionKind kind,
                                   std::function<void()> postAction);

    // ---- Saves, log-in-as, time ----
    Engine::Task<void> RefreshUserSaves();
    void UserSave_ButtonClicked(const UserSave& sender);
    void LoadUser();
    void SaveUser();
    void LogInButton_Clicked();
    void LogInResetButton_Clicked();
    // kept-empty: RefreshLogInAsContent, the label is written when the panel is initialized.
    void RefreshLogInAsContent() {}
    void PasteSecondsButton_Time_Clicked();
    void AddTimeButton_Time_Clicked();
    void AddTime();
    std::vector<std::string> ShownSaves() const;

    // ---- Admin ----
    void ResetUser();
    void SendTryRequest();
    void MarkHUDNotifAsViewed();
    void AddGold();
    void AddCrystals();
    void AddPetFragments();
    void AddBoosterCharges();
    void AddElixir();
    void AddEnergyCrystal();
    void AddArenaAttacks();
    void AddArenaDefenses();
    void UserLevelupFull() { UserLevelup(LevelupMode::Full); }
    void UserLevelupFullMinusOne() { UserLevelup(LevelupMode::FullMinusOne); }
    void UserLevelup(LevelupMode mode);
    void AddBooster();
    void RemoveBooster();
    // Every booster row of the design data shows its view name followed by the row's text, in memory only.
    void ChangeBoosterView();
    void OpenQuest();
    void RegeneratePatrol();
    void GenerateNextPatrol();
    void ActivateAltar();
    void SetArenaPets();
    void HealPet();
    void UsePetsHpRegen() { UseObjectsValueRegen(PRegenerableObjectType_Pet_Health); }
    void UseSkillsEnergyRegen() { UseObjectsValueRegen(PRegenerableObjectType_Skill_Energy); }
    void UseObjectsValueRegen(PRegenerableObjectType objectType);
    // The rooms controller's last battle dump into the dumps folder; its id goes to the row, red when not written.
    void SaveLastBattleDump();
    void RestartGame();
    void ResetCache();
    void OpenAppPageInStore();
    void DisplayConsole();
    void AddItem();
    void SetBattlePets();
    void ObtainAltar();
    void TryRecoveryUserElixir();
    void TryRegenPetsHealth();

    // ---- Tools ----
    void TogglePausedForTickable();
    void SetTimeCoefForTickable();
    void ToggleConsoleEnabled();
    bool IsConsoleEnabled() const { return consoleEnabled; }
    void ToggleLoggerLogEnabled();
    void InitTranslator();
    void ClearTranslator();
    void SaveLocalData();
    void PrintDeviceUniqueId();
    void ToggleSceneObjectActive();
    void StopAllCutscenes();
    void RunCutscene();
    void HideGridPanel();
    void ToggleCameraBloomEnabled();
    void Camera_PopAndApplyState();
    void Camera_PopAndApplyNotDefaultStates();
    void ToggleCameraAudioEnabled();
    // The close-up of an ultimate on the first character that plays an animation; it stops with that animation.
    void RunBattleUltimateSceneEffect();
    void StopBattleUltimateSceneEffect();
    void ActivateGlobalBlockingUIOnSomeTime(int variant);
    void TestTutorial();
    // The room map's drag tuning.
    void SetSwipeK();
    void SetMinX();
    void SetMaxX();
    void SetMinZ();
    void SetMaxZ();
    void SetGoToNextRoomDiff();
    void SetTimeGoToNextRoom();
    void RunAltarPetSummoningCutscene();
    bool HasUltimateStopSubscription() const { return !ultimateStopped.IsEmpty(); }
    // The numbered tests: message boxes (0-3 plain, 10-13 error style; the last digit picks the buttons), an abort
    // of the running battle (100), the application's pause (200, 202) and resume (201, 203) as the platform tells
    // them, to the entry object alone (200, 201) or to the battle overlay alone (202, 203), the pet level-up alert
    // (300); any other number logs "bad caseNum=<n>".
    void ToggleFpsMeterVisibility();

    // ---- Test displays: the game's dialogs opened outside their flows, with made-up data ----
    void DisplaySimpleInfoWindow();
    void DisplayCardsCollectionDialog_Pets();
    void DisplayCardsCollectionDialog_Skills();
    void DisplayBattleCardsDialog_Pets();
    void DisplayBattleCardsDialog_Skills();
    void DisplayNewExp();
    void DisplayShopDialog();
    void DisplayBoosterActivationDialog();
    // "version level" or "version first;last": the level-up dialog of that version for each level.
    void DisplayLevelupDialog();
    // Quest item kinds separated by semicolons, one dialog each.
    void DisplayQuestItemDialog();
    void DisplayArenaRewardsDialog();
    void DisplayArenaTeamInfoDialog();
    void DisplayArenaTeamSelectionDialog();
    void DisplayArenaMainDialog();
    void DisplayDailyTasksDialog();
    void DisplayBattleResultDialog();
    // The special card at that index of the test list.
    void DisplaySkillDialog();
    // The conversation dialog's sample of both sides in runs of growing length.
    void ShowCharactersConversationDialog();
    void ShowSpeech();
    // The pet level-up alert with a random level and a random tail of the test characteristics.
    void DisplayPetLevelUpAlert();
    void DisplayArenaCompetitionFinishedDialog();
    void DisplayArenaOpponentSelectionDialog();
    void DisplayBackButton(bool refresh);
    static const std::vector<std::string>& SkillDialogKinds();
    static const std::vector<std::string>& SpeechTestTexts();
    static std::string GetRandomTextForShowSpeech();

    // A command that failed: the panel stays open and keeps its state, the failure goes to the log.
    static void LogCommandFailure(std::exception_ptr failure);

    // The commands of the Admin and Debug tabs by name, as the panel's buttons call them.
    static const std::vector<std::pair<const char*, void (DebugMainPanel::*)()>>& AdminCommands();
    static const std::vector<std::pair<const char*, void (DebugMainPanel::*)()>>& DebugCommands();

protected:
    bool IsDefaultModelSupported() const override { return false; }
    std::optional<InvalidDisplayError> GetInvalidDisplayError() const override;
    void InternalRefresh() override;
    void PreDisplay() override;
    void PostDisplay(bool refresh) override;
    void OnEnableInternal() override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    static Logger& logger();
    DebugInputPanel& Input() const;
    Engine::Task<PResponse> Send(std::shared_ptr<IRequest> request) const;
    // Sends without waiting; a failure is only logged.
    void SendForget(std::shared_ptr<IRequest> request) const;
    void ForceDeactivateBlocker() const;
    void NotifyPauseTest(std::int32_t caseNum) const;
    Camera::HexGrid& SceneHexGrid();
    Engine::Task<void> WatchGesture(Engine::CancellationToken token);
    void Bind(const Engine::Ref<Engine::Button>& button, std::function<void()> action);
    void ShowUserSaves(const std::vector<std::string>& saves);
    Engine::Task<void> LoadUserAsync(std::string saveId);
    Engine::Task<void> AddTimeAsync(std::uint64_t delta);
    Engine::Task<void> ResetUserAsync();
    Engine::Task<void> SendAwaited(std::shared_ptr<IRequest> request, std::string begin, std::string end);

    DebugMainPanelServices services;
    bool initialized = false;
    bool gestureWasDown = false;
    bool consoleEnabled = true;
    std::uint64_t savesGeneration = 0;
    std::vector<Engine::Ref<UserSave>> userSaveRows;
    std::vector<Engine::Subscription> bindings;
    std::unordered_map<std::string, Engine::Ref<Engine::GameObject>> sceneObjects;
    // Found by name on first use and kept.
    Engine::Ref<Camera::HexGrid> hexGrid;
    Engine::Subscription ultimateStopped;
    // Set only while `Initialize` runs inside the making of the debug settings, which cannot be reached yet.
    DebugConfig::Data* initializingModel = nullptr;
    std::unique_ptr<Engine::CancellationTokenSource> lifetime;
};

} // namespace Game::DebugPanel
