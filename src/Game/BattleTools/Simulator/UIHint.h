#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/BattleSimulator/FStat.h"

namespace Engine {
class Transform;
}

namespace Game::BattleSimulator {

// The pop-up of a whole histogram: one cell a value on the value line, the battles that gave it under it on the
// count line. Each line starts with one cell, the template of the others. A click on the pop-up hides it.
class UIHint final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> valueLine;
    Engine::Ref<Engine::Transform> countLine;

    // Removes every cell but the first of each line.
    void Clear();
    // The histogram's entries in ascending order of value, then the pop-up shown.
    void Display(const Histogram& histogram);
    void Hide();

protected:
    void Start() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void ListenToClicks();

    Engine::Subscription hideWhenClick;
    bool listening = false;
};

} // namespace Game::BattleSimulator
