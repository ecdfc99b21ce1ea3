#pragma once

#include <memory>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

// The system back key (Escape) means one thing throughout the game: close what is on top. The message box
// first, else the top dialog, else the question whether to quit; nothing while a tutorial runs. Presses are
// handled one at a time.
class BackButtonHandler final : public ObjectSingleton<BackButtonHandler> {
public:
    // Replaces any earlier subscription: from the next frame each frame whose back key went down is a press.
    void Init();
    void Close();
    void ClearSingleton() override;

    // One press, as the per-frame check makes it.
    void OnBackPressed();

    static Engine::Task<void> HandleBackClicked();

private:
    static Engine::Task<void> Press(std::shared_ptr<bool> isClickRunning);

    Engine::Subscription disposable;
    std::shared_ptr<bool> isClickRunning;
};

} // namespace Game
