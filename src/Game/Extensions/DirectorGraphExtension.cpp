/*
 * Builds control clips for a director and answers questions about the root of a timeline graph.
 * The three queries build on each other: the clip test asks for the root's time, which in turn
 * looks up the root, so a missing root is handled in one place, as time 0.
 */
#include "Game/Extensions/DirectorGraphExtension.h"

#include <memory>
#include <string>

#include "Game/Extensions/MathUtils.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

Engine::TimelineClip& DirectorGraphExtension::CreateControlClip(Engine::ControlTrack& track, Engine::Director& director,
                                                                std::string_view clipNamePrefix, bool updateParticle)
{
    // Checked before the track is touched, so a refused director leaves no half-made clip behind.
    if (!director.Timeline()) throw ArgumentException("CreateControlClip: the director has no timeline");
    auto asset = std::make_shared<Engine::ControlClipAsset>();
    asset->sourceGameObject.exposedName.clear();
    asset->sourceGameObject.defaultValue = Engine::Ref<Engine::GameObject>(&director.GetGameObject());
    asset->updateParticle = updateParticle;
    // Made at run time around a template's own directors: the source keeps what it was, so particles that
    // go on after the clip are not frozen with it.
    asset->postPlayback = Engine::ControlPostPlayback::Revert;
    Engine::TimelineClip& clip = track.CreateDefaultClip();
    clip.SetAsset(std::move(asset));
    clip.SetDisplayName(std::string(clipNamePrefix) + clip.DisplayName());
    clip.SetDuration(director.Timeline()->Duration());
    return clip;
}

Engine::TimelineNode* DirectorGraphExtension::GetRootPlayable(const Engine::TimelineNode& playable)
{
    return playable.Graph().GetRoot(0);
}

float DirectorGraphExtension::GetRootPlayableTime(const Engine::TimelineNode& playable)
{
    const Engine::TimelineNode* root = GetRootPlayable(playable);
    return root ? static_cast<float>(root->Time()) : 0.0f;
}

bool DirectorGraphExtension::IsRootPlayableInsideClip(const Engine::TimelineNode& playable,
                                                      const Engine::TimelineClip& clip)
{
    // With a clip ending at 5 the tolerance is about 0.000005, so a root time of 5.000004 still
    // counts as inside and 5.00001 does not.
    const float time = GetRootPlayableTime(playable);
    return MathUtils::IsGreaterOrEqual(time, static_cast<float>(clip.Start())) &&
           MathUtils::IsLessOrEqual(time, static_cast<float>(clip.End()));
}

} // namespace Game
