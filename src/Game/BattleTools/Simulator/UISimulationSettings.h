#pragma once

#include <cstddef>
#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subject.h"
#include "Game/BattleSimulator/StatsText.h"

namespace Engine {
class Dropdown;
class TextField;
} // namespace Engine

namespace Game::BattleSimulator {

// The five run settings of the balance simulator: four lists of numbers and the repeat count typed in. A repeat
// text that is no integer turns red and is told to nobody; the next GetData reads it as 1.
class UISimulationSettings final : public Engine::Component {
public:
    using Model = SimulationSettingsModel;

    Engine::Ref<Engine::Dropdown> level;
    Engine::Ref<Engine::Dropdown> abilityLevel;
    Engine::Ref<Engine::Dropdown> passiveLevel;
    Engine::Ref<Engine::Dropdown> teamSize;
    Engine::Ref<Engine::TextField> repeatCount;

    Engine::Observable<int> RepeatCountChanged() const { return repeatCountChanged.AsObservable(); }
    Engine::Observable<int> TeamSizeChanged() const { return teamSizeChanged.AsObservable(); }

    // Fills the lists' options and listens to the team size and the repeat text; once, the first of Awake and
    // the first call that needs it.
    void Prepare();
    void SetData(const Model& model);
    Model GetData();
    void Disable();
    void Enable();

protected:
    void Awake() override { Prepare(); }
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void OnTeamSize_Changed(int index);
    void OnRepeatCount_Changed(const std::string& text);
    void SwitchInput(bool on);

    bool prepared = false;
    std::size_t teamSizeListener = 0;
    std::size_t repeatCountListener = 0;
    Engine::Subject<int> repeatCountChanged;
    Engine::Subject<int> teamSizeChanged;
};

} // namespace Game::BattleSimulator
