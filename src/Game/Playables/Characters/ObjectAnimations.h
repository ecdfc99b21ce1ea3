#pragma once

#include <memory>
#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"

namespace Engine {
class ComponentSettings;
}

namespace Game::Playables {

class AnimationPlayerArgs;

// The animations of a character, at the root of its template, with the values other code reads of it: the
// anchor of its status panel and speech, and its time scale. Only what the timeline clips need so far; the
// animation players come with the battle presentation, and until then a play does nothing but say so.
class ObjectAnimations final : public Engine::Component {
public:
    static constexpr float DefaultTimeScale = 1.0f;
    static constexpr const char* IdleAnimationName = "idle";

    Engine::Ref<Engine::Transform> statusTarget;
    float statusTargetOffsetY = 0.0f;

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value; }
    void ResetTimeScaleToDefault() { timeScale = DefaultTimeScale; }
    // Makes the named animation current (again, with `force`) and plays it with the arguments.
    void Play(const std::string& name, std::shared_ptr<const AnimationPlayerArgs> args, bool force);
    // The name the last `Play` asked for; empty before.
    const std::string& RequestedName() const { return requestedName; }
    int PlayCount() const { return playCount; }

    // {"statusTarget": {"ref": "Status"}, "statusTargetOffsetY": 0.4}
    static void Read(ObjectAnimations& animations, const Engine::ComponentSettings& settings);

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    float timeScale = DefaultTimeScale;
    std::string requestedName;
    int playCount = 0;
};

} // namespace Game::Playables
