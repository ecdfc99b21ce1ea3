#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Reactive/Event.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/EventHandlers.h"
#include "Game/Cutscenes/Abstract/Cutscene.h"

namespace Game::Cutscenes::SimpleCutsceneLogic {

// The arguments the game hands a run: where flagged characters go on completion, and the characters to bind.
class RunArgs final : public IRunArgs {
public:
    // Missing bindings fail with an argument-null error naming "objectAnimationsBindings"; the parent may be null.
    RunArgs(Engine::Transform* objectsParentOnCompleted,
            std::optional<std::vector<ObjectAnimationsBinding>> objectAnimationsBindings);

    Engine::Transform* ObjectsParentOnCompleted() const override { return objectsParentOnCompleted.Get(); }
    const std::vector<ObjectAnimationsBinding>& ObjectAnimationsBindings() const override { return bindings; }

private:
    Engine::Ref<Engine::Transform> objectsParentOnCompleted;
    std::vector<ObjectAnimationsBinding> bindings;
};

// The template's own arguments: what a test start binds.
class RunArgsComponent final : public Cutscenes::RunArgsComponent, public IRunArgs {
public:
    Engine::Ref<Engine::Transform> objectsParentOnCompleted;
    std::vector<ObjectAnimationsBinding> objectAnimationsBindings;

    Engine::Transform* ObjectsParentOnCompleted() const override { return objectsParentOnCompleted.Get(); }
    const std::vector<ObjectAnimationsBinding>& ObjectAnimationsBindings() const override
    {
        return objectAnimationsBindings;
    }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

// Reports pointer clicks on its object.
class Tap final : public Engine::Component, public Engine::IPointerClick {
public:
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnCompleted();
    Engine::Event<Tap&>& Completed() { return completed; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Engine::Event<Tap&> completed;
};

// The game's cutscene: the characters of its run arguments, and the pauses its timelines ask for (a battle, a
// conversation, a comic, a tap on a character), each resuming the timeline when it is over. A run started by the
// game reaches the rooms, dialogs and comics through the installed services; a test start makes up its team from
// the template's settings; outside play a message box stands in for each pause and closes after `editModeDelay`.
class SimpleCutscene final : public Cutscene<IRunArgs> {
public:
    std::vector<std::string> stub_MyPets;
    float editModeDelay = 0.5f;

    static void RegisterCalls(Engine::NamedCalls& calls);

    void SpawnPlayerTeam(double duration);
    void Pause_DoBattle_Resume();
    void Pause_ShowConversationDialog_WaitClose_Resume(std::string dialogFile, std::string dialogKind);
    void Pause_ShowComics_WaitClose_Resume(std::string name);
    void Pause_WaitClickOnObject_Resume(std::string kind);

protected:
    Engine::Object* GetNewGenericBinding(const std::string& trackBindingId, TrackBindingType trackBindingType,
                                         const Cutscenes::IRunArgs* runArgs) override;
    // kept-empty: PrepareCleanState, the standard cutscene keeps nothing of its own per run.
    void PrepareCleanState() override {}
    // kept-empty: PrepareForStartInternal, the standard cutscene needs nothing more at the start.
    void PrepareForStartInternal() override {}
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    static Engine::Task<> DoBattle(Engine::Ref<SimpleCutscene> self, std::uint64_t run);
    bool IsEditMode() const;
    // A message box standing in for a pause outside play; `then` runs when it closes after the delay.
    void EditModeBox(std::string message, std::function<void()> then);
    // Resumes the timeline only while the run that paused it lasts.
    std::function<void()> ResumeThisRun();
    std::string StubPetsText() const;
};

} // namespace Game::Cutscenes::SimpleCutsceneLogic
