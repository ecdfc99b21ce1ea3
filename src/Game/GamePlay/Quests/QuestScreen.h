#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Tasks/Task.h"

namespace Game::Quests {

// What the quest events show and watch on screen: the quest conversations, the quest cutscenes, the tutorial
// overlay, the booster and level-up dialogs, the room map, the giver barks and the HUD's quests button. The
// subsystems that own them replace the stand-in (`QuestScreenStandIn`) one by one.
class IQuestScreen {
public:
    // A conversation: its file and its name.
    using Conversation = std::pair<std::string, std::string>;

    virtual ~IQuestScreen() = default;

    // ---- The conversation queue ----
    // Queues the conversation unless it is queued or showing already.
    virtual void ShowDialog(const std::string& file, const std::string& name) = 0;
    // A conversation is showing or queued.
    virtual bool ConversationsActive() = 0;
    virtual Engine::Observable<Conversation> OnShowConversation() = 0;
    virtual Engine::Observable<Conversation> OnCloseConversation() = 0;
    // Each hiding of the conversation dialog.
    virtual Engine::Observable<Engine::Unit> OnConversationDialogHidden() = 0;

    // ---- Cutscenes ----
    virtual bool HasRunningCutscene() = 0;
    // Whether the cutscene was started or queued; `onStopped` then learns whether it completed.
    virtual Engine::Task<bool> RunCutscene(std::string cutscene, std::function<void(bool completed)> onStopped) = 0;

    // ---- The tutorial overlay ----
    virtual void HideOverlay() = 0;
    virtual void BlockTouches() = 0;

    // ---- Dialogs ----
    virtual bool HasDisplayedDialogs() = 0;
    virtual Engine::Observable<Engine::Unit> OnDialogsRefreshed() = 0;
    virtual void TryOpenUserBooster() = 0;
    virtual void TryShowLevelup() = 0;
    virtual void ShowAlert(const std::string& title, const std::string& message) = 0;

    // ---- The room map and the HUD ----
    virtual bool IsRoomMapLoaded() = 0;
    virtual Engine::Observable<std::string> OnEnterInRoom() = 0;
    virtual void RefreshVisibleArrows() = 0;
    virtual bool IsBattleRunning() = 0;
    virtual bool WaitAutoExit() = 0;
    // Shows the (untranslated) bark over the giver's view in the current room; false when the room has none.
    virtual bool ShowBark(const std::string& questGiver, const std::string& barkKey, float height, float seconds) = 0;
    virtual void PlayQuestsButtonAnimation() = 0;
};

// Warns "stop because no <x> yet: <call>" and shows nothing: no conversation is ever active, no cutscene
// starts, no dialog is displayed and the room map counts as loaded.
std::shared_ptr<IQuestScreen> QuestScreenStandIn();

// A quest screen that hands every call on to another one (null: the stand-in); a screen that shows part of it
// itself derives from it and overrides that part.
class QuestScreenOver : public IQuestScreen {
public:
    explicit QuestScreenOver(std::shared_ptr<IQuestScreen> rest);

    void ShowDialog(const std::string& file, const std::string& name) override;
    bool ConversationsActive() override;
    Engine::Observable<Conversation> OnShowConversation() override;
    Engine::Observable<Conversation> OnCloseConversation() override;
    Engine::Observable<Engine::Unit> OnConversationDialogHidden() override;
    bool HasRunningCutscene() override;
    Engine::Task<bool> RunCutscene(std::string cutscene, std::function<void(bool completed)> onStopped) override;
    void HideOverlay() override;
    void BlockTouches() override;
    bool HasDisplayedDialogs() override;
    Engine::Observable<Engine::Unit> OnDialogsRefreshed() override;
    void TryOpenUserBooster() override;
    void TryShowLevelup() override;
    void ShowAlert(const std::string& title, const std::string& message) override;
    bool IsRoomMapLoaded() override;
    Engine::Observable<std::string> OnEnterInRoom() override;
    void RefreshVisibleArrows() override;
    bool IsBattleRunning() override;
    bool WaitAutoExit() override;
    bool ShowBark(const std::string& questGiver, const std::string& barkKey, float height, float seconds) override;
    void PlayQuestsButtonAnimation() override;

private:
    std::shared_ptr<IQuestScreen> rest;
};

} // namespace Game::Quests
