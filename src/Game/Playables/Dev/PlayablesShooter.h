#pragma once

#include <memory>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Timeline/Director.h"
#include "Engine/UI/Text.h"
#include "Game/Playables/CastEffects/OnyraCardEffect.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"

namespace Engine {
class Scene;
}

namespace Game::Playables::Dev {

// The shooter of the playables showcase: a looping timeline on tick group 1 fires three shots along an arc at
// the stub cubes, draws a beam and plays "heal_fx" at its bounds. Keys 1-6 play the six battle effects, C casts
// "oc_first_aid" (its card on the overlay), V hides or shows the projectiles, K stops them all; a label counts
// projectiles and effects.
class PlayablesShooter final : public Engine::Component {
public:
    static constexpr const char* castKind = "oc_first_aid";

    Engine::Ref<Engine::Director> director;
    Engine::Ref<Engine::Text> counts;
    Engine::Ref<Engine::Transform> cardSlot;
    Engine::Ref<OnyraCardEffect> cast;
    bool projectilesShown = true;

    // The shooter, its targets and its label, in the scene and on `canvas`.
    static PlayablesShooter& Build(Engine::Scene& scene, Engine::GameObject& canvas);
    void Cast();
    // "projectiles 2 | effects 1 in use / 3"
    std::string CountsText() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::unique_ptr<DirectorTickableItem> item;
};

} // namespace Game::Playables::Dev
