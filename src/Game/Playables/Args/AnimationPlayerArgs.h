#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"

namespace Engine {
class Director;
}

namespace Game::Playables {

class ShootArgs;

// What a call-action clip's tag stands for: moments the battle presentation waits for.
enum class CallActionClipTag { None = 0, AnimComplete = 10, AnimFinish = 11, UltimateEnd = 20 };

// The action of a tag, or an empty function when the tag is not handled.
using GetActionByCallActionClipTag = std::function<std::function<void()>(CallActionClipTag)>;

// A start and a target in the world.
struct FromToArgs {
    Engine::Vector3 From;
    Engine::Vector3 To;
};

// The values of one play of a timeline that its clips cannot hold themselves: shot arguments, the actions of
// call-action tags and a pair of points. Shared by every director it is attached to.
class AnimationPlayerArgs {
public:
    explicit AnimationPlayerArgs(std::shared_ptr<ShootArgs> shootArgs = nullptr,
                                 GetActionByCallActionClipTag getAction = {},
                                 std::optional<FromToArgs> fromToArgs = std::nullopt)
        : ShootArgsValue(std::move(shootArgs)), GetActionByTag(std::move(getAction)), FromTo(fromToArgs)
    {
    }
    bool HasShootArgs() const { return ShootArgsValue != nullptr; }

    const std::shared_ptr<ShootArgs> ShootArgsValue;
    const GetActionByCallActionClipTag GetActionByTag;
    const std::optional<FromToArgs> FromTo;
};

// The run arguments in force for the timelines of the director on the same object. Clips read them when their
// nodes are made, so they are attached before the director plays and hold for that whole play.
class AnimationPlayerArgsComponent final : public Engine::Component {
public:
    std::shared_ptr<const AnimationPlayerArgs> Args;

    // The component of the director's object (added when missing) takes `args`; none replaces earlier ones.
    static void Init(Engine::Director& director, std::shared_ptr<const AnimationPlayerArgs> args);
    void Init(std::shared_ptr<const AnimationPlayerArgs> args) { Args = std::move(args); }
    void Clear() { Args.reset(); }
    // Adds no component.
    static void Clear(Engine::Director& director);
    // The arguments on exactly this object (not its parents or children); null without.
    static const AnimationPlayerArgs* Of(const Engine::GameObject& owner);

protected:
    // The arguments belong to one play of the original: a copy starts without.
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Playables
