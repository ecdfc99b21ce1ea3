#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Timeline/Director.h"

namespace Engine {
class AnimationClip;
}

namespace Game::Playables {

// How a character's animation ends: hold its last frame, loop, or stop (the director's wrap mode).
using AnimationWrapMode = Engine::DirectorWrapMode;

// What every animation of a character is known by: its name and how it ends.
class IAnimationData {
public:
    virtual ~IAnimationData() = default;
    virtual const std::string& Name() const = 0;
    virtual AnimationWrapMode ExtrapolationMode() const = 0;
};

// The authored part of an animation. Data saved before the wrap mode existed carries none: it reads as "none"
// and is given that value, with a note in the log, when it is next saved or loaded.
class AbstractAnimationData : public IAnimationData {
public:
    static constexpr AnimationWrapMode DefaultExtrapolationMode = AnimationWrapMode::None;

    // An empty name fails with an argument-null error naming "name".
    AbstractAnimationData(std::string name, AnimationWrapMode extrapolationMode);

    const std::string& Name() const override { return name; }
    AnimationWrapMode ExtrapolationMode() const override
    {
        return extrapolationModeInited ? extrapolationMode : DefaultExtrapolationMode;
    }
    bool IsExtrapolationModeInited() const { return extrapolationModeInited; }

    virtual void OnBeforeSerialize() { TryInitExtrapolationMode(); }
    virtual void OnAfterDeserialize() { TryInitExtrapolationMode(); }
    std::string ToString() const;

protected:
    void TryInitExtrapolationMode();

    std::string name;
    AnimationWrapMode extrapolationMode = DefaultExtrapolationMode;
    bool extrapolationModeInited = true;
};

// One authored animation clip of a character, played on the character's animator.
class SimpleAnimationData final : public AbstractAnimationData {
public:
    // A missing clip fails with an argument-null error naming "animationClip".
    SimpleAnimationData(std::string name, AnimationWrapMode extrapolationMode,
                        std::shared_ptr<Engine::AnimationClip> animationClip);
    // As loaded from saved data, where a value never saved is absent; the load callback has run.
    static SimpleAnimationData Loaded(std::string name, std::optional<AnimationWrapMode> extrapolationMode,
                                      std::shared_ptr<Engine::AnimationClip> animationClip,
                                      std::optional<bool> useEasyIn);

    const std::shared_ptr<Engine::AnimationClip>& AnimationClip() const { return animationClip; }
    // Blend the clip in at its start.
    bool UseEasyIn() const { return useEasyIn; }
    void SetUseEasyIn(bool value) { useEasyIn = value; }

    // Gives an easing flag never saved its default; the wrap mode stays as loaded.
    void OnAfterDeserialize() override;

private:
    std::shared_ptr<Engine::AnimationClip> animationClip;
    bool useEasyIn = true;
    bool useEasyInInited = true;
};

// A timeline the character template carries ready-made, known by its director object's name.
class ComplexAnimationData final : public AbstractAnimationData {
public:
    using AbstractAnimationData::AbstractAnimationData;
};

} // namespace Game::Playables
