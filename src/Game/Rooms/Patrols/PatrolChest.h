#pragma once

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Rooms/Touch/MapTouchableObject.h"
#include "game_proto.pb.h"

namespace Engine {
class GameObject;
}

namespace Game::Rooms {

// The touchable chest of a patrol supply room. It shows the panel of its supply's kind while the supply holds
// something, none once it is used up, and reports its supply at each touch.
class PatrolChest final : public MapTouchableObject {
public:
    void Init(const PPatrolSupply& newSupply);
    // Open (value other than 0): the panel of the supply's kind; closed: both hidden.
    void Refresh();
    Engine::Event<PPatrolSupply>& OnTouchChest() { return touchChestEvent; }
    const PPatrolSupply& Supply() const { return supply; }

    Engine::Ref<Engine::GameObject> healPanel;
    Engine::Ref<Engine::GameObject> energyPanel;

protected:
    void Start() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    PPatrolSupply supply;
    Engine::Event<PPatrolSupply> touchChestEvent;
    Engine::Subscription ownTouch;
};

} // namespace Game::Rooms
