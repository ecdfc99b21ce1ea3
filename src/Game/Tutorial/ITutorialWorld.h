#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/BattleResult.h"
#include "game_proto.pb.h"

namespace Game::Playables {
class ObjectAnimations;
}

namespace Game::Tutorial {

// What the tutorial controller asks of the rest of the game: the screens it waits for, the streams it listens
// to, the steps of the intro's completion and the barks. `TutorialWorld` is the game's; tests give their own.
// A screen that does not exist yet answers as absent (no dialog, no booster to open) and says so once.
class ITutorialWorld {
public:
    struct FinishedBattle {
        BattleLogic::BattleResult Result = BattleLogic::BattleResult::None;
        PBattleType BattleType = PBattleType_Unset;
        std::string RoomKind;
    };

    virtual ~ITutorialWorld() = default;

    // Screens and modes.
    virtual bool IsDefaultGameMode() const = 0;
    virtual bool HasDisplayedDialogs() const = 0;
    virtual bool HasRunningCutscene() const = 0;
    virtual bool IsQuestsDialogActive() const = 0;
    virtual bool IsGlobalMapSceneLoaded() const = 0;
    virtual bool IsMainMapActive() const = 0;
    virtual bool IsArena() const = 0;
    virtual bool IsPatrol() const = 0;
    virtual bool IsBattleRunning() const = 0;
    virtual bool IsActiveQuest(const std::string& questKind) const = 0;
    // The quest's state as its number (2: processed); -1 when the player has no such quest.
    virtual int QuestState(const std::string& questKind) const = 0;
    virtual bool CurrentRoomHasPatrolChests() const = 0;
    virtual bool IsCurrentRoomPatrolBoss() const = 0;

    // Boosters and the level-up queue.
    virtual bool IsBoosterPending() const = 0;
    virtual void TryOpenUserBooster() = 0;
    virtual void TryShowLevelup() = 0;
    virtual bool ExistLevelToShow() const = 0;
    virtual bool IsLevelupDialogActive() const = 0;

    virtual void RefreshHud() = 0;
    // The stage request, sent without waiting for the answer.
    virtual void SendStage(PStage stage) = 0;

    // Streams; each handler runs on the main thread.
    virtual Engine::Subscription OnDialogsRefreshed(std::function<void()> handler) = 0;
    virtual Engine::Subscription OnEnterInRoom(std::function<void(bool isEnterInLocation)> handler) = 0;
    virtual Engine::Subscription OnLoadMap(std::function<void()> handler) = 0;
    virtual Engine::Subscription OnLevelupHidden(std::function<void()> handler) = 0;
    virtual Engine::Subscription OnStartMoveToRoom(std::function<void(bool isBattle)> handler) = 0;
    virtual Engine::Subscription OnFinishBattle(std::function<void(const FinishedBattle&)> handler) = 0;

    // The intro's completion.
    virtual void SetMapLevel(const std::string& mapLevel) = 0;
    virtual Engine::Task<void> ShowCurtain() = 0;
    virtual Engine::Task<void> UnloadMap() = 0;
    virtual void StartLoadMap() = 0;

    // The barks.
    virtual std::string CurrentMap() const = 0;
    // Empty when there is no current room view.
    virtual std::string CurrentRoomKind() const = 0;
    virtual std::string Translate(const std::string& key) const = 0;
    virtual void ShowBark(const std::string& text, float offsetY, float lifetimeSeconds) = 0;
    virtual void HideAllSpeeches() = 0;
    // The overlay pointing at the HUD's minimap button, touches free; false when there is no such button.
    virtual bool PointAtMinimap() = 0;
    // Hides the overlay only while it shows the pointer `PointAtMinimap` put up: the barks leave a lesson's alone.
    virtual void HideMinimapPointer() = 0;
    // The cutscenes bind what `characters` gives at each start, after the avatar.
    virtual void BindTutorialCharacters(std::function<std::vector<Playables::ObjectAnimations*>()> characters) = 0;
    // What the global map asks of the tutorial at its start: a pass, and a stage raised.
    virtual void ServeGlobalMap(std::function<void()> runPass, std::function<void(PStage)> setStage) = 0;
    // After a lesson failed: the overlay, the floor and camera blocks, the floor layer, the car's selection and
    // the speech bubbles go back to their free state.
    virtual void ReleaseAfterFailedLesson() = 0;
};

} // namespace Game::Tutorial
