/*
 * Shows a two-point line for as long as a clip runs. The clip resolves its renderer through the
 * graph and takes the two points from the owner's run arguments, and the behaviour writes them
 * once at the start, so the line does not follow anything that moves later.
 */
#include "Game/Playables/Clips/DrawLine.h"

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Timeline/Director.h"
#include "Game/Playables/Clips/ClipReading.h"

namespace Game::Playables {

void DrawLineBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    Engine::LineRenderer* line = LineRenderer();
    if (!line) return;
    // The count goes first so that indices 0 and 1 exist when the points are written.
    line->SetPositionCount(2);
    line->SetPosition(0, Args().From);
    line->SetPosition(1, Args().To);
}

void DrawLineBehaviour::OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                                           const Engine::FrameData* frame)
{
    BaseBehaviour::OnBehaviourStopped(node, e, frame);
    Engine::LineRenderer* line = LineRenderer();
    // Unlike the start, which returns quietly, the stop warns about a missing renderer.
    if (!line) {
        Engine::Debug::LogWarning(fmt::format("null {0}, {1}", "LineRenderer", ToString()));
        return;
    }
    line->SetPositions({Engine::Vector3(), Engine::Vector3()});
    line->SetPositionCount(0);
}

std::shared_ptr<Engine::ClipAsset> DrawLineClip::Read(const Engine::ComponentSettings& settings)
{
    auto asset = std::make_shared<DrawLineClip>();
    asset->lineRenderer.exposedName = ReadExposedName(settings, "lineRenderer");
    return asset;
}

DrawLineClipData DrawLineClip::GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner)
{
    (void)owner;
    return {Engine::Ref<Engine::LineRenderer>(graph.Resolver().Resolve(lineRenderer))};
}

std::optional<FromToArgs> DrawLineClip::GetArgs(Engine::GameObject& owner)
{
    const AnimationPlayerArgs* args = AnimationPlayerArgsComponent::Of(owner);
    if (!args) return std::nullopt;
    // Arguments without points draw nothing to speak of: both ends at the origin.
    return args->FromTo.value_or(FromToArgs{});
}

} // namespace Game::Playables
