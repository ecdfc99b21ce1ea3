#pragma once

#include <memory>
#include <vector>

#include "Engine/Animation/Tween.h"

namespace Engine {

// Tweens played one after the other as one tween: its duration is the sum of theirs, and its settings (loops,
// rewind, restart, pause, kill) act on the whole. A member takes its start value when the sequence first reaches
// it; going back (a loop, a rewind, a restart) puts the members passed back to their start values, latest first.
class TweenSequence final : public Tween {
public:
    // With a `lifetime` object the sequence dies with it.
    static std::shared_ptr<TweenSequence> Create(const Object* lifetime = nullptr);

    // Moves `tween` into the sequence at its end: from now on the sequence drives it, not the animation phase.
    // Meant for before the sequence starts.
    TweenSequence& Append(const std::shared_ptr<Tween>& tween);
    std::size_t Count() const { return parts.size(); }

    TweenSequence(Ref<Object> lifetime, bool hasLifetime) : Tween(0.0f, std::move(lifetime), hasLifetime) {}

protected:
    void Capture() override {}
    void Apply(float progress) override;

private:
    struct Part {
        std::shared_ptr<Tween> tween;
        float start = 0.0f;
        bool captured = false;
    };

    std::vector<Part> parts;
    float total = 0.0f;
};

} // namespace Engine
