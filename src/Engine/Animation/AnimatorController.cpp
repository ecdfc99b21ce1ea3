/*
 * Builds the layered state tables that animators play, either through direct calls or from a JSON
 * document. Reading goes layer by layer: the states are added in document order, and only then are
 * the names of next and default states turned into indices into the layer's state list. Those
 * indices stay right only while the order of the states stays as it is. The registered loader runs
 * the same reading with the runtime's animation system, which supplies the clip assets and knows
 * the registered callbacks.
 */
#include "Engine/Animation/AnimatorController.h"

#include <cstdint>
#include <stdexcept>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/SceneDescription.h"

namespace Engine {

// The arithmetic is unsigned so that the multiplication wraps at 32 bits, which signed overflow
// must not be relied on to do. The final cast can give a negative number: an empty name yields
// -2128831035, so a hash below zero does not mean "none".
int StateNameHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // Without the cast a signed char such as byte 0xC3 would extend to 0xFFFFFFC3 and change
        // the upper bits too.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

int AnimatorController::Layer::Find(std::string_view stateName) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// Compares hashes alone, so if two names shared one, the earlier state would be found.
int AnimatorController::Layer::Find(int nameHash) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

// The reference points into the vector, so adding another layer may invalidate it; finish one
// layer before adding the next.
AnimatorController::Layer& AnimatorController::AddLayer(std::string name)
{
    layers.push_back({std::move(name), {}, 0});
    return layers.back();
}

// The returned reference holds until the next state is added to the same layer. A duplicate name
// throws before the layer is changed.
AnimatorController::State& AnimatorController::AddState(Layer& layer, std::string name,
                                                        std::shared_ptr<AnimationClip> clip, bool loop)
{
    if (layer.Find(name) >= 0) throw std::invalid_argument("AnimatorController: the layer has a state '" + name + "'");
    State state;
    // The hash has to be taken before the name is moved away.
    state.nameHash = StateNameHash(name);
    state.name = std::move(name);
    state.clip = std::move(clip);
    state.loop = loop;
    layer.states.push_back(std::move(state));
    return layer.states.back();
}

// Both states must already be in the layer. When neither is, the message names `state`.
void AnimatorController::SetNext(Layer& layer, std::string_view state, std::string_view next)
{
    const int from = layer.Find(state);
    const int to = layer.Find(next);
    if (from < 0 || to < 0)
        throw std::invalid_argument("AnimatorController: no state '" + std::string(from < 0 ? state : next) + "'");
    layer.states[static_cast<std::size_t>(from)].next = to;
}

std::shared_ptr<AnimatorController> AnimatorController::Read(const nlohmann::json& document, const std::string& where,
                                                             const AnimationSystem& system)
{
    ComponentSettings s(document, where);
    s.Find("kind");
    auto controller = std::make_shared<AnimatorController>();
    const nlohmann::json* layers = s.Find("layers");
    // The failure call has to leave the function, since the loop below dereferences `layers`.
    if (!layers || !layers->is_array() || layers->empty()) s.Fail("layers", "expected an array of layers");
    for (std::size_t l = 0; l < layers->size(); ++l) {
        const std::string layerPlace = s.PlaceOf("layers") + "[" + std::to_string(l) + "]";
        ComponentSettings ls = s.At((*layers)[l], layerPlace);
        Layer& layer = controller->AddLayer(ls.String("name", l == 0 ? "Base" : "Layer" + std::to_string(l)));
        const nlohmann::json* states = ls.Find("states");
        if (!states || !states->is_array() || states->empty()) ls.Fail("states", "a layer needs its states");
        // A state may go on to one listed later, so names wait here until the whole layer is read:
        // with "idle" first and "hide" second, idle's next can become 1 only once hide is in.
        std::vector<std::pair<std::string, std::string>> nextNames;
        for (std::size_t i = 0; i < states->size(); ++i) {
            const std::string place = ls.PlaceOf("states") + "[" + std::to_string(i) + "]";
            ComponentSettings ss = ls.At((*states)[i], place);
            const std::string name = ss.String("name");
            if (name.empty()) ss.Fail("name", "a state needs a name");
            // Checked ahead of AddState, which would throw too but without the place in the
            // document.
            if (layer.Find(name) >= 0) ss.Fail("name", "the layer has another state '" + name + "'");
            std::shared_ptr<AnimationClip> clip;
            if (const nlohmann::json* node = ss.Find("clip")) {
                if (node->is_string()) {
                    clip = std::static_pointer_cast<AnimationClip>(
                        system.GetRuntime().Assets().LoadOrThrow(node->get<std::string>(), AnimationClip::kind));
                } else if (node->is_object()) {
                    clip = AnimationClip::Read(*node, ss.PlaceOf("clip"));
                    // A clip written in place without a name takes the state's.
                    if (clip->Name().empty()) clip->SetName(name);
                } else {
                    ss.Fail("clip", "expected a clip's path or a clip");
                }
            }
            // Without a clip the default for looping is false. The reference stays good for the
            // rest of this pass, as the next state is added only in the following one.
            State& state = controller->AddState(layer, name, clip, ss.Bool("loop", clip && clip->IsLooping()));
            state.speed = ss.Float("speed", 1.0f);
            if (ss.Has("next")) nextNames.emplace_back(name, ss.String("next"));
            if (const nlohmann::json* list = ss.Find("behaviours")) {
                if (!list->is_array()) ss.Fail("behaviours", "expected an array of callback names");
                for (const auto& entry : *list) {
                    if (!entry.is_string()) ss.Fail("behaviours", "expected an array of callback names");
                    const std::string& callback = entry.get_ref<const std::string&>();
                    if (!system.HasStateBehaviour(callback))
                        ss.Fail("behaviours", "no state callback is registered as '" + callback + "'");
                    state.behaviours.push_back(callback);
                }
            }
            ss.RejectUnread();
        }
        // No state has an empty name, so an empty "next" fails here as well; a state may name
        // itself.
        for (const auto& [from, to] : nextNames)
            if (layer.Find(to) < 0)
                ls.Fail("states", "state '" + from + "' goes on to '" + to + "', which is not there");
            else
                controller->SetNext(layer, from, to);
        if (ls.Has("default")) {
            const std::string name = ls.String("default");
            layer.defaultState = layer.Find(name);
            if (layer.defaultState < 0) ls.Fail("default", "no state '" + name + "'");
        }
        ls.RejectUnread();
    }
    s.RejectUnread();
    return controller;
}

void AnimatorController::RegisterKind(Runtime& runtime)
{
    // The loader keeps a plain pointer, so the runtime must outlive its use. The animation system
    // is asked for at each load, not at registration.
    Runtime* owner = &runtime;
    runtime.Assets().RegisterKind(std::string(kind), [owner](const nlohmann::json& document, const std::string& path) {
        return Read(document, path, owner->Animation());
    });
}

} // namespace Engine
