#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Rooms/Dialogue/CharactersConversationDialog.h"
#include "Game/Rooms/Dialogue/Dialogue.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game::Playables {
class ObjectAnimations;
}

namespace Game::Presentation::Views {
class CharacterView;
}

namespace Game::Quests {

// The quest conversations: a queue of (dialogue file, entry) pairs shown one after the other on the characters'
// conversation dialog whenever the screen is free (no dialog, cutscene, arena or room battle), the waiting
// booster offered when the queue is empty, and the events of each conversation shown and closed.
class QuestsDialogsController final : public ObjectSingleton<QuestsDialogsController> {
public:
    using QuestDialogKind = UI::DialogueSystem::QuestDialogKind;
    using Conversation = std::pair<std::string, std::string>;
    using CharacterView = Presentation::Views::CharacterView;

    // What the controller asks of the screen; each absent answer means "free" (and no booster, no view).
    struct Scene {
        // True when it opened the booster dialog.
        std::function<bool()> tryOpenUserBooster;
        std::function<bool()> isArena;
        std::function<bool()> isBattleRunning;
        std::function<bool()> hasRunningCutscene;
        // The player's own avatar view.
        std::function<std::shared_ptr<CharacterView>()> playerView;
        // The view of a quest giver in the current room.
        std::function<std::shared_ptr<CharacterView>(const std::string& kind)> questGiverView;
    };

    static constexpr std::string_view PlayerSpeakerView = "girl";

    // "{file}_conversation{entry}_entry{id}".
    static std::string GetMessageLangKey(const std::string& dialogFile, const std::string& dialogKind, int messageId);

    // The screen as the game reads it (dialogs, rooms, cutscenes, the avatar); the booster waits for its dialog.
    static Scene GameScene();
    void SetScene(Scene value) { scene = std::move(value); }

    void ShowDialog(const std::string& dialogFile, QuestDialogKind dialogKind);
    // Queues the conversation unless it is queued already or was the last one taken, then tries the queue.
    void ShowDialog(const std::string& dialogFile, const std::string& dialogKind);
    bool DisplayFromFile(const std::string& dialogFile, QuestDialogKind kind);
    // Shows the conversation now; false (with a warning) when the file, the entry or every message is missing.
    // `objectAnimationsArr` gives the speakers' animations that the room has no view for (a cutscene's own).
    // A broken entry (a speaker missing, an output that is no line, a camera state of another kind) throws.
    bool DisplayFromFile(const std::string& dialogFile, const std::string& dialogKind,
                         const std::vector<Playables::ObjectAnimations*>* objectAnimationsArr);
    // The dialog is on screen or a conversation waits.
    bool IsActive();
    Engine::Observable<Conversation> OnShowConversation() const { return showConversation.AsObservable(); }
    Engine::Observable<Conversation> OnCloseConversation() const { return closeConverstion.AsObservable(); }
    void Initialize();
    void TryShowDialog();
    std::shared_ptr<CharacterView> GetSpeakerView(const std::string& kind);
    void DispatchShowConversation(const std::string& file, const std::string& kind);
    // kept-name: DispathCloseConversation, spelled so on purpose.
    void DispathCloseConversation(const std::string& file, const std::string& kind);
    ICharactersConversationDialog& QuestDialog();

    const std::deque<Conversation>& Queue() const { return dialogs; }
    const Conversation& CurrentDialog() const { return currentDialog; }

    void ClearSingleton() override;

private:
    struct Walk;
    void OnDialogsRefreshed();

    Scene scene = GameScene();
    std::shared_ptr<UI::DialogueSystem::DialogueManager> manager;
    bool isInit = false;
    Engine::CompositeDisposable disposables;
    std::deque<Conversation> dialogs;
    std::unordered_map<std::string, std::shared_ptr<CharacterView>> speakerViews;
    Conversation currentDialog;
    // The line the last walk reached, for the report of a walk that broke.
    int walkedLine = 0;
    // kept-name: closeConverstion, spelled so on purpose.
    Engine::Subject<Conversation> closeConverstion;
    Engine::Subject<Conversation> showConversation;
    // The conversations shown on one dialog and not closed yet, oldest first. The dialog raises one hide per
    // conversation it ends and keeps those passed meanwhile waiting, so each hide closes only the oldest:
    // a watch per conversation on the one event would close the waiting ones with the first.
    struct CloseWatch {
        // Weak: a dialog replaced and gone is not taken for a new one made where it was.
        std::weak_ptr<ICharactersConversationDialog> dialog;
        std::deque<Conversation> open;
        Engine::Subscription hided;
    };
    void WatchClosing(const std::shared_ptr<ICharactersConversationDialog>& dialog, const Conversation& conversation);
    void OnConversationHided(const CloseWatch* watch);
    std::vector<std::unique_ptr<CloseWatch>> closeWatches;
};

} // namespace Game::Quests
