/*
 * Starts a named effect when its clip starts and does not wait for it. The place is settled in two
 * steps: GetClipData picks the transform to play at, and OnBehaviourStarted reads that transform's
 * position at the moment of starting.
 */
#include "Game/Playables/Clips/PlayEffect.h"

#include <exception>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Extensions/TransformExtension.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Effects/EffectsManager.h"
#include "Game/Utils/Logger.h"

namespace Game::Playables {

namespace {
Logger& PlayEffectLogger()
{
    static Logger& logger = Logger::Create("PlayEffectBehaviour");
    return logger;
}

// Nobody awaits the play: a failure to get the effect is told here rather than lost.
Engine::Task<> PlayTold(std::string name, Engine::Vector3 position)
{
    // Name and position are taken by value, so they live in the coroutine's own frame; references
    // could dangle once the caller has returned while the play is still pending.
    try {
        co_await EffectsManager::Singleton().Play(name, position);
    } catch (const std::exception& e) {
        PlayEffectLogger().LogError(fmt::format("cannot play effect {0}: {1}", name, e.what()));
    }
}
} // namespace

void PlayEffectBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    Engine::Transform* target = ClipData().Target.Get();
    // Read once, so the effect is given a fixed point and not a transform to follow. Without a
    // target it gets a default Vector3.
    const Engine::Vector3 position = target ? target->Position() : Engine::Vector3();
    PlayTold(ClipData().EffectName, position).Forget();
}

std::shared_ptr<Engine::ClipAsset> PlayEffectClip::Read(const Engine::ComponentSettings& settings)
{
    auto asset = std::make_shared<PlayEffectClip>();
    asset->effectName = settings.String("effectName");
    if (asset->effectName.empty()) settings.Fail("effectName", "a play-effect clip names the effect it plays");
    return asset;
}

PlayEffectClipData PlayEffectClip::GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner)
{
    (void)graph;
    auto* animations = owner.GetComponentInParent<ObjectAnimations>();
    Engine::Transform& character = animations ? animations->GetTransform() : owner.GetTransform();
    // The search begins at the character and not at the owner, so a marker in another branch of
    // the character is found too.
    Engine::Transform* target = TransformExtension::FindDeepChild(character, "bounds");
    if (!target) {
        Engine::Debug::LogWarning(fmt::format(
            "null target from bounds, use objectAnimations.transform, owner:{0}, effectName:{1}, objectAnimations:{2}",
            owner.Name(), effectName, animations ? std::string(animations->GetGameObject().Name()) : "null"));
        target = &character;
    }
    return {effectName, Engine::Ref<Engine::Transform>(target)};
}

} // namespace Game::Playables
