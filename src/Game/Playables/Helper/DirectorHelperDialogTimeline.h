#pragma once

#include <memory>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Playables/Helper/PlayableDirectorHelper.h"
#include "Game/UI/Framework/Dialogs/DialogServices.h"

namespace Game::Playables {

// A dialog's show or hide animation played by a director helper: the dialog hears the helper's stop, with
// whether the timeline ran to its end. A helper that is gone plays nothing and never stops.
class DirectorHelperDialogTimeline final : public IDialogTimeline {
public:
    explicit DirectorHelperDialogTimeline(PlayableDirectorHelper& helper);

    void Play() override;
    Engine::Event<bool>& Stopped() override { return stopped; }

    // The dialog base's hook for a helper that may be absent (null then).
    static std::shared_ptr<IDialogTimeline> For(PlayableDirectorHelper* helper);

private:
    Engine::Ref<PlayableDirectorHelper> helper;
    Engine::Subscription watch;
    Engine::Event<bool> stopped;
};

} // namespace Game::Playables
