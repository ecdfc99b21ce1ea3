/*
 * Holds the name, wrap mode and clip of a character's animations and fills in values that saved
 * data lacks. Each such value has a flag telling whether it was ever set, and the serialization
 * callbacks use the flags to apply defaults once.
 */
#include "Game/Playables/Characters/AnimationData.h"

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Playables {

AbstractAnimationData::AbstractAnimationData(std::string name, AnimationWrapMode extrapolationMode)
    : name(std::move(name)), extrapolationMode(extrapolationMode)
{
    // The parameter of the same name has been moved from, so the check must go through this.
    if (this->name.empty()) throw ArgumentNullException("name");
}

std::string AbstractAnimationData::ToString() const
{
    return fmt::format("<{0}:{1}>", name, static_cast<int>(ExtrapolationMode()));
}

void AbstractAnimationData::TryInitExtrapolationMode()
{
    if (extrapolationModeInited) return;
    // Logged before the flag is set; ToString already prints the default, because
    // ExtrapolationMode() ignores the stored value until then.
    Engine::Debug::Log(fmt::format("Set extrapolationMode to default, this:{0}", ToString()));
    extrapolationMode = DefaultExtrapolationMode;
    extrapolationModeInited = true;
}

SimpleAnimationData::SimpleAnimationData(std::string name, AnimationWrapMode extrapolationMode,
                                         std::shared_ptr<Engine::AnimationClip> animationClip)
    : AbstractAnimationData(std::move(name), extrapolationMode), animationClip(std::move(animationClip))
{
    if (!this->animationClip) throw ArgumentNullException("animationClip");
}

SimpleAnimationData SimpleAnimationData::Loaded(std::string name, std::optional<AnimationWrapMode> extrapolationMode,
                                                std::shared_ptr<Engine::AnimationClip> animationClip,
                                                std::optional<bool> useEasyIn)
{
    // The constructor marks both values as set, so the flags are corrected afterwards, and before
    // the callback that reads them. An absent easing flag passes through false and ends as true; a
    // saved false stays false.
    SimpleAnimationData data(std::move(name), extrapolationMode.value_or(DefaultExtrapolationMode),
                             std::move(animationClip));
    data.extrapolationModeInited = extrapolationMode.has_value();
    data.useEasyIn = useEasyIn.value_or(false);
    data.useEasyInInited = useEasyIn.has_value();
    data.OnAfterDeserialize();
    return data;
}

void SimpleAnimationData::OnAfterDeserialize()
{
    if (useEasyInInited) return;
    useEasyIn = true;
    useEasyInInited = true;
}

} // namespace Game::Playables
