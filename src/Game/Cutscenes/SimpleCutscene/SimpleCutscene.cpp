/*
 * Carries out the calls that cutscene timelines make on the game: spawning a team, and pausing for
 * a battle, conversation, comic or tap. Each pausing call checks that a run is on, pauses the
 * timeline, and hands a callback from ResumeThisRun to whatever it waits for. Three modes decide
 * what that is: a timed message box outside play, the installed services in a real run, and the
 * template's stub team or characters in a test start. Failures after the pause must still resume
 * or end the run, since nothing else would wake the timeline.
 */
#include "Game/Cutscenes/SimpleCutscene/SimpleCutscene.h"

#include <fmt/format.h>

#include "Engine/Calls/NamedCalls.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Application.h"
#include "Game/Camera/Assets/AssetLoaderUi.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Cutscenes/SimpleCutscene/CutsceneServices.h"
#include "Game/Utils/Logger.h"

namespace Game::Cutscenes::SimpleCutsceneLogic {

RunArgs::RunArgs(Engine::Transform* objectsParentOnCompleted,
                 std::optional<std::vector<ObjectAnimationsBinding>> objectAnimationsBindings)
    : objectsParentOnCompleted(objectsParentOnCompleted)
{
    // The optional tells a missing list from an empty one: nullopt throws, while an empty vector
    // is a valid run without characters.
    if (!objectAnimationsBindings) throw ArgumentNullException("objectAnimationsBindings");
    bindings = std::move(*objectAnimationsBindings);
}

Engine::Component* RunArgsComponent::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<RunArgsComponent>();
    copy->objectsParentOnCompleted = objectsParentOnCompleted;
    copy->objectAnimationsBindings = objectAnimationsBindings;
    return copy;
}

void Tap::OnPointerClick(Engine::PointerEventData& data)
{
    (void)data;
    OnCompleted();
}

// Clicks go through here too, so code that calls this directly reaches the same subscribers as a
// real click.
void Tap::OnCompleted()
{
    completed.Raise(*this);
}

Engine::Component* Tap::CopyTo(Engine::GameObject& target) const
{
    // Subscribers stay with the original; a copied Tap starts with none.
    return target.AddComponent<Tap>();
}

void SimpleCutscene::RegisterCalls(Engine::NamedCalls& calls)
{
    // The base's calls are registered as well, so timelines can use both sets on this type. The
    // strings are what clips store as method names, so changing one breaks the timelines that use
    // it.
    CutsceneBase::RegisterCalls(calls);
    calls.For<SimpleCutscene>()
        .Add("SpawnPlayerTeam", &SimpleCutscene::SpawnPlayerTeam)
        .Add("Pause_DoBattle_Resume", &SimpleCutscene::Pause_DoBattle_Resume)
        .Add("Pause_ShowConversationDialog_WaitClose_Resume",
             &SimpleCutscene::Pause_ShowConversationDialog_WaitClose_Resume)
        .Add("Pause_ShowComics_WaitClose_Resume", &SimpleCutscene::Pause_ShowComics_WaitClose_Resume)
        .Add("Pause_WaitClickOnObject_Resume", &SimpleCutscene::Pause_WaitClickOnObject_Resume);
}

Engine::Object* SimpleCutscene::GetNewGenericBinding(const std::string& trackBindingId,
                                                     TrackBindingType trackBindingType,
                                                     const Cutscenes::IRunArgs* runArgs)
{
    // Arguments that are null or of another kind count as having no characters. The static empty
    // list lets both branches yield a reference, so the bindings are not copied for each track.
    const auto* args = dynamic_cast<const IRunArgs*>(runArgs);
    static const std::vector<ObjectAnimationsBinding> none;
    const Camera::CameraController* rig = CameraController();
    return TrackBindingIds::GetNewGenericBinding(trackBindingId, trackBindingType, rig ? rig->CameraPivot() : nullptr,
                                                 rig ? rig->CameraMain() : nullptr,
                                                 args ? args->ObjectAnimationsBindings() : none);
}

bool SimpleCutscene::IsEditMode() const
{
    return !Engine::Application::IsPlaying();
}

std::string SimpleCutscene::StubPetsText() const
{
    // Two kinds "pet_a" and "pet_b" give "pet_a;pet_b"; an empty list gives an empty text.
    return fmt::format("{}", fmt::join(stub_MyPets, ";"));
}

void SimpleCutscene::EditModeBox(std::string message, std::function<void()> then)
{
    SimpleInfoWindow& window = AssetLoaderUi::Singleton().InfoWindow();
    window.Display("Edit Mode Case", std::move(message), false);
    // The box closes before the follow-up runs, so a follow-up that leads to another box does not
    // have it closed by this timer. The follow-up may be empty, as for a team spawn, which pauses
    // nothing.
    DoTimer(editModeDelay, [then = std::move(then)] {
        AssetLoaderUi::Singleton().InfoWindow().CloseButton_Clicked();
        if (then) then();
    });
}

// Must be called while the run to be resumed is current, because it captures that run's number. If
// run 4 pauses for a battle and is interrupted, and run 5 then starts, the late callback of run 4
// fails IsSameRun and leaves run 5 alone. The Ref covers a cutscene destroyed in the meantime.
std::function<void()> SimpleCutscene::ResumeThisRun()
{
    Engine::Ref<SimpleCutscene> self(this);
    const std::uint64_t run = RunNumber();
    return [self, run] {
        SimpleCutscene* cutscene = self.Get();
        if (cutscene && cutscene->IsSameRun(run)) cutscene->ResumeMainPlayable();
    };
}

// Does not pause: the timeline plays on while the team appears, and the duration is passed to the
// service.
void SimpleCutscene::SpawnPlayerTeam(double duration)
{
    if (!CheckOnRunning()) return;
    if (IsEditMode()) {
        EditModeBox("Fake spawn team\n" + StubPetsText() + "\nwait timer for close...", {});
        return;
    }
    if (IsRealMode()) {
        CutsceneServices::Singleton().Services().ShowTeam(duration);
        return;
    }
    if (stub_MyPets.empty()) Log().LogWarning("empty stub_MyPets");
    CutsceneServices::Singleton().Services().ShowTeamTestMode(stub_MyPets, duration);
}

void SimpleCutscene::Pause_DoBattle_Resume()
{
    if (!CheckOnRunning()) return;
    // The timeline call cannot wait, so the task is left to run by itself. DoBattle is static and
    // takes a Ref and the run number by value, because the component may be destroyed or start
    // another run before the battle ends.
    DoBattle(Engine::Ref<SimpleCutscene>(this), RunNumber()).Forget();
}

Engine::Task<> SimpleCutscene::DoBattle(Engine::Ref<SimpleCutscene> self, std::uint64_t run)
{
    self->PauseMainPlayable();
    if (self->IsEditMode()) {
        self->EditModeBox("Fake Battle\n" + self->StubPetsText() + "\nwait timer for close...", self->ResumeThisRun());
        co_return;
    }
    // Built before the wait: afterwards the cutscene could be gone or its run number could be a
    // later one.
    std::function<void()> resume = self->ResumeThisRun();
    try {
        if (self->IsRealMode()) {
            co_await CutsceneServices::Singleton().Services().StartBattle();
        } else {
            const IRunArgs* args = self->RunArgs();
            // The bindings and pets go in as copies, so the battle does not depend on arguments
            // that may vanish with the run.
            co_await CutsceneServices::Singleton().Services().DoBattleTestMode(
                args ? args->ObjectAnimationsBindings() : std::vector<ObjectAnimationsBinding>{}, self->stub_MyPets);
        }
    } catch (const std::exception& e) {
        // A paused timeline would wait for ever: the run ends interrupted.
        Log().LogError(fmt::format("the battle failed, the cutscene stops: {0}", e.what()));
        // Only the run that asked for the battle is ended; a later one is not touched by an old
        // failure.
        if (SimpleCutscene* cutscene = self.Get(); cutscene && cutscene->IsSameRun(run))
            cutscene->SetToNotRunning(false);
        co_return;
    }
    resume();
}

void SimpleCutscene::Pause_ShowConversationDialog_WaitClose_Resume(std::string dialogFile, std::string dialogKind)
{
    if (!CheckOnRunning()) return;
    PauseMainPlayable();
    // The timeline is already paused at this point, which matters because the service may call the
    // handler before it returns.
    std::function<void()> handler = ResumeThisRun();
    if (IsEditMode()) {
        EditModeBox("Fake CharactersConversationDialog, wait timer for close..., id='" + dialogFile + "_" + dialogKind +
                        "'",
                    handler);
        return;
    }
    std::vector<Playables::ObjectAnimations*> characters;
    // Only a test start passes its bound characters along; in a real run the list stays empty.
    if (!IsRealMode())
        if (const IRunArgs* args = RunArgs())
            for (const auto& binding : args->ObjectAnimationsBindings())
                characters.push_back(binding.ObjectAnimations.Get());
    // Stays false both when the service refuses and when it throws, so the two cases share the
    // forced continue below.
    bool shown = false;
    try {
        shown =
            CutsceneServices::Singleton().Services().DisplayConversation(dialogFile, dialogKind, characters, handler);
    } catch (const std::exception& e) {
        Log().LogError(e.what());
    }
    if (!shown) {
        Logger::LogErrorStatic("failed DisplayFromFile, forced continue, dialogFile='" + dialogFile +
                               "', dialogKind='" + dialogKind + "'");
        handler();
    }
}

void SimpleCutscene::Pause_ShowComics_WaitClose_Resume(std::string name)
{
    if (!CheckOnRunning()) return;
    PauseMainPlayable();
    std::function<void()> resume = ResumeThisRun();
    if (IsEditMode()) {
        EditModeBox("Fake Comics, wait timer for close..., name='" + name + "'", resume);
        return;
    }
    bool running = false;
    try {
        // The service takes over the callback only if it returns true. On false or an exception
        // the timeline is resumed here.
        running = CutsceneServices::Singleton().Services().RunComic(name, resume);
    } catch (const std::exception& e) {
        Log().LogError(e.what());
    }
    // A comic that cannot run would keep the timeline paused for ever.
    if (!running) {
        Log().LogError("failed RunNew, forced continue, name='" + name + "'");
        resume();
    }
}

void SimpleCutscene::Pause_WaitClickOnObject_Resume(std::string kind)
{
    if (!CheckOnRunning()) return;
    // The first binding with a matching id wins. Both lookups come before the pause, so an unknown
    // id or a destroyed character logs an error and lets the timeline play on, with no tap to wait
    // for.
    const ObjectAnimationsBinding* binding = nullptr;
    if (const IRunArgs* args = RunArgs())
        for (const auto& candidate : args->ObjectAnimationsBindings())
            if (candidate.Id == kind) {
                binding = &candidate;
                break;
            }
    if (!binding) {
        Log().LogError(fmt::format("stop because objBinding null, objBinding='{0}', kind='{1}'", "null", kind));
        return;
    }
    Playables::ObjectAnimations* animations = binding->ObjectAnimations.Get();
    if (!animations) {
        Log().LogError(fmt::format("stop because obj null or destroyed, obj='{0}', kind='{1}'", "null", kind));
        return;
    }
    Engine::GameObject& object = animations->GetGameObject();
    Tap* tap = object.GetComponent<Tap>();
    // The Tap stays on the object afterwards and is found again by the next wait, so repeated
    // waits do not stack components.
    if (!tap) tap = object.AddComponent<Tap>();
    PauseMainPlayable();
    // The subscription outlives the first tap, so the flag makes the handler work once. Otherwise
    // a second tap on the character could resume a later pause of the same run, such as a battle.
    // The flag is shared because copies of the handler must see the same value.
    auto handler = [resume = ResumeThisRun(), done = std::make_shared<bool>(false)] {
        if (std::exchange(*done, true)) return;
        resume();
    };
    if (IsEditMode()) {
        EditModeBox("Fake Click, wait timer for close..., kind='" + kind + "'", handler);
        return;
    }
    // Kept with the run: a tap after the run has ended resumes nothing.
    AddToRun(tap->Completed().Subscribe([handler](Tap&) { handler(); }));
}

Engine::Component* SimpleCutscene::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<SimpleCutscene>();
    // The base copies the settings it owns; only the fields declared by this class are added by
    // hand, so a new one needs its own line here.
    CopySettingsTo(*copy);
    copy->stub_MyPets = stub_MyPets;
    copy->editModeDelay = editModeDelay;
    return copy;
}

} // namespace Game::Cutscenes::SimpleCutsceneLogic
