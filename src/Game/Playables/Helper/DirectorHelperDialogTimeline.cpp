/*
 * Turns a director helper's stop into a plain completed-or-not flag for a dialog, and passes the
 * dialog's play request back.
 */
#include "Game/Playables/Helper/DirectorHelperDialogTimeline.h"

namespace Game::Playables {

DirectorHelperDialogTimeline::DirectorHelperDialogTimeline(PlayableDirectorHelper& helper) : helper(&helper)
{
    watch =
        helper.Stopped().Subscribe([this](PlayableDirectorHelper&, const PlayableDirectorHelper::StoppedEventArgs& e) {
            stopped.Raise(e.IsCompleted);
        });
}

void DirectorHelperDialogTimeline::Play()
{
    // The helper can be destroyed before the dialog, so it is looked up anew on each play.
    if (auto* alive = helper.Get()) alive->Play();
}

std::shared_ptr<IDialogTimeline> DirectorHelperDialogTimeline::For(PlayableDirectorHelper* helper)
{
    if (!helper) return nullptr;
    return std::make_shared<DirectorHelperDialogTimeline>(*helper);
}

} // namespace Game::Playables
