#pragma once

#include <memory>
#include <optional>

#include "Engine/Objects/Component.h"

namespace Engine {
class Tween;
}

namespace Game::Elements {

// A trailing second filler on its own rectangle: each play moves it linearly from where it stands to a new
// fraction. The very first play (and the first after a clearing stop) jumps straight to its target.
class ExtraFiller1 final : public Engine::Component {
public:
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }

    void Play(float toNormalizedProgress, std::optional<float> customDuration = std::nullopt);
    // With `isClearVars` the next play jumps again.
    void Stop(bool isClearVars = false);
    bool IsPlaying() const { return tween != nullptr; }
    std::optional<float> From() const { return from; }
    float To() const { return to; }

protected:
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    float duration = 1.0f;
    std::optional<float> from;
    float to = 0.0f;
    std::shared_ptr<Engine::Tween> tween;
    int playMethodStartedCount = 0;
};

} // namespace Game::Elements
