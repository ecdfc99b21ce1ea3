/*
 * Teaches a runtime the names that content may use: track kinds with their clip readers, easing
 * names for calls, and component types with their settings readers. RegisterKind builds the reader
 * for one track type and files it under the track's own kind string; RegisterPlayables calls it
 * for the game's tracks and then fills the enum and type registries. A new track or component of
 * this group has to be added here before content can name it.
 */
#include "Game/Playables/PlayablesTypes.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Timeline/TrackKinds.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/CastEffects/OnyraCardEffect.h"
#include "Game/Playables/CastEffects/OnyraCardEffectPool.h"
#include "Game/Playables/CastEffects/SkillCard.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Clips/AnimationClips.h"
#include "Game/Playables/Clips/CallAction.h"
#include "Game/Playables/Clips/CallMethod.h"
#include "Game/Playables/Clips/CameraAndSpeech.h"
#include "Game/Playables/Clips/DrawLine.h"
#include "Game/Playables/Clips/MaterialAndVisibility.h"
#include "Game/Playables/Clips/ParticleSystemClip.h"
#include "Game/Playables/Clips/PlayEffect.h"
#include "Game/Playables/Clips/Shoot.h"
#include "Game/Playables/Clips/TransformClips.h"
#include "Game/Playables/Effects/EffectsManager.h"
#include "Game/Playables/Effects/MoveFromOffsetToStartAnimation.h"
#include "Game/Playables/Effects/RaceEffect.h"
#include "Game/Playables/Effects/TimelinePlayer.h"
#include "Game/Playables/Helper/PlayableDirectorHelper.h"
#include "Game/Playables/Projectiles/Muzzle.h"
#include "Game/Playables/Projectiles/Projectile.h"
#include "Game/Playables/Projectiles/ProjectilesContainer.h"
#include "Game/Playables/Projectiles/TargetStubSingleton.h"
#include "Game/UI/Elements/ElementTypes.h"

namespace Game::Playables {

namespace {
// Every kind's track reads its binding id; the clips read their own settings.
template <class TTrack>
void RegisterKind(Engine::TrackKinds& kinds)
{
    using Clip = typename TTrack::ClipType;
    // The reader's shape is chosen at compile time from the signature of Clip::Read: a clip that
    // needs the runtime gets a lambda that supplies it, and any other function is stored as it is.
    // Clip::Read must not be overloaded, or taking its address here would be ambiguous.
    Engine::TrackKinds::ClipReader read;
    if constexpr (std::is_invocable_v<decltype(&Clip::Read), const Engine::ComponentSettings&, Engine::Runtime&>) {
        // The reader holds this raw pointer for as long as it is registered, so the runtime must
        // outlive its use.
        Engine::Runtime* runtime = &kinds.GetRuntime();
        read = [runtime](const Engine::ComponentSettings& s) { return Clip::Read(s, *runtime); };
    } else {
        read = &Clip::Read;
    }
    kinds.Register<TTrack>(std::string(TTrack::kind), std::move(read),
                           [](Engine::TrackAsset& track, const Engine::ComponentSettings& s) {
                               // The binding id is optional: a track without the setting keeps the
                               // id it was made with. The cast relies on this function being
                               // registered for TTrack, so that it is handed no other kind of
                               // track.
                               if (s.Has("trackBindingId"))
                                   static_cast<TTrack&>(track).SetTrackBindingId(s.String("trackBindingId"));
                           });
}
} // namespace

void RegisterPlayables(Engine::Runtime& runtime)
{
    Engine::TrackKinds& kinds = runtime.Animation().Tracks();
    RegisterKind<CallActionTrack>(kinds);
    RegisterKind<CallMethodTrack>(kinds);
    RegisterKind<CameraTrack>(kinds);
    RegisterKind<ObjectSpeechTrack>(kinds);
    RegisterKind<ChangeMaterialPropertyTrack>(kinds);
    RegisterKind<ReplaceMaterialTrack>(kinds);
    RegisterKind<SetActiveTrack>(kinds);
    RegisterKind<ChangeTransformTrack>(kinds);
    RegisterKind<AlignToObjectDirectionTrack>(kinds);
    RegisterKind<AnimatorTrack>(kinds);
    RegisterKind<ObjectAnimationsTrack>(kinds);
    RegisterKind<PlayableDirectorTrack>(kinds);
    RegisterKind<ParticleSystemTrack>(kinds);
    RegisterKind<DrawLineTrack>(kinds);
    RegisterKind<ShootTrack>(kinds);
    RegisterKind<PlayEffectTrack>(kinds);

    // Timelines may name easing kinds in their calls too.
    std::vector<std::pair<std::string, Engine::Ease>> eases;
    // The names come from the engine's own list of eases, so an ease added there can be named
    // without a change here.
    for (Engine::Ease ease : Engine::allEases) eases.emplace_back(std::string(Engine::EaseName(ease)), ease);
    runtime.Calls().RegisterEnum<Engine::Ease>(std::move(eases));

    // Types given a Read function take settings from content through it. Those registered by name
    // alone hand over no reader, as with PlayableDirectorHelper, which finds its director on its
    // own object.
    runtime.Types().Register<AnimationPlayerArgsComponent>("AnimationPlayerArgsComponent");
    runtime.Types().Register<PlayableDirectorHelper>("PlayableDirectorHelper");
    runtime.Types().Register<ParticleSystemEventTrigger>("ParticleSystemEventTrigger");
    runtime.Types().Register<ObjectAnimations>("ObjectAnimations", &ObjectAnimations::Read);
    runtime.Types().Register<Muzzle>("Muzzle", &Muzzle::Read);
    runtime.Types().Register<TargetStubSingleton>("TargetStubSingleton");
    // Muzzle::PrefabPlaysDeathOnFloor looks for this type name and the "playDeathOnFloor" setting
    // as plain strings in a template's description, so renaming either one on this side alone
    // would make it answer false without any error.
    runtime.Types().Register<Projectile>("Projectile", &Projectile::Read);
    runtime.Types().Register<ProjectilesContainer>("ProjectilesContainer");
    runtime.Types().Register<TimelinePlayer>("TimelinePlayer");
    runtime.Types().Register<Effect>("Effect", &Effect::Read);
    runtime.Types().Register<MoveFromOffsetToStartAnimation>("MoveFromOffsetToStartAnimation",
                                                             &MoveFromOffsetToStartAnimation::Read);
    runtime.Types().Register<RaceEffect>("RaceEffect");
    // The cast effects carry their whole card, which is made of the UI's elements.
    Elements::ElementTypes::Register(runtime.Types());
    runtime.Types().Register<SkillCard>("SkillCard", &SkillCard::Read);
    runtime.Types().Register<OnyraCardEffect>("OnyraCardEffect", &OnyraCardEffect::Read);
    runtime.Types().Register<OnyraCardEffectPool>("OnyraCardEffectPool");
    runtime.Types().Register<ParticleSystemAdjuster0>("ParticleSystemAdjuster0", &ParticleSystemAdjuster0::Read);
}

} // namespace Game::Playables
