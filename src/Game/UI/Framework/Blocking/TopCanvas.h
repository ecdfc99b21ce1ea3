#pragma once

#include "Engine/Objects/Component.h"

namespace Game {

// The canvas drawn above every other canvas of the game; the input blocker lives on it.
class TopCanvas final : public Engine::Component {
public:
    static constexpr int MaxSortingOrder = 32767;

    void Activate() { GetGameObject().SetActive(true); }
    void Deactivate() { GetGameObject().SetActive(false); }

protected:
    void Awake() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game
