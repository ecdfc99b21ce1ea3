#pragma once

#include "Game/Tutorial/ITutorialWorld.h"
#include "Game/UI/Tutorial/TutorialPanelModel.h"

namespace Game::Tutorial {

// The game's answers to the tutorial controller: the dialogs, cutscenes, room map, rooms controller, HUD, speech
// bubbles, the overlay and the server. The level-up dialog does not exist yet: it is never shown, never active,
// and its hidden event never comes (the queue's question goes to the pet dialogs' seam).
class TutorialWorld final : public ITutorialWorld {
public:
    bool IsDefaultGameMode() const override;
    bool HasDisplayedDialogs() const override;
    bool HasRunningCutscene() const override;
    bool IsQuestsDialogActive() const override;
    bool IsGlobalMapSceneLoaded() const override;
    bool IsMainMapActive() const override;
    bool IsArena() const override;
    bool IsPatrol() const override;
    bool IsBattleRunning() const override;
    bool IsActiveQuest(const std::string& questKind) const override;
    int QuestState(const std::string& questKind) const override;
    bool CurrentRoomHasPatrolChests() const override;
    bool IsCurrentRoomPatrolBoss() const override;

    bool IsBoosterPending() const override;
    void TryOpenUserBooster() override;
    void TryShowLevelup() override {}
    bool ExistLevelToShow() const override;
    bool IsLevelupDialogActive() const override { return false; }

    void RefreshHud() override;
    void SendStage(PStage stage) override;

    Engine::Subscription OnDialogsRefreshed(std::function<void()> handler) override;
    Engine::Subscription OnEnterInRoom(std::function<void(bool isEnterInLocation)> handler) override;
    Engine::Subscription OnLoadMap(std::function<void()> handler) override;
    Engine::Subscription OnLevelupHidden(std::function<void()> handler) override;
    Engine::Subscription OnStartMoveToRoom(std::function<void(bool isBattle)> handler) override;
    Engine::Subscription OnFinishBattle(std::function<void(const FinishedBattle&)> handler) override;

    void SetMapLevel(const std::string& mapLevel) override;
    Engine::Task<void> ShowCurtain() override;
    Engine::Task<void> UnloadMap() override;
    void StartLoadMap() override;

    std::string CurrentMap() const override;
    std::string CurrentRoomKind() const override;
    std::string Translate(const std::string& key) const override;
    void ShowBark(const std::string& text, float offsetY, float lifetimeSeconds) override;
    void HideAllSpeeches() override;
    bool PointAtMinimap() override;
    void HideMinimapPointer() override;
    void ServeGlobalMap(std::function<void()> runPass, std::function<void(PStage)> setStage) override;
    void BindTutorialCharacters(std::function<std::vector<Playables::ObjectAnimations*>()> characters) override;
    void ReleaseAfterFailedLesson() override;

private:
    TutorialPanelModelPtr minimapPointer;
};

} // namespace Game::Tutorial
