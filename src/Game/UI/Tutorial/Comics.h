#pragma once

#include <functional>
#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"

namespace Engine {
class Animator;
class Runtime;
} // namespace Engine

namespace Game::Tutorial {

class Comics;

class ComicsEventArgs {
public:
    // Throws ArgumentNullException "sender" for a null comic.
    explicit ComicsEventArgs(Comics* sender);
    Comics& Sender() const { return *sender; }

private:
    Comics* sender;
};

// A short animated picture story over the main UI: its animation (state "main" on layer 0) stops at marked
// pauses until the template's control resumes it, and reports its end. The overlay is put away meanwhile.
class Comics final : public Engine::Component {
public:
    // Loads "Comics/<name>", shows it under the main UI's comics container and runs it; `completedCallback` runs
    // at its end, before the overlay comes back. Throws "null comicsPrefab, path='Comics/<name>'" when there is no
    // such comic (nothing is shown then).
    static Comics& RunNew(const std::string& name, std::function<void()> completedCallback);

    // The calls by name of the template's control and the clip's events; made before a template is read, as its
    // control's call is checked then.
    static void RegisterCalls(Engine::Runtime& runtime);

    void Run();
    // Animation events of the template.
    void Call_PauseAnimator(int stateType);
    void Call_ResumeAnimator();
    void Call_Completed();
    void PauseAnimator(bool pause);
    void PlayFromCurEv();

    int StateOnPause() const { return stateOnPause; }

    Engine::Ref<Engine::Animator> animator;
    std::string state;

    // Raised at the comic's end.
    Engine::Event<Comics&, const ComicsEventArgs&>& Completed() { return completed; }
    // Raised for every comic `RunNew` starts.
    static Engine::Event<Comics&, const ComicsEventArgs&>& StartedComics();

protected:
    void Awake() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void OnCompleted(const ComicsEventArgs& e);

    int stateOnPause = -1;
    Engine::Event<Comics&, const ComicsEventArgs&> completed;
};

} // namespace Game::Tutorial
