#pragma once

#include <memory>

#include <string_view>

#include "Game/Presentation/Looks/FogStateData.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game::Rooms {

// Applies one fog state to the scene and switches the fog off and on again without losing it.
class FogStateController final : public ObjectSingleton<FogStateController> {
public:
    // None switches the fog off; the state is remembered either way.
    void SetFogState(std::shared_ptr<const IFogStateData> fogState);
    // On again brings back the last state (or keeps the fog off when there is none).
    void SetFogActive(bool isActive);
    const std::shared_ptr<const IFogStateData>& CurrentFogState() const { return currentFogState; }
    // The settings asset "FogStates/<name>" applied; a missing one is said, naming that path, and the fog goes off.
    void ApplyFogState(std::string_view name);

private:
    std::shared_ptr<const IFogStateData> currentFogState;
};

} // namespace Game::Rooms
