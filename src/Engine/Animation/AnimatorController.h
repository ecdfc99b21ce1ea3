#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Resources/Asset.h"

namespace Engine {

class AnimationSystem;
class Runtime;

// The number a state name is known by (a 32-bit FNV-1a hash of its bytes): the same on every run.
int StateNameHash(std::string_view name);

// The states an animator moves through: layers of named states, each playing one clip at a speed, looping or
// going on to a next state at its end, with state callbacks by their registered names. An asset of kind
// "animator":
//   {"kind": "animator", "layers": [{"name": "Base", "default": "idle", "states": [
//       {"name": "idle", "clip": "Anim/Idle", "loop": true},
//       {"name": "hide", "clip": {"length": 0.3, "curves": [...]}, "speed": 2, "next": "idle",
//        "behaviours": ["SimpleInfoWindowSMB"]}]}]}
// A clip is a clip asset's path or a clip written in place; a state without one lasts no time. "loop" defaults
// to the clip's own flag; "default" to the first state. Names of states are unique per layer, callback names
// must be registered (AnimationSystem::RegisterStateBehaviour) when the asset is read.
class AnimatorController final : public Asset {
public:
    static constexpr std::string_view kind = "animator";

    struct State {
        std::string name;
        int nameHash = 0;
        std::shared_ptr<AnimationClip> clip;
        float speed = 1.0f;
        bool loop = false;
        // The state that follows at the end of a state that does not loop; -1 for none (it holds).
        int next = -1;
        std::vector<std::string> behaviours;

        float Length() const { return clip ? clip->Length() : 0.0f; }
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        int defaultState = 0;

        // -1 when there is none.
        int Find(std::string_view stateName) const;
        int Find(int nameHash) const;
    };

    AnimatorController() = default;
    std::string_view Kind() const override { return kind; }

    const std::vector<Layer>& Layers() const { return layers; }
    // For controllers made in code: a layer, then states on it (`next` by name, resolved by `Link`).
    Layer& AddLayer(std::string name);
    State& AddState(Layer& layer, std::string name, std::shared_ptr<AnimationClip> clip, bool loop);
    // The state `next` follows `state` at its end; throws std::invalid_argument for a name the layer does not
    // hold.
    void SetNext(Layer& layer, std::string_view state, std::string_view next);

    static std::shared_ptr<AnimatorController> Read(const nlohmann::json& document, const std::string& where,
                                                    const AnimationSystem& system);
    static void RegisterKind(Runtime& runtime);

private:
    std::vector<Layer> layers;
};

} // namespace Engine
