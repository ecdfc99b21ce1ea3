/*
 * Changes the look or the visibility of a bound object while a clip runs: one behaviour sweeps a
 * float property of the renderer's material, one swaps the renderer's shared material, one
 * switches the game object on or off. The two material behaviours save the old state at the start
 * and put it back at the stop when their clip asks for it, with TakeRestore and the restored flag
 * allowing that once per start. The visibility behaviour saves nothing and just applies what was
 * authored for the start and for the stop.
 */
#include "Game/Playables/Clips/MaterialAndVisibility.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Resources/AssetCache.h"
#include "Game/Extensions/TransformExtension.h"
#include "Game/Playables/Clips/ClipReading.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Playables {

namespace {
Logger& MaterialLogger()
{
    static Logger& logger = Logger::Create("ChangeMaterialPropertyBehaviour");
    return logger;
}
Logger& ReplaceLogger()
{
    static Logger& logger = Logger::Create("Game.Playables.ReplaceMaterialBehaviour");
    return logger;
}
// One restore per start: a second stop without a start in between is told and changes nothing.
bool TakeRestore(bool enabled, bool& restored, const Logger& logger, const std::string& who)
{
    // Checked before the flag, so a clip that does not restore can stop repeatedly without an
    // error.
    if (!enabled) return false;
    if (restored) {
        logger.LogError(fmt::format("Already restored, stop, \n this:{0}", who));
        return false;
    }
    restored = true;
    return true;
}
// Lives at namespace scope because the array behind an initializer_list lasts only as long as the
// list it initialises; both Enum calls of SetActiveClip::Read use it.
const std::initializer_list<std::pair<std::string_view, SetActiveActionType>> actionNames = {
    {"None", SetActiveActionType::None},
    {"Activate", SetActiveActionType::Activate},
    {"Deactivate", SetActiveActionType::Deactivate}};
} // namespace

void ChangeMaterialPropertyBehaviour::Init(const Engine::TimelineClip& clip, Engine::Renderer* binding,
                                           ChangeMaterialPropertyClipData data, NullArgs args,
                                           Engine::GameObject& owner)
{
    // The base goes first: the next line reads the property from ClipData(), and data has been
    // moved away by then.
    BaseBehaviour::Init(clip, binding, std::move(data), args, owner);
    // The property is authored without the leading underscore: "Alpha" becomes "_Alpha", while
    // "_Alpha" would become "__Alpha".
    propertyName = "_" + ClipData().Property;
}

std::shared_ptr<Engine::Material> ChangeMaterialPropertyBehaviour::Material() const
{
    Engine::Renderer* renderer = TrackBinding();
    return renderer ? renderer->GetMaterial() : nullptr;
}

void ChangeMaterialPropertyBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    // Arms the restore for this run; without it the stop of a second run would be logged as
    // already restored.
    restored = false;
    const auto material = Material();
    // Stays empty when there is no material, so TryRestore does not write back a value that was
    // never read.
    initialValue = material ? std::optional<float>(material->GetFloat(propertyName)) : std::nullopt;
}

void ChangeMaterialPropertyBehaviour::OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnTick(node, frame);
    const float t = std::clamp(GetNormalizedPassedTime(node), 0.0f, 1.0f);
    // From 0.2 to 1.0 at a quarter of the clip: 0.2 + 0.8 * 0.25 = 0.4. A maximum below the
    // minimum makes the value fall.
    const float value = ClipData().MinValue + (ClipData().MaxValue - ClipData().MinValue) * t;
    if (const auto material = Material()) material->SetFloat(propertyName, value);
}

void ChangeMaterialPropertyBehaviour::OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                                                         const Engine::FrameData* frame)
{
    BaseBehaviour::OnBehaviourStopped(node, e, frame);
    TryRestore();
}

// Without Revertable the material keeps the value of the last tick.
void ChangeMaterialPropertyBehaviour::TryRestore()
{
    if (!TakeRestore(ClipData().Revertable, restored, MaterialLogger(), ToString())) return;
    if (const auto material = Material(); material && initialValue) material->SetFloat(propertyName, *initialValue);
    initialValue.reset();
}

std::shared_ptr<Engine::ClipAsset> ChangeMaterialPropertyClip::Read(const Engine::ComponentSettings& settings,
                                                                    Engine::Runtime& runtime)
{
    auto asset = std::make_shared<ChangeMaterialPropertyClip>();
    asset->materialAsset = ReadMaterial(settings, "materialAsset", runtime);
    asset->material.exposedName = ReadExposedName(settings, "material");
    asset->property = settings.String("property");
    // Both limits default to 0, so a clip that names neither holds the property at 0.
    asset->minValue = settings.Float("minValue", 0.0f);
    asset->maxValue = settings.Float("maxValue", 0.0f);
    asset->revertable = settings.Bool("revertable", false);
    return asset;
}

ChangeMaterialPropertyClipData ChangeMaterialPropertyClip::GetClipData(Engine::TimelineGraph& graph,
                                                                       Engine::GameObject& owner)
{
    (void)owner;
    // The exposed reference wins, and the material asset fills in when the director resolves
    // nothing; with neither, the result is null.
    auto resolved = graph.Resolver().Resolve(material);
    if (!resolved) resolved = materialAsset;
    const double length = TimelineClip() ? TimelineClip()->Duration() : 0.0;
    return {resolved, property, minValue, maxValue, static_cast<float>(length), revertable};
}

void ReplaceMaterialBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    restored = false;
    Engine::Renderer* renderer = TrackBinding();
    // Must be read before the swap, or the backup would be the clip's own material.
    materialBackup = renderer ? renderer->SharedMaterial() : nullptr;
    if (renderer) renderer->SetSharedMaterial(ClipData().Material);
}

void ReplaceMaterialBehaviour::OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                                                  const Engine::FrameData* frame)
{
    BaseBehaviour::OnBehaviourStopped(node, e, frame);
    TryRestore();
}

void ReplaceMaterialBehaviour::TryRestore()
{
    // If the clip does not restore, the replacement stays on the renderer after the stop.
    if (!TakeRestore(ClipData().RestoreMaterial, restored, ReplaceLogger(), ToString())) return;
    if (Engine::Renderer* renderer = TrackBinding()) renderer->SetSharedMaterial(materialBackup);
    materialBackup.reset();
}

std::shared_ptr<Engine::ClipAsset> ReplaceMaterialClip::Read(const Engine::ComponentSettings& settings,
                                                             Engine::Runtime& runtime)
{
    auto asset = std::make_shared<ReplaceMaterialClip>();
    asset->material = ReadMaterial(settings, "material", runtime);
    asset->exMaterial.exposedName = ReadExposedName(settings, "exMaterial");
    // Restores unless told otherwise, whereas revertable of the property clip is off by default.
    asset->restoreMaterial = settings.Bool("restoreMaterial", true);
    return asset;
}

ReplaceMaterialClipData ReplaceMaterialClip::GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner)
{
    (void)owner;
    auto resolved = graph.Resolver().Resolve(exMaterial);
    if (!resolved) resolved = material;
    return {resolved, restoreMaterial};
}

void SetActiveBehaviour::RefreshOld(Engine::Transform& bound, bool active) const
{
    if (!IsOldVersion()) return;
    Engine::Debug::LogWarning(fmt::format("IsOldVersion, active={0}, TrackBinding={1}", active,
                                          TransformExtension::GetHierarchyString(bound)));
    bound.GetGameObject().SetActive(active);
}

void SetActiveBehaviour::RefreshActionType(Engine::Transform& bound, SetActiveActionType action)
{
    switch (action) {
    case SetActiveActionType::None:
        return;
    case SetActiveActionType::Activate:
        bound.GetGameObject().SetActive(true);
        return;
    case SetActiveActionType::Deactivate:
        bound.GetGameObject().SetActive(false);
        return;
    }
    throw InvalidOperationException(fmt::format("Unexpected actionType={0}", static_cast<int>(action)));
}

void SetActiveBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    Engine::Transform* bound = RequireTrackBinding();
    if (!bound) return;
    RefreshOld(*bound, ClipData().ActiveOnStart);
    // Runs second and so has the last word: ActiveOnStart true with Deactivate leaves the object
    // inactive. None keeps the state RefreshOld left.
    RefreshActionType(*bound, ClipData().OnStarted);
}

void SetActiveBehaviour::OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                                            const Engine::FrameData* frame)
{
    BaseBehaviour::OnBehaviourStopped(node, e, frame);
    Engine::Transform* bound = TrackBinding();
    if (!bound) return;
    RefreshOld(*bound, ClipData().ActiveOnEnd);
    // Applied at every stop that has a binding; e is not consulted here, so an interrupted clip
    // gets it too.
    RefreshActionType(*bound, ClipData().OnCompleted);
}

std::shared_ptr<Engine::ClipAsset> SetActiveClip::Read(const Engine::ComponentSettings& settings, Engine::Runtime&)
{
    auto asset = std::make_shared<SetActiveClip>();
    asset->onStarted = settings.Enum("onStarted", ActionType::None, actionNames);
    asset->onCompleted = settings.Enum("onCompleted", ActionType::None, actionNames);
    asset->activeOnStart = settings.Bool("activeOnStart", true);
    asset->activeOnEnd = settings.Bool("activeOnEnd", true);
    return asset;
}

SetActiveClipData SetActiveClip::GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner)
{
    (void)graph, (void)owner;
    return {activeOnStart, activeOnEnd, onStarted, onCompleted};
}

} // namespace Game::Playables
