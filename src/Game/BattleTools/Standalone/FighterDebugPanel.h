#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"

namespace Engine {
class Button;
class Dropdown;
} // namespace Engine

namespace Game::BattleLogic {
class CFighter;
}

namespace Game::BattleLogic::Debug {
class BattleDebugCommand;
}

namespace Game::BattleTools {

class BattleDebugPerformer;

// The panel of one fighter of a debug battle, chosen by a tap on its view: its name (a tap shows its state as
// text), a button an ability, a tap on the floor moves it; damage, heal, a state, its endurance, and the switch
// between manual and automatic. Every order goes through the performer, so it runs on the battle's clock.
class FighterDebugPanel final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> fighterName;
    // The template of the ability buttons: the first child of their parent.
    Engine::Ref<Engine::Button> fighterAbilityButton;
    Engine::Ref<Engine::Button> damageButton;
    Engine::Ref<Engine::Button> healButton;
    Engine::Ref<Engine::Button> resetEnduranceButton;
    Engine::Ref<Engine::Button> refillEnduranceButton;
    Engine::Ref<Engine::Button> applyStateButton;
    Engine::Ref<Engine::Button> switchModeButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Dropdown> stateDropdown;

    BattleDebugPerformer* Performer = nullptr;

    void Show(BattleLogic::CFighter& fighter);
    void Hide();
    void SendSwitchCommand(BattleLogic::CFighter& fighter);
    void UpdateCurrentFighterState();
    BattleLogic::CFighter* CurrentFighter() const;

    void ShowFighterInfo();
    void DamageCommand();
    void HealCommand();
    void ResetEnduranceCommand();
    void RefillEnduranceCommand();
    void ApplyStateCommand();
    void SwitchModeCommand();
    // The fighter's state as indented JSON, enumerations by name.
    static std::string FighterJson(const BattleLogic::CFighter& fighter);
    // A tap on the floor at that world point moves the current fighter there.
    void FloorTapped(Engine::Vector3 point);

protected:
    void Start() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void SetCurrentFighter(BattleLogic::CFighter* fighter);
    void ClearAbilityButtons();
    void Send(std::shared_ptr<BattleLogic::Debug::BattleDebugCommand> cmd);

    std::optional<int> currentFighterId;
    Engine::CompositeDisposable abilitiesCallbacks;
    Engine::CompositeDisposable buttons;
    // The pause flag of the battle's group before the first info window that is still open.
    std::optional<bool> rememberedPause;
};

} // namespace Game::BattleTools
