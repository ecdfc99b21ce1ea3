/*
 * Joins the quest logic to the controllers that show conversations and cutscenes. The quest screen
 * answers those calls from their singletons and leaves what it does not override to the wrapped
 * screen. A cutscene's conversation step goes through the same conversations controller: it
 * watches for the dialog's hide, shows the conversation, and the hide lets the cutscene go on. The
 * cutscene's stop then reaches the quest as a completed flag.
 */
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/Rooms/QuestScreen/QuestScreenOnScene.h"

#include <exception>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "Engine/Reactive/Subject.h"
#include "Game/Rooms/QuestScreen/CutscenesController.h"
#include "Game/Rooms/QuestScreen/QuestsDialogTravel.h"
#include "Game/Rooms/QuestScreen/QuestsDialogsController.h"
#include "Game/UI/Tutorial/Comics.h"
#include "Game/Utils/Logger.h"

namespace Game::Quests {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("QuestScreen");
    return instance;
}

QuestsDialogsController& Conversations()
{
    return QuestsDialogsController::Singleton();
}

// Started without its caller: takes everything by value. The stop's callback is made and the start called
// before the await, as a named local: a temporary of the awaited call was torn down with the routine's frame
// while the cutscene still held what it captured.
Engine::Task<bool> RunCutscene(std::string cutscene, std::function<void(bool)> onStopped)
{
    try {
        CutscenesController::StoppedCallback stopped =
            [onStopped = std::move(onStopped)](const Cutscenes::StoppedEventArgs& e) {
                // An empty callback is allowed; the cutscene's end is then simply not reported.
                if (onStopped) onStopped(e.IsCompleted());
            };
        Engine::Task<void> started = CutscenesController::Singleton().Run(cutscene, std::move(stopped));
        co_await started;
        // True means started or put off, not finished: `Run` ends at that point, and the end comes
        // later through `onStopped`.
        co_return true;
    } catch (const std::exception& e) {
        // A cutscene that cannot be made loses nothing else: the quest hears it did not start.
        logger().LogError(fmt::format("Cutscene {0} not started: {1}", cutscene, e.what()));
        co_return false;
    }
}

class SceneQuestScreen final : public QuestScreenOver {
public:
    using QuestScreenOver::QuestScreenOver;

    void ShowDialog(const std::string& file, const std::string& name) override
    {
        Conversations().ShowDialog(file, name);
    }
    bool ConversationsActive() override { return Conversations().IsActive(); }
    Engine::Observable<Conversation> OnShowConversation() override { return Conversations().OnShowConversation(); }
    Engine::Observable<Conversation> OnCloseConversation() override { return Conversations().OnCloseConversation(); }
    Engine::Observable<Engine::Unit> OnConversationDialogHidden() override
    {
        // Subscribed at the first call only; later callers share the relay through `hided`, so one
        // hide is not passed on several times.
        if (hidedWatch.IsEmpty())
            hidedWatch = Conversations().QuestDialog().Hided().Subscribe([this] { hided.OnNext(Engine::Unit{}); });
        return hided.AsObservable();
    }

    bool HasRunningCutscene() override { return CutscenesController::Singleton().HasRunningCutscene(); }
    void TryOpenUserBooster() override { Dialogs::BoosterActivationDialogSingleton::TryOpenUserBooster(); }
    void TryShowLevelup() override { Dialogs::PetDialogsServices::LevelupDialogs().TryShowLevelup(); }
    Engine::Task<bool> RunCutscene(std::string cutscene, std::function<void(bool completed)> onStopped) override
    {
        // Qualified on purpose: the bare name would find this member and call itself.
        return Quests::RunCutscene(std::move(cutscene), std::move(onStopped));
    }

private:
    Engine::Subject<Engine::Unit> hided;
    Engine::Subscription hidedWatch;
};

} // namespace

std::shared_ptr<IQuestScreen> QuestScreenOnScene(std::shared_ptr<IQuestScreen> rest)
{
    // A cutscene put off waits for a refresh of the dialogs, so the controller has to be
    // subscribed before quests start any.
    CutscenesController::Singleton().Initialize();
    QuestsDialogTravel::Install();
    return std::make_shared<SceneQuestScreen>(std::move(rest));
}

// Without a `rest` a plain `ICutsceneServices` takes its place, so the forwarding methods need no
// null check.
QuestCutsceneServices::QuestCutsceneServices(std::shared_ptr<ICutsceneServices> rest)
    : rest(rest ? std::move(rest) : std::make_shared<ICutsceneServices>())
{
}

bool QuestCutsceneServices::DisplayConversation(const std::string& dialogFile, const std::string& dialogKind,
                                                const std::vector<Playables::ObjectAnimations*>& characters,
                                                Callback onHidden)
{
    QuestsDialogsController& conversations = Conversations();
    // Watched before the display: a dialog may close within it.
    auto watch = std::make_shared<Engine::Subscription>();
    *watch = conversations.QuestDialog().Hided().Subscribe(
        [this, weak = std::weak_ptr<Engine::Subscription>(watch), onHidden] {
            // The callback knows its subscription only weakly, so it does not keep it alive from
            // within; `held` then keeps it through the erase below.
            const std::shared_ptr<Engine::Subscription> held = weak.lock();
            if (!held || held->IsEmpty()) return;
            std::erase(watches, held);
            // Ended before the cutscene goes on, since `onHidden` may show another conversation
            // whose hide belongs to a watch of its own.
            held->Dispose();
            if (onHidden) onHidden();
        });
    bool shown = false;
    try {
        // No characters are passed as null, which leaves the speakers' animations to the room's
        // views.
        shown = conversations.DisplayFromFile(dialogFile, dialogKind, characters.empty() ? nullptr : &characters);
    } catch (...) {
        watch->Dispose();
        throw;
    }
    // Nothing was shown, so the watch ends and `onHidden` is not called; the caller goes by the
    // result.
    if (!shown) {
        watch->Dispose();
        return false;
    }
    // This keeps the subscription alive: with the weak pointer alone the hide would find nothing
    // and `onHidden` would not run.
    watches.push_back(watch);
    return true;
}

bool QuestCutsceneServices::RunComic(const std::string& name, Callback onClosed)
{
    Tutorial::Comics::RunNew(name, std::move(onClosed));
    return true;
}

} // namespace Game::Quests
