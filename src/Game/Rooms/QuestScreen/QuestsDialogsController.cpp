/*
 * Queues quest conversations, turns entries of dialogue files into messages and shows them one
 * conversation at a time while the screen is free. `ShowDialog` queues a pair and `TryShowDialog`
 * takes pairs off until one is shown; a refresh of the dialogs, heard once `Initialize` has run,
 * tries the queue again. `DisplayFromFile` does the showing and can be called directly, past the
 * queue and its checks of the screen. Each hide of the dialog closes the oldest conversation open
 * on it and raises the close event.
 */
#include "Game/Rooms/QuestScreen/QuestsDialogsController.h"

#include <algorithm>
#include <exception>
#include <set>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Game/Camera/States/CameraStateAsset.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Rooms/Dialogue/Dialogue.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Rooms/Map/Player.h"
#include "Game/Rooms/QuestScreen/CutscenesController.h"
#include "Game/Rooms/QuestScreen/RoomScene.h"
#include "Game/Rooms/Views/RoomView.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Quests {

namespace {

using namespace UI::DialogueSystem;

const Logger& logger()
{
    static const Logger& instance = Logger::Create("QuestsDialogsController");
    return instance;
}

// The player's side of every conversation.
const std::vector<std::string> PlayerKinds = {"ch_onyra", "girl"};

bool Ask(const std::function<bool()>& question)
{
    // The question is tested first because calling an empty `std::function` throws; an unset one
    // counts as a no.
    return question && question();
}

// The camera state a line names: the asset of the name without its extension in the camera states' folder;
// none for an empty name or a missing asset, an error for an asset of another kind.
std::shared_ptr<const Camera::ICameraStateData> LoadCameraState(const std::string& name)
{
    if (name.empty()) return nullptr;
    // Cuts at the last dot only: "close_up.asset" becomes "close_up", while "a.b.asset" keeps
    // "a.b".
    const std::size_t dot = name.rfind('.');
    const std::string path = fmt::format("{0}/{1}", DialogueConstants::CameraStateResourcesFolder,
                                         dot == std::string::npos ? name : name.substr(0, dot));
    // Located before loading, so that a missing state leaves the line without a camera state
    // instead of breaking the conversation.
    if (!Engine::Resources::Locate(path, ".json")) return nullptr;
    std::shared_ptr<Engine::Asset> asset = Engine::Resources::LoadAsset(path);
    if (!asset) return nullptr;
    auto* state = dynamic_cast<Camera::CameraStateAsset*>(asset.get());
    if (!state)
        throw InvalidCastException(
            fmt::format("Unable to cast object of kind '{0}' at '{1}' to a camera state", asset->Kind(), path));
    return state->State();
}

} // namespace

std::string QuestsDialogsController::GetMessageLangKey(const std::string& dialogFile, const std::string& dialogKind,
                                                       int messageId)
{
    // File "forest", entry "Start" and id 3 give "forest_conversationStart_entry3". The id is the
    // line's own, not its place in the walk, so the key stays the same when lines are reordered.
    return fmt::format("{0}_conversation{1}_entry{2}", dialogFile, dialogKind, messageId);
}

// Each answer looks its singleton up when asked, not here: this runs while the controller is being
// constructed, and the player, the room or its view may change later.
QuestsDialogsController::Scene QuestsDialogsController::GameScene()
{
    Scene scene;
    scene.tryOpenUserBooster = [] { return Dialogs::BoosterActivationDialogSingleton::TryOpenUserBooster(); };
    scene.isArena = [] { return Rooms::GlobalParams::Singleton().IsArena(); };
    scene.isBattleRunning = [] {
        const auto* rooms = dynamic_cast<const Rooms::RoomsController*>(&GameControllers::Rooms());
        return rooms && rooms->IsBattleRunning();
    };
    scene.hasRunningCutscene = [] { return CutscenesController::Singleton().HasRunningCutscene(); };
    scene.playerView = []() -> std::shared_ptr<CharacterView> {
        const Rooms::Map::Player* player = Rooms::Map::Player::TryGetSinglton();
        return player ? player->View() : nullptr;
    };
    scene.questGiverView = [](const std::string& kind) -> std::shared_ptr<CharacterView> {
        const Rooms::Views::RoomView* view = RoomScene::CurrentRoomView();
        return view ? view->GetQuestGiverView(kind) : nullptr;
    };
    return scene;
}

void QuestsDialogsController::ShowDialog(const std::string& dialogFile, QuestDialogKind dialogKind)
{
    ShowDialog(dialogFile, std::string(UI::DialogueSystem::Name(dialogKind)));
}

void QuestsDialogsController::ShowDialog(const std::string& dialogFile, const std::string& dialogKind)
{
    // Subscribes by the first conversation at the latest; otherwise one that finds the screen busy
    // would wait until somebody called in again.
    Initialize();
    const Conversation pair{dialogFile, dialogKind};
    // `currentDialog` keeps the last pair taken even after it closed or failed, so that pair is
    // refused until another is taken: A asked for twice in a row is shown once, but after B has
    // been taken A can be queued again.
    if (pair != currentDialog && std::find(dialogs.begin(), dialogs.end(), pair) == dialogs.end())
        dialogs.push_back(pair);
    TryShowDialog();
}

void QuestsDialogsController::TryShowDialog()
{
    // Goes round again only after a conversation that could not be shown, and asks about the
    // screen anew each time, as the failed attempt may have changed it.
    while (true) {
        // The conversation dialog counts as a dialog on screen even where it is not one of the stack.
        if (DialogsManager::Singleton().HasDisplayedDialogs() || QuestDialog().IsShown() ||
            Ask(scene.hasRunningCutscene) || Ask(scene.isArena) || Ask(scene.isBattleRunning))
            return;
        if (dialogs.empty()) {
            // Reached only with a free screen and nothing waiting; the answer is not needed, since
            // the method ends either way.
            Ask(scene.tryOpenUserBooster);
            return;
        }
        // Out of the queue before it is shown: a conversation that cannot be shown must not hold up the others,
        // and whatever the display sets off may queue more meanwhile.
        const Conversation pair = dialogs.front();
        dialogs.pop_front();
        // Set before the display, so that a listener of the show event asking for the same pair
        // does not queue it again.
        currentDialog = pair;
        bool shown = false;
        try {
            shown = DisplayFromFile(pair.first, pair.second, nullptr);
        } catch (const std::exception& e) {
            logger().LogError(fmt::format("Conversation {0} of {1} is broken at line {2}, skipped: {3}", pair.second,
                                          pair.first, walkedLine, e.what()));
        }
        if (shown) return;
    }
}

bool QuestsDialogsController::DisplayFromFile(const std::string& dialogFile, QuestDialogKind kind)
{
    return DisplayFromFile(dialogFile, std::string(UI::DialogueSystem::Name(kind)), nullptr);
}

// Walks the entry as one chain: it follows the first usable output of each line, builds a message
// from it and picks it to reach the next outputs. The messages are complete before the dialog
// receives them, so an entry that throws halfway shows nothing of itself.
bool QuestsDialogsController::DisplayFromFile(const std::string& dialogFile, const std::string& dialogKind,
                                              const std::vector<Playables::ObjectAnimations*>* objectAnimationsArr)
{
    walkedLine = 0;
    const std::string path = fmt::format("{0}/{1}", DialogueConstants::FolderDialogs, dialogFile);
    std::shared_ptr<DialogueFile> file =
        Engine::Resources::Locate(path, ".json") ? Engine::Resources::Load<DialogueFile>(path) : nullptr;
    if (!file) {
        logger().LogWarning("Not Found dialogs for quest : '" + dialogFile + "'");
        return false;
    }
    manager = DialogueManager::LoadDialogueFile(file);
    std::unique_ptr<Dialogue> dialogue = manager->GetDialogue(dialogKind);
    if (!dialogue) {
        logger().LogWarning("Not found dialog " + dialogKind + " in dialogs " + dialogFile);
        return false;
    }
    dialogue->Start();
    std::vector<Dialogue::Choice> choices = dialogue->GetChoices();
    std::vector<std::string> otherKinds;
    std::vector<ICharactersConversationDialog::MessageData> messages;
    // Views are remembered for one walk; emptied here, so that characters who came or left since
    // the last conversation are looked up again.
    speakerViews.clear();
    std::set<int> shownLines;
    const Dialogue::Choice* last = nullptr;
    Dialogue::Choice lastChoice;
    while (!choices.empty()) {
        auto usable = std::find_if(choices.begin(), choices.end(), [&](const Dialogue::Choice& choice) {
            return choice.id >= 1 && (!last || choice.id != last->id);
        });
        // Authored chains end in a line without outputs; a line that offers nothing to go on to ends it too.
        if (usable == choices.end()) break;
        if (!shownLines.insert(usable->id).second) {
            logger().LogWarning(fmt::format("Conversation {0} of {1} comes back to line {2}, shown already: it ends "
                                            "there",
                                            dialogKind, dialogFile, usable->id));
            break;
        }
        // Copied, because `usable` points into `choices`, which is replaced at the end of the turn
        // while `last` is still needed for the next search.
        lastChoice = *usable;
        last = &lastChoice;
        walkedLine = lastChoice.id;
        if (!lastChoice.speaker)
            throw ArgumentNullException("speaker",
                                        fmt::format("Speaker is null for dialog {0}_{1}, id = {2}, text = {3} ",
                                                    dialogFile, dialogKind, lastChoice.id, lastChoice.dialogue));
        const DialogueSpeaker& speaker = *lastChoice.speaker;
        const std::string iconKind = ICharactersConversationDialog::GetOverrideCharacterKindForIcon(speaker.Kind);
        // The room's view comes first; the caller's characters are searched only when it gives no
        // animations, and are matched by object name against the icon's kind, not the speaker's. A
        // speaker found in neither still gets a message, with a null reference.
        Playables::ObjectAnimations* animations = nullptr;
        if (const std::shared_ptr<CharacterView> view = GetSpeakerView(speaker.SpeakerView))
            animations = view->Animations();
        if (!animations && objectAnimationsArr) {
            for (Playables::ObjectAnimations* candidate : *objectAnimationsArr)
                if (candidate && candidate->GetGameObject().Name() == iconKind) {
                    animations = candidate;
                    break;
                }
        }
        ICharactersConversationDialog::MessageData message;
        message.CharacterKind = speaker.Kind;
        message.LangKind = GetMessageLangKey(dialogFile, dialogKind, lastChoice.id);
        message.TalkAnimation = lastChoice.speakerAnimation;
        message.PostTalkAnimation = lastChoice.speakerPostTalkAnimation;
        message.OverrideCharacterKindForIcon = iconKind;
        message.CharacterView = Engine::Ref<Playables::ObjectAnimations>(animations);
        message.CameraStateData = LoadCameraState(lastChoice.cameraState);
        message.RequesterCameraState = &QuestDialog();
        const bool onASide = std::find(PlayerKinds.begin(), PlayerKinds.end(), speaker.Kind) != PlayerKinds.end() ||
                             std::find(otherKinds.begin(), otherKinds.end(), speaker.Kind) != otherKinds.end();
        // Each kind outside `PlayerKinds` is listed once, in the order of first speaking: girl,
        // wolf, girl, wolf leaves just wolf here.
        if (!onASide) otherKinds.push_back(speaker.Kind);
        messages.push_back(std::move(message));
        // Picking the line makes its outputs the next choices; without it the walk would be
        // offered the same ones again.
        dialogue->PickChoice(lastChoice);
        choices = dialogue->GetChoices();
    }
    // An entry without a usable first line ends here, before any watch is made or event raised.
    if (messages.empty()) return false;
    const std::shared_ptr<ICharactersConversationDialog> dialog =
        CharactersConversationDialogSingleton::Singleton().SharedDialog();
    // The conversation must be on the open list before `Display`: a hide that finds the list empty
    // is ignored, and its close event would be lost.
    WatchClosing(dialog, {dialogFile, dialogKind});
    dialog->Display(PlayerKinds, std::move(otherKinds), std::move(messages));
    DispatchShowConversation(dialogFile, dialogKind);
    return true;
}

void QuestsDialogsController::WatchClosing(const std::shared_ptr<ICharactersConversationDialog>& dialog,
                                           const Conversation& conversation)
{
    // A dialog gone without ending its conversations raises nothing any more.
    std::erase_if(closeWatches, [](const std::unique_ptr<CloseWatch>& w) { return w->dialog.expired(); });
    auto watch = std::find_if(closeWatches.begin(), closeWatches.end(),
                              [&](const std::unique_ptr<CloseWatch>& w) { return w->dialog.lock() == dialog; });
    if (watch == closeWatches.end()) {
        // Allocated on its own so that its address, which serves as the subscription's key, stays
        // the same when the vector grows or loses other records.
        auto added = std::make_unique<CloseWatch>();
        added->dialog = dialog;
        added->hided = dialog->Hided().Subscribe([this, key = added.get()] { OnConversationHided(key); });
        watch = closeWatches.insert(closeWatches.end(), std::move(added));
    }
    (*watch)->open.push_back(conversation);
}

void QuestsDialogsController::OnConversationHided(const CloseWatch* key)
{
    auto watch = std::find_if(closeWatches.begin(), closeWatches.end(),
                              [&](const std::unique_ptr<CloseWatch>& w) { return w.get() == key; });
    // The key is only compared, not followed, so a hide for a record already removed ends here
    // harmlessly.
    if (watch == closeWatches.end() || (*watch)->open.empty()) return;
    // Copied out, since the pop destroys the original. With A and B open, the first hide reports A
    // and leaves the record watching for B.
    const Conversation closed = (*watch)->open.front();
    (*watch)->open.pop_front();
    // Let go of a dialog nothing is shown on any more (it may be replaced); done before the report, whose
    // listeners may show the next conversation on it and so watch it again.
    if ((*watch)->open.empty()) closeWatches.erase(watch);
    DispathCloseConversation(closed.first, closed.second);
}

bool QuestsDialogsController::IsActive()
{
    // Asks the dialog itself as well as the queue, so a conversation shown directly, as by a
    // cutscene, counts too.
    return QuestDialog().IsShown() || !dialogs.empty();
}

void QuestsDialogsController::Initialize()
{
    // A second subscription would try the queue twice for each refresh; `ClearSingleton` resets
    // the flag so that a later call can subscribe again.
    if (isInit) return;
    isInit = true;
    disposables.Add(DialogsManager::Singleton().DialogsRefreshed().Subscribe(
        [this](const Engine::Unit&) { OnDialogsRefreshed(); }));
}

void QuestsDialogsController::OnDialogsRefreshed()
{
    // A refresh comes from whatever changed the screen: nothing that goes wrong here may reach it.
    try {
        // On a refresh the booster goes ahead of waiting conversations; when it opens, the queue
        // is left untouched for a later refresh.
        if (Ask(scene.tryOpenUserBooster)) return;
        TryShowDialog();
    } catch (const std::exception& e) {
        logger().LogError(fmt::format("The conversations could not look at the changed screen: {0}", e.what()));
    }
}

std::shared_ptr<QuestsDialogsController::CharacterView> QuestsDialogsController::GetSpeakerView(const std::string& kind)
{
    if (auto it = speakerViews.find(kind); it != speakerViews.end()) return it->second;
    std::shared_ptr<CharacterView> view;
    // The player's key leads to the avatar; other keys are taken as quest givers of the current
    // room.
    if (kind == PlayerSpeakerView) {
        if (scene.playerView) view = scene.playerView();
    } else if (scene.questGiverView) {
        view = scene.questGiverView(kind);
    }
    // A missing view is stored as null too, so a speaker with many lines costs one lookup a walk.
    speakerViews.emplace(kind, view);
    return view;
}

void QuestsDialogsController::DispatchShowConversation(const std::string& file, const std::string& kind)
{
    showConversation.OnNext({file, kind});
}

void QuestsDialogsController::DispathCloseConversation(const std::string& file, const std::string& kind)
{
    closeConverstion.OnNext({file, kind});
}

ICharactersConversationDialog& QuestsDialogsController::QuestDialog()
{
    return CharactersConversationDialogSingleton::Singleton().Dialog();
}

void QuestsDialogsController::ClearSingleton()
{
    // The refresh and hide callbacks capture `this`, so both kinds of subscription go before the
    // base class clears the singleton. Conversations still open at this point get no close event,
    // as their records are gone.
    disposables.Clear();
    closeWatches.clear();
    isInit = false;
    ObjectSingleton<QuestsDialogsController>::ClearSingleton();
}

} // namespace Game::Quests
