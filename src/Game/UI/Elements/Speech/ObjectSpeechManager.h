#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Elements/Speech/CharacterSpeechPanel.h"

namespace Game::Elements {

// The bubbles the speech manager hands out: clones of the prototype under the container.
class CharacterSpeechPanelPool final : public Subsystems::Pools::ComponentPool<CharacterSpeechPanel> {};

// Shows bubbles over arbitrary scene objects, at most one per object, kept over the object's head by the main
// camera while either moves. Dialogs, map loads, restarts and the tutorial hide them all at once.
class ObjectSpeechManager final : public MonoSingleton<ObjectSpeechManager> {
public:
    Engine::Ref<CharacterSpeechPanelPool> characterSpeechPanelPool;

    // `offsetY` world units above the target; without a duration the bubble stays until hidden or replaced.
    void ShowSpeech(Engine::Transform* target, float offsetY, const std::string& text,
                    std::optional<float> duration = std::nullopt);
    void HideSpeech(Engine::Transform* target);
    void HideAllSpeeches();

    // The live target's bubble, or null.
    CharacterSpeechPanel* SpeechOf(const Engine::Transform* target) const;
    std::size_t ActiveSpeechesCount() const { return activeSpeeches.size(); }

private:
    // Keyed by a live reference, so that an object made where a destroyed one was never finds its bubble; the id
    // lets a lifetime's end find its entry even after its target is gone.
    struct Entry {
        std::uint64_t id = 0;
        Engine::Ref<Engine::Transform> target;
        Engine::Ref<CharacterSpeechPanel> panel;
    };

    void Release(const Entry& entry, bool removeEntry);

    std::vector<Entry> activeSpeeches;
    std::uint64_t nextId = 1;
};

} // namespace Game::Elements
