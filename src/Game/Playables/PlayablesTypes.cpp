#include "Game/Playables/PlayablesTypes.h"

#include <string>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Timeline/TrackKinds.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Clips/CallAction.h"
#include "Game/Playables/Helper/PlayableDirectorHelper.h"

namespace Game::Playables {

namespace {
// Every kind's track reads its binding id; the clips read their own settings.
template <class TTrack>
void RegisterKind(Engine::TrackKinds& kinds)
{
    kinds.Register<TTrack>(std::string(TTrack::kind), &TTrack::ClipType::Read,
                           [](Engine::TrackAsset& track, const Engine::ComponentSettings& s) {
                               if (s.Has("trackBindingId"))
                                   static_cast<TTrack&>(track).SetTrackBindingId(s.String("trackBindingId"));
                           });
}
} // namespace

void RegisterPlayables(Engine::Runtime& runtime)
{
    Engine::TrackKinds& kinds = runtime.Animation().Tracks();
    RegisterKind<CallActionTrack>(kinds);

    runtime.Types().Register<AnimationPlayerArgsComponent>("AnimationPlayerArgsComponent");
    runtime.Types().Register<PlayableDirectorHelper>("PlayableDirectorHelper");
}

} // namespace Game::Playables
